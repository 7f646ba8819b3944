// The page: the thirteen decoding pages and About as a tab list, each band a
// native list. Every line, item, find and detail comes from the core's
// module; this file only shows them. Texts from the catalogues are set as
// text, never as markup.
import {addressOf, readAddress} from "./address.js";
import {copyText} from "./clipboard.js";
import {photoReader} from "./photo.js";
import {printedReader} from "./printed.js";
import {keepOffline} from "./update.js";

const tabList = document.getElementById("tabs");
const panels = document.getElementById("panels");
const about = document.getElementById("about");
const findForm = document.getElementById("find");
const findField = document.getElementById("find-field");
const findLabel = document.getElementById("find-label");
const findStatus = document.getElementById("find-status");
const languageMenu = document.getElementById("language");
const languages = languageMenu.dataset.languages.split(" ");
const languageKey = "tavrix-language";
const programTitle = document.title;

// The language to start in: the one chosen in the menu before, else the
// first of the browser's languages that the page has texts for.
function startLanguage() {
    const chosen = localStorage.getItem(languageKey);
    if (languages.includes(chosen))
        return chosen;
    for (const tag of navigator.languages ?? [navigator.language]) {
        const language = tag.split("-")[0].toLowerCase();
        if (languages.includes(language))
            return language;
    }
    return "en";
}

// How long a catalogue may take before the page shows English instead.
const catalogueWait = 4000;

// The language's catalogue: its bytes, or none for English; a catalogue that
// fails or does not come in time leaves English, with the language missed.
async function catalogueOf(language) {
    if (language === "en")
        return {language, bytes: null};
    try {
        const response = await fetch(`message/dor_${language}.mo`, {signal: AbortSignal.timeout(catalogueWait)});
        if (!response.ok)
            throw new Error(String(response.status));
        return {language, bytes: new Uint8Array(await response.arrayBuffer())};
    } catch {
        return {language: "en", bytes: null, missed: language};
    }
}

// The module, or a message with Retry where it cannot be had: nothing else
// of the page works without it.
const loading = document.getElementById("loading");
const failed = document.getElementById("failed");
const moduleWait = 30000;

async function loadModule() {
    const timeout = new Promise((_, reject) =>
        setTimeout(() => reject(new Error("no answer in time")), moduleWait),
    );
    const {default: createTavrix} = await Promise.race([import("./tavrix.mjs"), timeout]);
    return Promise.race([createTavrix(), timeout]);
}

const initialLanguage = startLanguage();
let tavrix;
let initialCatalogue;
try {
    [tavrix, initialCatalogue] = await Promise.all([loadModule(), catalogueOf(initialLanguage)]);
} catch (error) {
    loading.hidden = true;
    failed.querySelector(".reason").textContent = String(error?.message ?? error);
    failed.hidden = false;
    failed.querySelector("button").addEventListener("click", () => location.reload());
    throw error;
}
loading.hidden = true;
performance.mark("tavrix-module");

let strings = {};
let pages = [];
const aboutIndex = tavrix.pages().length;
// The key of each page in an address: its caption; About's is fixed.
let addressKeys = [];
// Per decoding page: the selection its line was decoded from, and its find:
// the text, its matches and the one shown.
const decoded = [];
const finds = [];
let active = -1;

const say = (id) => strings[id] ?? "";
const text = (id) => say(`frmmain.${id}`);
// "%1" to "%9" of a text replaced by the core's one substitution.
const filled = (template, ...values) => tavrix.substitute(template, values);

// The swatches' colours, from the core's one table of looks: a metal shades
// from top to bottom as in the drawings.
tavrix.colours().forEach((look, colour) => {
    if (look.drawn)
        document.documentElement.style.setProperty(
            `--c${colour}`,
            look.top === look.bottom ? look.top : `linear-gradient(${look.top}, ${look.bottom})`,
        );
});

function element(name, properties = {}, ...children) {
    const made = document.createElement(name);
    for (const [key, value] of Object.entries(properties)) {
        if (key in made && !key.startsWith("aria"))
            made[key] = value;
        else
            made.setAttribute(key, value);
    }
    made.append(...children);
    return made;
}

