// What phone and desktop users of the page trip over, each as a journey in
// Chromium: history and links, copy, find, lists, screens and colours.
import assert from "node:assert/strict";
import {spawnSync} from "node:child_process";
import {join} from "node:path";
import {after, before, describe, test} from "node:test";

import {open, start} from "./browser.mjs";

let site;
before(async () => {
    site = await start();
});
after(() => site.close());

const phone = {viewport: {width: 360, height: 640}, hasTouch: true, isMobile: true};
const line = (page, caption) => page.locator(`#page-${caption} .line`).textContent();
const items = (page, caption) =>
    page.$$eval(`#page-${caption} select`, (selects) => selects.map((select) => select.selectedOptions[0].text));
const shown = (page) => page.$eval("[role=tab][aria-selected=true]", (tab) => tab.id);

describe("history and links", () => {
    test("each page is a history entry, Back goes through them, a changed address is followed", async () => {
        const {context, page, errors} = await open(site, "", phone);
        await page.tap("#tab-R2");
        await page.tap("#tab-R3");
        assert.equal(await shown(page), "tab-R3");
        assert.match(await page.title(), /^R3: Resistor: 5 bands/);
        await page.goBack();
        assert.equal(await shown(page), "tab-R2");
        assert.match(await page.title(), /^R2: Resistor: 4 bands with tolerance/);
        await page.goBack();
        assert.equal(await shown(page), "tab-about");
        assert.equal(new URL(page.url()).origin, new URL(site.address).origin);
        await page.goForward();
        assert.equal(await shown(page), "tab-R2");
        await page.evaluate(() => (location.hash = "#D3"));
        await page.waitForFunction(() => document.querySelector("#tab-D3").getAttribute("aria-selected") === "true");
        assert.equal(await page.isVisible("#page-D3"), true);
        assert.deepEqual(errors, []);
        await context.close();
    });

    test("a reading's link opens it decoded; Copy link gives the link of the line shown", async () => {
        const {context, page} = await open(site, "#R2/yellow,violet,red,gold", phone);
        await context.grantPermissions(["clipboard-read", "clipboard-write"], {origin: site.address});
        assert.equal(await shown(page), "tab-R2");
        assert.deepEqual(await items(page, "R2"), ["yellow", "viola", "red", "gold"]);
        assert.equal(await line(page, "R2"), "  4.70 kohm +/- 5%");
        await page.selectOption("#band-R2-1", {label: "green"});
        await page.tap("#page-R2 .ok");
        assert.equal(await line(page, "R2"), "  5.70 kohm +/- 5%");
        await page.tap("#page-R2 .copy-link");
        const link = await page.evaluate(() => navigator.clipboard.readText());
        assert.equal(link, `${site.address}#R2/green,viola,red,gold`);
        await page.waitForFunction(() => document.querySelector("#page-R2 .copy-status").textContent !== "");
        assert.equal(await page.textContent("#page-R2 .copy-status"), "Link copied to the clipboard");
        // The link in a fresh page, items in any letter case and "no band".
        const other = await open(site, "#D1/YELLOW,Red,no%20band");
        assert.equal(await line(other.page, "D1"), "1N42");
        await other.context.close();
        await context.close();
    });

    test("a reading's link opens offline once the site is kept", async () => {
        const {context, page} = await open(site, "#R2");
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        await context.setOffline(true);
        await page.goto(`${site.address}#L/yellow,violet,gold,gold`);
        await page.reload();
        await page.waitForSelector("body.ready");
        assert.equal(await line(page, "L"), "  4.70 uH +/- 5%");
        await context.close();
    });

    // Each of these opens About and leaves every page as it was.
    const hostile = [
        "#R2/yellow,violet,red",
        "#R2/yellow,violet,red,gold,gold",
        "#R2/yellow,violet,red,gold/more",
        "#R2/<img src=x onerror=window.hit=1>,violet,red,gold",
        "#<img src=x onerror=window.hit=1>",
        "#%",
        "#%E0%A4%A",
        "#R9",
        "#About/yellow",
        "#javascript:window.hit=1",
        `#R2/${"yellow,".repeat(400)}gold`,
        "#R2/yellow%00,violet,red,gold",
        "#constructor",
        "#__proto__/x",
    ];
    test("a bad or hostile address opens About and changes nothing", async () => {
        const {context, page, errors} = await open(site, "#R2");
        page.on("dialog", (dialog) => errors.push(`dialog ${dialog.message()}`));
        await page.selectOption("#band-R2-1", {label: "yellow"});
        await page.click("#page-R2 .ok");
        const before = await items(page, "R2");
        for (const hash of hostile) {
            await page.evaluate(() => (location.hash = "#R2"));
            await page.waitForFunction(() => document.querySelector("#tab-R2").getAttribute("aria-selected") === "true");
            await page.evaluate((hash) => (location.hash = hash), hash);
            await page.waitForFunction(() => document.querySelector("#tab-about").getAttribute("aria-selected") === "true");
            assert.deepEqual(await items(page, "R2"), before, hash);
            assert.equal(await line(page, "R2"), "  0.40 ohm +/- 10%", hash);
        }
        assert.equal(await page.evaluate(() => window.hit), undefined);
        assert.equal(await page.$$eval("img[src=x]", (found) => found.length), 0);
        // Opened as the first address too.
        const fresh = await open(site, hostile[3]);
        assert.equal(await shown(fresh.page), "tab-about");
        await fresh.context.close();
        assert.deepEqual(errors, []);
        await context.close();
    });
});

