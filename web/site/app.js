// The page: the thirteen decoding pages and About as a tab list, each band a
// native list. Every line, item, find and detail comes from the core's
// module; this file only shows them. Texts from the catalogues are set as
// text, never as markup.
import {keepOffline} from "./update.js";

const tabList = document.getElementById("tabs");
const panels = document.getElementById("panels");
const about = document.getElementById("about");
const findForm = document.getElementById("find");
const findField = document.getElementById("find-field");
const findStatus = document.getElementById("find-status");
const languageMenu = document.getElementById("language");
const languages = languageMenu.dataset.languages.split(" ");
const languageKey = "tavrix-language";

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

let strings = {};
let pages = [];
const aboutIndex = tavrix.pages().length;
// Per decoding page: the selection its line was decoded from, and the
// matches of the last find.
const decoded = [];
const found = [];
let active = -1;

const text = (id) => strings[`frmmain.${id}`];
// "%1" to "%9" of a text replaced as plain text, in one pass: what a value
// brings is never read as a placeholder.
const filled = (template, ...values) =>
    template.replace(/%([1-9])/g, (placeholder, digit) =>
        Number(digit) <= values.length ? values[Number(digit) - 1] : placeholder,
    );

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

function panelOf(index) {
    return index === aboutIndex ? about : panels.children[index];
}

function selectsOf(index) {
    return [...panelOf(index).querySelectorAll("select")];
}

function selectionOf(index) {
    return selectsOf(index).map((select) => select.selectedIndex);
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
    const svg = tavrix.drawing(index, selectionOf(index));
    if (!svg)
        return;
    const picture = panelOf(index).querySelector(".picture");
    picture.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
    const colours = selectsOf(index).map((select) => select.selectedOptions[0]?.textContent ?? "");
    picture.alt = `${pages[index].drawing}: ${colours.join(", ")}`;
}

// The line for the page's selections, as OK and Enter and a change of page
// make it.
function decode(index) {
    if (index === aboutIndex)
        return;
    const panel = panelOf(index);
    const selection = selectionOf(index);
    decoded[index] = selection;
    panel.querySelector(".line").value = tavrix.decode(index, selection);
    const details = panel.querySelector(".details");
    details.replaceChildren(...tavrix.details(index, selection).map((line) => element("li", {}, line)));
    markStale(index);
}

function markStale(index) {
    const panel = panelOf(index);
    const stale = decoded[index] !== undefined && !same(selectionOf(index), decoded[index]);
    panel.querySelector(".result").classList.toggle("is-stale", stale);
    panel.querySelector(".stale").hidden = !stale;
}

function lineText(index) {
    return panelOf(index).querySelector(".line").value;
}

function withDetails(index) {
    const details = [...panelOf(index).querySelectorAll(".details li")].map((item) => item.textContent);
    return [lineText(index), ...details].join("\n");
}

function bandRow(page, index, band) {
    const id = `band-${page.caption}-${band + 1}`;
    const meaningId = `${id}-meaning`;
    const list = page.bands[band];
    const select = element("select", {
        id,
        "aria-label": page.numberedBands ? filled(text("bandname"), String(band + 1), list.meaning) : list.meaning,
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
    return row;
}

function buildPage(page, index) {
    const panel = document.getElementById("page").content.firstElementChild.cloneNode(true);
    panel.id = `page-${page.caption}`;
    panel.dataset.index = String(index);
    panel.setAttribute("aria-labelledby", `tab-${page.caption}`);
    const sections = panel.querySelector(".sections");
    // C5's printed digits and its letter under captions of their own.
    const groups = page.numberedBands
        ? [[text("bands"), page.bands.map((_, band) => band)]]
        : [
              [text("value"), [0, 1, 2]],
              [text("tol"), [3]],
          ];
    for (const [caption, bands] of groups) {
        const heading = element("h2", {id: `${panel.id}-${sections.children.length}`}, caption);
        const group = element("div", {className: "section", role: "group", "aria-labelledby": heading.id}, heading);
        for (const band of bands)
            group.append(bandRow(page, index, band));
        sections.append(group);
    }
    const line = panel.querySelector(".line");
    const stale = panel.querySelector(".stale");
    stale.id = `${panel.id}-stale`;
    line.setAttribute("aria-describedby", stale.id);
    stale.textContent = text("outofdate");
    const picture = panel.querySelector(".picture");
    picture.src = page.picture;
    picture.alt = page.drawing;
    panel.querySelector(".copy").textContent = text("copy");
    panel.querySelector(".copy-details").textContent = text("copydetails");
    const form = panel.querySelector("form");
    form.addEventListener("submit", (event) => {
        event.preventDefault();
        decode(index);
    });
    // Enter in a band's list decodes, as the default button does on the desktop.
    form.addEventListener("keydown", (event) => {
        if (event.key === "Enter" && event.target.tagName === "SELECT") {
            event.preventDefault();
            decode(index);
        }
    });
    panel.querySelector(".copy").addEventListener("click", () => navigator.clipboard.writeText(lineText(index)));
    panel
        .querySelector(".copy-details")
        .addEventListener("click", () => navigator.clipboard.writeText(withDetails(index)));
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
            tab.addEventListener("click", () => show(index));
            return tab;
        }),
    );
    about.setAttribute("aria-labelledby", "tab-about");
}