// A page's panel is built when first wanted (shown, found on, linked to) or
// when the browser is idle: building all thirteen at start would delay the
// first one. Until then it is an empty panel with the same name.
const unbuilt = "unbuilt";
// Per page: the selection it gets when it is built (again).
const keptSelections = [];

function panelOf(index) {
    if (index === aboutIndex)
        return about;
    const panel = panels.children[index];
    return panel.classList.contains(unbuilt) ? buildPanel(index) : panel;
}

function placeholderOf(page, index) {
    const panel = element("section", {
        id: `page-${page.caption}`,
        className: `page ${unbuilt}`,
        role: "tabpanel",
        "aria-labelledby": `tab-${page.caption}`,
    });
    panel.dataset.index = String(index);
    panel.hidden = true;
    return panel;
}

// Builds a page in the current language with its kept selection, and its
// decoded line and details again where it had one.
function buildPanel(index) {
    const page = pages[index];
    const placeholder = panels.children[index];
    const panel = buildPage(page, index);
    panel.hidden = placeholder.hidden;
    placeholder.replaceWith(panel);
    const selects = selectsOf(index);
    if (decoded[index]) {
        selects.forEach((select, band) => (select.selectedIndex = decoded[index][band]));
        decode(index);
    }
    selects.forEach((select, band) => {
        select.selectedIndex = keptSelections[index]?.[band] ?? page.bands[band].initial;
        showItem(select, false);
    });
    markStale(index);
    return panel;
}

// The pages not yet built, one at a time while the browser has nothing
// else to do, so that a page turned to later is there at once.
let idleBuild = 0;

function buildWhenIdle() {
    const generation = ++idleBuild;
    const later = window.requestIdleCallback ?? ((work) => setTimeout(work, 1));
    const next = () => {
        if (generation !== idleBuild)
            return;
        const index = [...panels.children].findIndex((panel) => panel.classList.contains(unbuilt));
        if (index < 0)
            return;
        buildPanel(index);
        later(next);
    };
    later(next);
}

function selectsOf(index) {
    return [...panelOf(index).querySelectorAll("select")];
}

function selectionOf(index) {
    return selectsOf(index).map((select) => select.selectedIndex);
}

function choose(index, selection) {
    selectsOf(index).forEach((select, band) => {
        select.selectedIndex = selection[band];
        showItem(select, false);
    });
    showDrawing(index);
}

const same = (a, b) => a.length === b.length && a.every((item, at) => item === b[at]);

function showItem(select, draw = true) {
    const item = select.selectedOptions[0];
    const row = select.closest(".band");
    row.querySelector(".swatch").dataset.colour = item.dataset.colour;
    row.querySelector(".meaning").textContent = item.dataset.meaning;
    if (draw)
        showDrawing(Number(select.closest(".page").dataset.index));
}

// The picture in the colours or digits now chosen, as the desktop draws it,
// with what it shows in words.
function showDrawing(index) {
    const picture = panelOf(index).querySelector(".picture");
    const svg = tavrix.drawing(index, selectionOf(index));
    if (!svg) {
        picture.src = pages[index].picture;
        picture.alt = pages[index].drawing;
        return;
    }
    picture.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
    const colours = selectsOf(index).map((select) => select.selectedOptions[0]?.textContent ?? "");
    picture.alt = `${pages[index].drawing}: ${colours.join(", ")}`;
}

function isStale(index) {
    return decoded[index] !== undefined && !same(selectionOf(index), decoded[index]);
}

// The line for the page's selections, as OK and Enter and a change of page
// make it. What the user decodes becomes the address: a link to it.
function decode(index, {remember = false} = {}) {
    if (index === aboutIndex)
        return;
    const panel = panelOf(index);
    const selection = selectionOf(index);
    decoded[index] = selection;
    panel.querySelector(".line").value = tavrix.decode(index, selection);
    const details = panel.querySelector(".details");
    details.replaceChildren(...tavrix.details(index, selection).map((line) => element("li", {}, line)));
    hideCopyFallback(index);
    markStale(index);
    if (remember && index === active)
        history.replaceState(null, "", readingAddress(index));
}