describe("copy", () => {
    test("each copy is confirmed in a status; an out-of-date line is said to be", async () => {
        const {context, page} = await open(site, "#R2", phone);
        await context.grantPermissions(["clipboard-read", "clipboard-write"], {origin: site.address});
        assert.equal(await page.getAttribute("#page-R2 .copy-status", "role"), "status");
        await page.tap("#page-R2 .copy");
        await page.waitForFunction(() => document.querySelector("#page-R2 .copy-status").textContent !== "");
        assert.equal(await page.textContent("#page-R2 .copy-status"), "Copied to the clipboard");
        await page.selectOption("#band-R2-1", {label: "blue"});
        await page.tap("#page-R2 .copy");
        await page.waitForFunction(
            () => document.querySelector("#page-R2 .copy-status").textContent.startsWith("Copied an"),
        );
        assert.equal(await page.textContent("#page-R2 .copy-status"),
                     "Copied an out-of-date line: press OK or Enter to decode the new selection");
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "  0.10 ohm +/- 10%");
        await context.close();
    });

    test("without the Clipboard API the copy command copies; without either the text is selected", async () => {
        const {context, page} = await open(site, "#R2");
        await context.grantPermissions(["clipboard-read", "clipboard-write"], {origin: site.address});
        // As over plain HTTP: no navigator.clipboard for the page.
        await page.evaluate(() => {
            window.readClipboard = navigator.clipboard.readText.bind(navigator.clipboard);
            Object.defineProperty(Navigator.prototype, "clipboard", {get: () => undefined});
        });
        await page.click("#page-R2 .copy-details");
        await page.waitForFunction(() => document.querySelector("#page-R2 .copy-status").textContent !== "");
        assert.equal(await page.textContent("#page-R2 .copy-status"), "Copied to the clipboard");
        assert.match(await page.evaluate(() => window.readClipboard()), /^ {2}0\.10 ohm \+\/- 10%\nrange: /);
        // And where the copy command is refused too.
        await page.evaluate(() => (document.execCommand = () => false));
        await page.click("#page-R2 .copy");
        await page.waitForFunction(() => document.querySelector("#page-R2 .copy-status").textContent !== "");
        assert.equal(await page.textContent("#page-R2 .copy-status"),
                     "The clipboard cannot be reached here: the text is selected, copy it with Ctrl+C or the menu");
        const fallback = await page.evaluate(() => {
            const area = document.activeElement;
            return {
                focused: area.classList.contains("copy-fallback"),
                selected: area.value.slice(area.selectionStart, area.selectionEnd),
            };
        });
        assert.deepEqual(fallback, {focused: true, selected: "  0.10 ohm +/- 10%"});
        await context.close();
    });

    test("the line is described as out of date only while it is", async () => {
        const {context, page} = await open(site, "#R2");
        const describedBy = () => page.getAttribute("#page-R2 .line", "aria-describedby");
        assert.equal(await describedBy(), null);
        await page.selectOption("#band-R2-2", {label: "red"});
        assert.equal(await describedBy(), "page-R2-stale");
        assert.equal(await page.textContent("#page-R2-stale"), "Out of date: press OK or Enter to decode the new selection");
        await page.click("#page-R2 .ok");
        assert.equal(await describedBy(), null);
        await context.close();
    });
});