// Builds every page in the current language, keeping what the user chose.
function build() {
    strings = tavrix.strings();
    pages = tavrix.pages();
    const kept = pages.map((_, index) => (panels.children[index] ? selectionOf(index) : null));
    buildTabs();
    panels.replaceChildren(...pages.map(buildPage));
    pages.forEach((page, index) => {
        const selects = selectsOf(index);
        // A decoded line and its details again, in the new language.
        if (decoded[index]) {
            selects.forEach((select, band) => (select.selectedIndex = decoded[index][band]));
            decode(index);
        }
        selects.forEach((select, band) => {
            select.selectedIndex = kept[index]?.[band] ?? page.bands[band].initial;
            showItem(select, false);
        });
        showDrawing(index);
        markStale(index);
    });
    findField.placeholder = text("findhint");
    findField.setAttribute("aria-label", text("find"));
    document.getElementById("about-description").textContent = text("whatis");
    document.getElementById("about-licence").textContent = text("licence");
    document.getElementById("about-icon").alt = text("icon");
    if (active >= 0)
        select(active);
}

// Marks the tab and panel of the page in front; decoding is show's.
function select(index) {
    active = index;
    [...tabList.children].forEach((tab, at) => {
        tab.setAttribute("aria-selected", String(at === index));
        tab.tabIndex = at === index ? 0 : -1;
    });
    for (let at = 0; at <= aboutIndex; ++at)
        panelOf(at).hidden = at !== index;
    findForm.hidden = index === aboutIndex;
}

function show(index) {
    if (index === active)
        return;
    select(index);
    findField.value = "";
    findStatus.value = "";
    history.replaceState(null, "", `#${tabList.children[index].textContent}`);
    decode(index);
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
    show(next);
    tabList.children[next].focus();
});

// Find by value: Enter finds, and again shows the next match; Shift+Enter
// the one before.
let findText = null;
let match = 0;

function showMatch(index) {
    const matches = found[index];
    selectsOf(index).forEach((select, band) => {
        select.selectedIndex = matches[match][band];
        showItem(select, false);
    });
    showDrawing(index);
    decode(index);
    findStatus.value = filled(text("matchof"), String(match + 1), String(matches.length));
}

findForm.addEventListener("submit", (event) => {
    event.preventDefault();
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
    if (findText !== findField.value || !found[index]?.length) {
        findText = findField.value;
        const answer = tavrix.find(index, findText);
        found[index] = answer.matches;
        match = 0;
        if (answer.error) {
            findStatus.value = filled(text("notvalue"), answer.error);
            return;
        }
        if (!answer.matches.length) {
            const nearest = answer.nearest.length ? ` ${filled(text("nearest"), answer.nearest.join(", "))}` : "";
            findStatus.value = text("nomatch") + nearest;
            return;
        }
    } else {
        const count = found[index].length;
        match = (match + (event.shiftKey ? count - 1 : 1)) % count;
    }
    showMatch(index);
});
findField.addEventListener("input", () => {
    findStatus.value = "";
});

// "/" takes the find field, as on many sites; the browser keeps Ctrl+F.
document.addEventListener("keydown", (event) => {
    if (event.key !== "/" || event.ctrlKey || event.altKey || event.metaKey || findForm.hidden)
        return;
    if (event.target.closest?.("input, textarea, [contenteditable]"))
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
const fromAddress = [...tabList.children].findIndex(
    (tab) => `#${tab.textContent}`.toLowerCase() === location.hash.toLowerCase(),
);
// The About page first, as the desktop opens; an address may name another.
select(aboutIndex);
if (fromAddress >= 0 && fromAddress !== aboutIndex)
    show(fromAddress);
document.body.classList.add("ready");
performance.mark("tavrix-interactive");

keepOffline();