// The note that the line is out of date, described to a screen reader only
// while it is.
function markStale(index) {
    const panel = panelOf(index);
    const stale = isStale(index);
    panel.classList.toggle("is-stale", stale);
    const note = panel.querySelector(".stale");
    note.hidden = !stale;
    const line = panel.querySelector(".line");
    if (stale)
        line.setAttribute("aria-describedby", note.id);
    else
        line.removeAttribute("aria-describedby");
}

function lineText(index) {
    return panelOf(index).querySelector(".line").value;
}

function withDetails(index) {
    const details = [...panelOf(index).querySelectorAll(".details li")].map((item) => item.textContent);
    return [lineText(index), ...details].join("\n");
}

function readingAddress(index) {
    return addressOf(addressKeys[index], tavrix.linkItems(index, decoded[index] ?? selectionOf(index)));
}

function readingLink(index) {
    return new URL(readingAddress(index), location.href).href;
}

// Says in the page's status what a copy did: done, done but out of date,
// or impossible here, with the text then selected for the user to copy.
async function copy(index, what) {
    const panel = panelOf(index);
    const texts = {
        line: () => lineText(index),
        details: () => withDetails(index),
        link: () => readingLink(index),
    };
    const copiedText = texts[what]();
    const status = panel.querySelector(".copy-status");
    status.textContent = "";
    hideCopyFallback(index);
    let message;
    if (await copyText(copiedText)) {
        if (what !== "link" && isStale(index))
            message = text("copiedstale");
        else
            message = say(what === "link" ? "web.link_copied" : "web.copied");
    } else {
        const fallback = panel.querySelector(".copy-fallback");
        fallback.value = copiedText;
        fallback.hidden = false;
        fallback.focus();
        fallback.select();
        message = say("web.no_clipboard");
    }
    // A fresh text, so that the same message twice is heard twice.
    requestAnimationFrame(() => (status.textContent = message));
}

function hideCopyFallback(index) {
    const fallback = panelOf(index).querySelector(".copy-fallback");
    if (fallback)
        fallback.hidden = true;
}

// The digit keys pick as in the window: 4 yellow, 2 red (x100 in a
// multiplier list); other keys, and digits a list has none for, are the
// list's own.
function pickByDigit(event, digitItems) {
    const select = event.target;
    if (!/^[0-9]$/.test(event.key) || event.ctrlKey || event.altKey || event.metaKey)
        return;
    const item = digitItems[Number(event.key)];
    if (item < 0)
        return;
    event.preventDefault();
    if (select.selectedIndex !== item) {
        select.selectedIndex = item;
        select.dispatchEvent(new Event("change", {bubbles: true}));
    }
}

function bandRow(page, index, band) {
    const id = `band-${page.caption}-${band + 1}`;
    const meaningId = `${id}-meaning`;
    const list = page.bands[band];
    const select = element("select", {
        id,
        "aria-label": list.name,
        "aria-describedby": meaningId,
    });
    for (const item of list.items) {
        const option = element("option", {}, item.text);
        option.dataset.colour = item.colour;
        option.dataset.meaning = item.meaning;
        select.append(option);
    }
    const row = element(
        "div",
        {className: "band"},
        element("span", {className: "number", "aria-hidden": "true"}, page.numberedBands ? String(band + 1) : ""),
        select,
        element("span", {className: "swatch", "aria-hidden": "true"}),
        element("span", {className: "meaning", id: meaningId}),
    );
    select.addEventListener("change", () => {
        showItem(select);
        markStale(index);
    });
    select.addEventListener("keydown", (event) => pickByDigit(event, list.digitItems));
    return row;
}