describe("find", () => {
    test("each page's find starts at its own best match", async () => {
        const {context, page} = await open(site, "#R3");
        await page.fill("#find-field", "100R");
        for (let press = 0; press < 3; ++press)
            await page.press("#find-field", "Enter");
        assert.match(await page.textContent("#find-status"), /^Match 3 of /);
        // R2's best match, as a fresh page finds it.
        const fresh = await open(site, "#R2");
        await fresh.page.fill("#find-field", "100R");
        await fresh.page.press("#find-field", "Enter");
        const best = await items(fresh.page, "R2");
        await fresh.context.close();
        await page.click("#tab-R2");
        await page.fill("#find-field", "100R");
        await page.press("#find-field", "Enter");
        assert.match(await page.textContent("#find-status"), /^Match 1 of /);
        assert.deepEqual(await items(page, "R2"), best);
        await page.click("#tab-R3");
        await page.fill("#find-field", "100R");
        await page.press("#find-field", "Enter");
        assert.match(await page.textContent("#find-status"), /^Match 1 of /);
        await context.close();
    });

    test("an empty find says what to type, with the page's own example", async () => {
        const {context, page} = await open(site, "#C1");
        assert.equal(await page.textContent("#find-label"), "Find by value (key /)");
        const hint = await page.getAttribute("#find-field", "placeholder");
        assert.match(hint, /^Value, e\.g\. \S+$/);
        assert.doesNotMatch(hint, /%1/);
        await page.press("#find-field", "Enter");
        assert.equal(await page.textContent("#find-status"), `Type a value to find, e.g. ${hint.slice("Value, e.g. ".length)}`);
        await page.click("#tab-D3");
        assert.notEqual(await page.getAttribute("#find-field", "placeholder"), hint);
        await context.close();
    });

    test("a value typed on the wrong page says where it is found and goes there", async () => {
        const captions = ["R1", "R2", "R3", "R4", "C1", "C2", "C3", "C4", "C5", "D1", "D2", "D3", "L"];
        const foundBy = (text) =>
            captions.filter((caption) => {
                const result = spawnSync(join(process.env.TAVRIX_NATIVE_BIN, "tavrix-decode"), ["--find", caption, text], {encoding: "utf8"});
                return result.status === 0 && result.stdout.trim() !== "";
            });
        const {context, page} = await open(site, "#R2", phone);
        for (const [text, other] of [["100n", "C1"], ["1N4148", "D3"]]) {
            await page.fill("#find-field", text);
            await page.press("#find-field", "Enter");
            await page.waitForSelector("#find-elsewhere:not([hidden])");
            assert.equal(await page.textContent("#find-elsewhere p"), "Found on other pages:");
            const offered = await page.$$eval("#find-elsewhere button", (buttons) => buttons.map((button) => button.textContent));
            assert.deepEqual(offered, foundBy(text).filter((caption) => caption !== "R2"), text);
            assert.match(await page.getAttribute(`#find-elsewhere button:text-is("${other}")`, "aria-label"), new RegExp(`^Go to ${other}: `));
            await page.tap(`#find-elsewhere button:text-is("${other}")`);
            assert.equal(await shown(page), `tab-${other}`);
            assert.match(await page.textContent("#find-status"), /^Match 1 of /);
            assert.equal(await page.inputValue("#find-field"), text);
            await page.tap("#tab-R2");
        }
        await context.close();
    });

    test("Find on every page lists each page that shows the value, this one too", async () => {
        const {context, page} = await open(site, "#C1", phone);
        await page.fill("#find-field", "100n");
        await page.tap("#find-everywhere");
        assert.equal(await page.textContent("#find-elsewhere p"), "Pages that show this value:");
        const offered = await page.$$eval("#find-elsewhere button", (buttons) => buttons.map((button) => button.textContent));
        assert.ok(offered.includes("C1") && offered.includes("C4") && !offered.includes("R2"), String(offered));
        await page.fill("#find-field", "1N12345");
        await page.tap("#find-everywhere");
        assert.equal(await page.textContent("#find-elsewhere p"), "No page shows this value");
        assert.equal(await page.$$eval("#find-elsewhere button", (buttons) => buttons.length), 0);
        await context.close();
    });

    test("a decimal comma is read in German, and the line keeps its full stop", async () => {
        const {context, page} = await open(site, "#R2", {locale: "de-DE"});
        await page.fill("#find-field", "4,7k 5%");
        await page.press("#find-field", "Enter");
        assert.equal(await page.textContent("#find-status"), "Treffer 1 von 1");
        assert.deepEqual(await items(page, "R2"), ["gelb", "violett", "rot", "gold"]);
        assert.equal(await line(page, "R2"), "  4.70 kohm +/- 5%");
        await context.close();
    });

    test("the digit keys pick in the lists as in the window", async () => {
        const {context, page} = await open(site, "#R2");
        await page.focus("#band-R2-1");
        await page.keyboard.press("4");
        await page.focus("#band-R2-2");
        await page.keyboard.press("7");
        await page.focus("#band-R2-3");
        await page.keyboard.press("2");
        assert.deepEqual((await items(page, "R2")).slice(0, 3), ["yellow", "viola", "red"]);
        // In a tolerance list too the digit's colour: 2 red, 2%.
        await page.focus("#band-R2-4");
        await page.keyboard.press("2");
        await page.keyboard.press("Enter");
        assert.equal(await line(page, "R2"), "  4.70 kohm +/- 2%");
        // C5's printed digits are picked by themselves.
        await page.click("#tab-C5");
        await page.focus("#band-C5-1");
        await page.keyboard.press("4");
        assert.equal((await items(page, "C5"))[0], "4");
        await context.close();
    });
});