function buildPage(page, index) {
    const panel = document.getElementById("page").content.firstElementChild.cloneNode(true);
    panel.id = `page-${page.caption}`;
    panel.dataset.index = String(index);
    panel.setAttribute("aria-labelledby", `tab-${page.caption}`);
    panel.querySelector(".page-name").textContent = page.decodes;
    const sections = panel.querySelector(".sections");
    for (const {caption, bands} of page.groups) {
        const heading = element("h3", {id: `${panel.id}-${sections.children.length}`}, caption);
        const group = element("div", {className: "section", role: "group", "aria-labelledby": heading.id}, heading);
        for (const band of bands)
            group.append(bandRow(page, index, band));
        sections.append(group);
    }
    const stale = panel.querySelector(".stale");
    stale.id = `${panel.id}-stale`;
    stale.textContent = text("outofdate");
    panel.querySelector(".copy").textContent = text("copy");
    panel.querySelector(".copy-details").textContent = text("copydetails");
    panel.querySelector(".copy-link").textContent = say("web.copy_link");
    panel.querySelector(".copy-fallback").setAttribute("aria-label", say("web.no_clipboard"));
    const form = panel.querySelector("form");
    form.addEventListener("submit", (event) => {
        event.preventDefault();
        decode(index, {remember: true});
    });
    // Enter in a band's list decodes, as the default button does on the desktop.
    form.addEventListener("keydown", (event) => {
        if (event.key === "Enter" && event.target.tagName === "SELECT") {
            event.preventDefault();
            decode(index, {remember: true});
        }
    });
    panel.querySelector(".copy").addEventListener("click", () => copy(index, "line"));
    panel.querySelector(".copy-details").addEventListener("click", () => copy(index, "details"));
    panel.querySelector(".copy-link").addEventListener("click", () => copy(index, "link"));
    return panel;
}

function buildTabs() {
    const captions = [...pages.map((page) => page.caption), text("about")];
    const titles = [...pages.map((page) => page.decodes), text("page_about")];
    tabList.replaceChildren(
        ...captions.map((caption, index) => {
            const panelId = index === aboutIndex ? "about" : `page-${caption}`;
            const tab = element("button", {
                type: "button",
                id: index === aboutIndex ? "tab-about" : `tab-${caption}`,
                role: "tab",
                title: titles[index],
                "aria-controls": panelId,
                "aria-selected": "false",
                tabIndex: -1,
            }, caption);
            tab.addEventListener("click", () => show(index, {push: true}));
            return tab;
        }),
    );
    about.setAttribute("aria-labelledby", "tab-about");
}

// The find's answer for the page: what it shows is kept as a function, so
// that a change of language says it again in the new one.
let findSaid = () => "";

function sayFind(what) {
    findSaid = what;
    findStatus.value = what();
    document.getElementById("find-elsewhere").hidden = true;
}

// Builds every page in the current language, keeping what the user chose.
function build() {
    strings = tavrix.strings();
    pages = tavrix.pages();
    addressKeys = [...pages.map((page) => page.caption), "About"];
    [...panels.children].forEach((panel, index) => {
        if (!panel.classList.contains(unbuilt))
            keptSelections[index] = selectionOf(index);
    });
    buildTabs();
    // Each page is built again in the new language when next wanted.
    panels.replaceChildren(...pages.map(placeholderOf));
    reader.retitle(text);
    photos.retitle(text);
    document.getElementById("find-everywhere").textContent = say("web.find_everywhere");
    findLabel.textContent = say("web.find_label");
    findField.setAttribute("aria-label", text("find"));
    findStatus.value = findSaid();
    document.getElementById("find-elsewhere").hidden = true;
    languageMenu.setAttribute("aria-label", say("web.language"));
    document.getElementById("about-description").textContent = text("whatis");
    document.getElementById("about-licence").textContent = text("licence");
    document.getElementById("about-copyright").textContent = say("web.copyright");
    document.getElementById("about-email").textContent = say("web.email");
    document.getElementById("about-web").textContent = say("web.web");
    document.getElementById("about-icon").alt = text("icon");
    const update = document.getElementById("update");
    update.querySelector("p").textContent = say("web.new_version");
    update.querySelector("button").textContent = say("web.reload");
    update.removeAttribute("lang");
    if (active >= 0)
        select(active);
    buildWhenIdle();
}

// Marks the tab and panel of the page in front, names it in the title and
// the find field's hint; decoding is show's.
function select(index) {
    active = index;
    [...tabList.children].forEach((tab, at) => {
        tab.setAttribute("aria-selected", String(at === index));
        tab.tabIndex = at === index ? 0 : -1;
    });
    for (let at = 0; at <= aboutIndex; ++at)
        (at === aboutIndex ? about : panels.children[at]).hidden = at !== index;
    // A page's drawing is made when it is first shown, not at start.
    if (index !== aboutIndex && !panelOf(index).querySelector(".picture").getAttribute("src"))
        showDrawing(index);
    findForm.hidden = index === aboutIndex;
    const page = pages[index];
    document.title = page ? `${page.caption}: ${page.decodes} - ${programTitle}` : `${text("about")} - ${programTitle}`;
    if (page)
        findField.placeholder = page.findHint;
}

// Turns to a page: a new history entry when the user turned it.
function show(index, {push = false} = {}) {
    if (index === active)
        return;
    select(index);
    findField.value = "";
    sayFind(() => "");
    finds[index] = undefined;
    if (push)
        history.pushState(null, "", addressOf(addressKeys[index]));
    decode(index);
}

// Turns to a page with those items decoded, as "Show on a colour page" does.
function openReading(index, selection) {
    choose(index, selection);
    show(index, {push: true});
    decode(index, {remember: true});
    selectsOf(index)[0]?.focus();
}

const reader = printedReader(tavrix, openReading);
const photos = photoReader(tavrix, openReading, filled);
const openReader = () => reader.open(pages[active]?.printedKind ?? -1);
document.getElementById("printed-open").addEventListener("click", openReader);
// Ctrl+K, as in the window.
document.addEventListener("keydown", (event) => {
    if (event.key.toLowerCase() === "k" && event.ctrlKey && !event.altKey && !event.metaKey && !findForm.hidden) {
        event.preventDefault();
        openReader();
    }
});

// Opens what the address names: a page, or a reading on it decoded. An
// address that names neither opens About and changes nothing else.
function follow(hash) {
    const itemsNamed = (index, words) => (index === aboutIndex ? null : tavrix.itemsNamed(index, words));
    const named = hash === "" ? null : readAddress(hash, addressKeys, itemsNamed);
    if (!named) {
        show(aboutIndex);
        return;
    }
    if (named.selection) {
        choose(named.index, named.selection);
        if (named.index === active)
            decode(named.index);
    }
    show(named.index);
}

tabList.addEventListener("keydown", (event) => {
    const count = tabList.children.length;
    const next = {
        ArrowRight: (active + 1) % count,
        ArrowLeft: (active + count - 1) % count,
        Home: 0,
        End: count - 1,
    }[event.key];
    if (next === undefined)
        return;
    event.preventDefault();
    show(next, {push: true});
    tabList.children[next].focus();
});

// Find by value: Enter finds, and again shows the next match; Shift+Enter
// the one before. Each page keeps its own find, starting at its best match.
function showMatch(index) {
    const find = finds[index];
    choose(index, find.matches[find.at]);
    decode(index, {remember: true});
    const [at, count] = [find.at, find.matches.length];
    sayFind(() => tavrix.matchText(at, count));
}

// A value the page does not show: the pages that do, each a button that
// turns to it and shows its best match.
const elsewhere = document.getElementById("find-elsewhere");

// The pages other than index that show the value; with every, all pages,
// and a word when none does.
function offerElsewhere(index, typed, every = false) {
    const found = tavrix.findEverywhere(typed).filter((page) => every || page.index !== index);
    elsewhere.hidden = found.length === 0 && !every;
    const heading = every ? (found.length ? "web.found_on_pages" : "web.found_nowhere") : "web.found_elsewhere";
    elsewhere.querySelector("p").textContent = say(heading);
    elsewhere.querySelector(".buttons").replaceChildren(
        ...found.map(({index: other}) => {
            const button = element("button", {
                type: "button",
                "aria-label": filled(say("web.go_to_page"), pages[other].caption, pages[other].decodes),
            }, pages[other].caption);
            button.addEventListener("click", () => findOn(other, typed));
            return button;
        }),
    );
}