describe("languages", () => {
    test("no English is left after turning to German", async () => {
        const {context, page} = await open(site, "#R2");
        await page.fill("#find-field", "4k7 5%");
        await page.press("#find-field", "Enter");
        assert.equal(await page.textContent("#find-status"), "Match 1 of 1");
        await page.selectOption("#language", "de");
        await page.waitForFunction(() => document.documentElement.lang === "de");
        assert.equal(await page.textContent("#find-status"), "Treffer 1 von 1");
        assert.equal(await page.getAttribute("#language", "aria-label"), "Sprache");
        assert.equal(await page.textContent("#find-label"), "Nach Wert suchen (Taste /)");
        await page.click("#tab-about");
        assert.equal(await page.textContent("#about-copyright"), "Copyright (C) 2026 Die Tavrix-Entwickler");
        assert.equal(await page.textContent("#about-email"), "E-Mail:");
        await context.close();
    });
});

describe("screens", () => {
    test("at 360 x 640 the line and OK are in view on every page, also scrolled to the end", async () => {
        const {context, page} = await open(site, "", phone);
        const tabs = await page.$$eval("[role=tab]:not(#tab-about)", (found) => found.map((tab) => tab.id));
        for (const tab of tabs) {
            await page.tap(`#${tab}`);
            for (const scroll of ["top", "bottom"]) {
                const inView = await page.evaluate((scroll) => {
                    window.scrollTo(0, scroll === "top" ? 0 : document.body.scrollHeight);
                    const panel = document.querySelector("[role=tabpanel]:not([hidden])");
                    const visible = (node) => {
                        const box = node.getBoundingClientRect();
                        return box.top >= 0 && box.bottom <= innerHeight && box.height > 0;
                    };
                    return {line: visible(panel.querySelector(".line")), ok: visible(panel.querySelector(".ok"))};
                }, scroll);
                assert.deepEqual(inView, {line: true, ok: true}, `${tab} at the ${scroll}`);
            }
        }
        await context.close();
    });

    for (const [width, language] of [[360, "de-DE"], [390, "de-DE"], [390, "hu-HU"], [1280, "en-GB"]])
        test(`lists keep one width on each page at ${width} px in ${language}, meanings uncut`, async () => {
            const {context, page} = await open(site, "", {...phone, viewport: {width, height: 800}, locale: language});
            const tabs = await page.$$eval("[role=tab]:not(#tab-about)", (found) => found.map((tab) => tab.id));
            for (const tab of tabs) {
                await page.click(`#${tab}`);
                const rows = await page.$$eval("[role=tabpanel]:not([hidden]) .band", (bands) =>
                    bands.map((band) => {
                        const list = band.querySelector("select").getBoundingClientRect();
                        const meaning = band.querySelector(".meaning");
                        const box = meaning.getBoundingClientRect();
                        return {
                            width: Math.round(list.width),
                            clear: !meaning.textContent || box.top >= list.bottom - 1 || box.left >= list.right,
                            cut: meaning.scrollWidth > meaning.clientWidth + 1,
                        };
                    }),
                );
                assert.equal(new Set(rows.map((row) => row.width)).size, 1, `${tab}: ${rows.map((row) => row.width)}`);
                assert.ok(rows[0].width >= 120, `${tab}: lists of ${rows[0].width} px`);
                assert.ok(rows.every((row) => row.clear && !row.cut), tab);
            }
            await context.close();
        });

    test("C5's picture shows the code chosen", async () => {
        const {context, page} = await open(site, "#C5", phone);
        const before = await page.getAttribute("#page-C5 .picture", "src");
        for (const [band, digit] of [[1, "4"], [2, "7"], [3, "2"]])
            await page.selectOption(`#band-C5-${band}`, {label: digit});
        const src = decodeURIComponent(await page.getAttribute("#page-C5 .picture", "src"));
        assert.notEqual(src, before);
        assert.match(src, />472[A-Z]<\/text>/);
        await context.close();
    });

    test("the drawing is as wide as a phone, and beside the bands on a wide screen", async () => {
        const narrow = await open(site, "#R2", phone);
        const width = await narrow.page.$eval("#page-R2 .picture", (picture) => picture.getBoundingClientRect().width);
        assert.ok(width >= 280, `${width} px`);
        await narrow.context.close();
        const wide = await open(site, "#R2", {viewport: {width: 1280, height: 800}});
        const boxes = await wide.page.evaluate(() => ({
            bands: document.querySelector("#page-R2 .sections").getBoundingClientRect().toJSON(),
            picture: document.querySelector("#page-R2 .picture").getBoundingClientRect().toJSON(),
        }));
        assert.ok(boxes.picture.left >= boxes.bands.right, JSON.stringify(boxes));
        assert.ok(boxes.picture.top < boxes.bands.bottom, JSON.stringify(boxes));
        await wide.context.close();
    });
});

describe("colours", () => {
    // WCAG's contrast of two CSS colours in rgb() form.
    const contrast = (a, b) => {
        const luminance = (text) => {
            const [r, g, b] = text.match(/[\d.]+/g).slice(0, 3).map((value) => {
                const channel = Number(value) / 255;
                return channel <= 0.03928 ? channel / 12.92 : ((channel + 0.055) / 1.055) ** 2.4;
            });
            return 0.2126 * r + 0.7152 * g + 0.0722 * b;
        };
        const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
        return (light + 0.05) / (dark + 0.05);
    };

    for (const colorScheme of ["light", "dark"])
        test(`control edges at 3:1 and the hint at 4.5:1 (${colorScheme})`, async () => {
            const {context, page} = await open(site, "#R2", {colorScheme});
            const colours = await page.evaluate(() => {
                const style = (selector, property, pseudo) =>
                    getComputedStyle(document.querySelector(selector), pseudo)[property];
                return {
                    ground: style("body", "backgroundColor"),
                    surface: style("#page-R2", "backgroundColor"),
                    list: style("#band-R2-1", "borderTopColor"),
                    field: style("#find-field", "borderTopColor"),
                    tab: style("#tab-R1", "borderTopColor"),
                    hint: style("#find-field", "color", "::placeholder"),
                    fieldGround: style("#find-field", "backgroundColor"),
                };
            });
            assert.ok(contrast(colours.list, colours.surface) >= 3, `list ${colours.list}`);
            assert.ok(contrast(colours.field, colours.ground) >= 3, `field ${colours.field}`);
            assert.ok(contrast(colours.tab, colours.ground) >= 3, `tab ${colours.tab}`);
            assert.ok(contrast(colours.hint, colours.fieldGround) >= 4.5, `hint ${colours.hint}`);
            await context.close();
        });

    test("in forced colours the swatches, the current tab and the drawing's plate keep what they say", async () => {
        const {context, page} = await open(site, "#R2", {colorScheme: "dark", forcedColors: "active"});
        await page.selectOption("#band-R2-1", {label: "yellow"});
        const looks = await page.evaluate(() => ({
            swatch: getComputedStyle(document.querySelector("#page-R2 .swatch")).backgroundColor,
            plate: getComputedStyle(document.querySelector("#page-R2 .picture-frame")).backgroundColor,
            current: getComputedStyle(document.querySelector("#tab-R2")).backgroundColor,
            other: getComputedStyle(document.querySelector("#tab-R3")).backgroundColor,
        }));
        assert.equal(looks.swatch, "rgb(255, 230, 0)");
        assert.equal(looks.plate, "rgb(255, 255, 255)");
        assert.notEqual(looks.current, looks.other);
        await context.close();
    });

    test("more contrast when the system asks for it", async () => {
        const {context, page} = await open(site, "#R2", {contrast: "more"});
        const [meaning, text] = await page.evaluate(() => [
            getComputedStyle(document.querySelector("#page-R2 .number")).color,
            getComputedStyle(document.body).color,
        ]);
        assert.equal(meaning, text);
        await context.close();
    });
});