function findOn(index, typed) {
    show(index, {push: true});
    findField.value = typed;
    const answer = tavrix.find(index, typed);
    finds[index] = {text: typed, matches: answer.matches, at: 0};
    if (answer.matches.length)
        showMatch(index);
    findField.focus();
}

findForm.addEventListener("submit", (event) => {
    event.preventDefault();
});
document.getElementById("find-everywhere").addEventListener("click", () => {
    const typed = findField.value;
    if (typed.trim() === "") {
        const example = pages[active].example;
        sayFind(() => filled(say("web.find_empty"), example));
        findField.focus();
        return;
    }
    sayFind(() => "");
    offerElsewhere(active, typed, true);
});
findField.addEventListener("keydown", (event) => {
    if (event.key === "Escape" && findField.value === "") {
        selectsOf(active)[0]?.focus();
        return;
    }
    if (event.key !== "Enter")
        return;
    event.preventDefault();
    const index = active;
    const typed = findField.value;
    if (typed.trim() === "") {
        const example = pages[index].example;
        sayFind(() => filled(say("web.find_empty"), example));
        return;
    }
    const find = finds[index];
    if (find?.text !== typed || !find.matches.length) {
        const answer = tavrix.find(index, typed);
        finds[index] = {text: typed, matches: answer.matches, at: 0};
        if (!answer.matches.length) {
            sayFind(() => tavrix.find(index, typed).status.join(" "));
            offerElsewhere(index, typed);
            return;
        }
    } else {
        const count = find.matches.length;
        find.at = (find.at + (event.shiftKey ? count - 1 : 1)) % count;
    }
    showMatch(index);
});
findField.addEventListener("input", () => {
    sayFind(() => "");
});

// "/" takes the find field, as on many sites; the browser keeps Ctrl+F.
document.addEventListener("keydown", (event) => {
    if (event.key !== "/" || event.ctrlKey || event.altKey || event.metaKey || findForm.hidden)
        return;
    if (event.target.closest?.("input, textarea, select, [contenteditable]"))
        return;
    event.preventDefault();
    findField.focus();
    findField.select();
});

// A language's name in that language, as the menu lists it.
function languageName(language) {
    const name = new Intl.DisplayNames([language], {type: "language"}).of(language);
    return name[0].toLocaleUpperCase(language) + name.slice(1);
}

function fillLanguageMenu() {
    languageMenu.replaceChildren(
        ...languages.map((language) => element("option", {value: language, lang: language}, languageName(language))),
    );
}

// The texts of a catalogue, or English where it is missing or no catalogue;
// the page's lang and the menu say what is shown.
const languageNote = document.getElementById("language-note");

function useLanguage(catalogue) {
    let {language, missed} = catalogue;
    if (!tavrix.useCatalogue(catalogue.bytes)) {
        missed = language;
        language = "en";
    }
    document.documentElement.lang = language;
    languageMenu.value = language;
    languageNote.hidden = missed === undefined;
    if (missed !== undefined)
        languageNote.textContent = `${languageName(missed)} could not be loaded: the page is in English.`;
    build();
}

// Only the language chosen last is shown, however its catalogue comes.
let languageAsked = 0;
languageMenu.addEventListener("change", async () => {
    const language = languageMenu.value;
    const asked = ++languageAsked;
    localStorage.setItem(languageKey, language);
    const catalogue = await catalogueOf(language);
    if (asked === languageAsked)
        useLanguage(catalogue);
});

fillLanguageMenu();
useLanguage(initialCatalogue);
// The About page first, as the desktop opens; an address may name another.
select(aboutIndex);
follow(location.hash);
window.addEventListener("hashchange", () => follow(location.hash));
document.body.classList.add("ready");
performance.mark("tavrix-interactive");

keepOffline();