describe("printed codes", () => {
    const cli = (...args) => {
        const result = spawnSync(join(process.env.TAVRIX_NATIVE_BIN, "tavrix-decode"), args, {encoding: "utf8"});
        return {lines: result.stdout.split("\n").filter(Boolean), error: result.stderr.replace(/^tavrix-decode: /, "").trim()};
    };
    // The page a code is typed on, the code, and the kind letter
    // tavrix-decode is given for what the field then reads it as (for a
    // code no kind reads, the page's kind, which the list keeps).
    const codes = [
        ["R2", "472", "R"],
        ["C1", "472", "C"],
        ["L", "472", "L"],
        ["R3", "01C", "R"],
        ["R1", "4R7", "R"],
        ["R2", "2A104J", "C"],
        ["R4", "4n7", "C"],
        ["C2", "104K 250V", "C"],
        ["L", "47N", "L"],
        ["D1", "0.1", "C"],
        ["R2", "10%", "R"],
        ["C3", "4x7", "C"],
    ];
    test("the field reads what tavrix-decode --code reads, kind from the page, following the code", async () => {
        const {context, page, errors} = await open(site, "", phone);
        for (const [caption, code, letter] of codes) {
            await page.evaluate((caption) => (location.hash = `#${caption}`), caption);
            await page.waitForFunction((caption) => document.querySelector(`#tab-${caption}`).getAttribute("aria-selected") === "true", caption);
            await page.tap("#printed-open");
            await page.fill("#printed-code", code);
            const shown = await page.evaluate(() => ({
                line: document.querySelector("#printed-line").textContent,
                details: [...document.querySelectorAll("#printed-details li")].map((item) => item.textContent),
                kind: document.querySelector("#printed-kind").selectedOptions[0].text,
            }));
            const expected = cli("--details", "--code", letter, code);
            if (expected.lines.length) {
                assert.equal(shown.line, expected.lines[0], `${caption} ${code}`);
                assert.deepEqual(shown.details, expected.lines.slice(1).map((line) => line.replace(/^\t/, "")), `${caption} ${code}`);
            } else {
                // No kind reads it: what is wrong with it as any printed code.
                assert.equal(shown.line, `Not a printed code: ${cli("--code", code).error}`, `${caption} ${code}`);
                assert.deepEqual(shown.details, []);
            }
            assert.equal(shown.kind, {R: "resistor", C: "capacitor", L: "inductor"}[letter], `${caption} ${code}`);
            await page.tap("#printed-close");
        }
        assert.deepEqual(errors, []);
        await context.close();
    });

    test("Show on a colour page turns to the page that gives the value, decoded", async () => {
        const {context, page} = await open(site, "#C5");
        await page.keyboard.press("Control+K");
        assert.equal(await page.evaluate(() => document.activeElement.id), "printed-code");
        await page.keyboard.type("472");
        const [first] = cli("--details", "--code", "C", "472").lines.filter((line) => line.includes("colour page:"));
        const [, caption, colours, expectedLine] = first.match(/colour page: (\S+) (.*) = (.*)$/);
        await page.keyboard.press("Enter");
        assert.equal(await page.isVisible("#printed"), false);
        assert.equal(await shown(page), `tab-${caption}`);
        assert.equal((await line(page, caption)).trim(), expectedLine.trim());
        assert.equal((await items(page, caption)).join(", "), colours);
        await context.close();
    });
});
