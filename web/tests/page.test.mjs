// The page in Chromium as a user drives it: keys, find, details, copy,
// languages, dark mode, a phone's screen and a visit with no network.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import {open, start} from "./browser.mjs";

let site;
before(async () => {
    site = await start();
});
after(() => site.close());

const line = (page, caption) => page.locator(`#page-${caption} .line`).textContent();
const items = (page, caption) =>
    page.$$eval(`#page-${caption} select`, (selects) => selects.map((select) => select.selectedOptions[0].text));

describe("keyboard", () => {
    test("the About page first; Home, arrows, typed colours and Enter decode R2", async () => {
        const {context, page, errors} = await open(site);
        assert.equal(await page.getAttribute("#tab-about", "aria-selected"), "true");
        assert.equal(await page.isVisible("#about"), true);
        await page.focus("#tab-about");
        await page.keyboard.press("Home");
        assert.equal(await page.getAttribute("#tab-R1", "aria-selected"), "true");
        assert.equal(await line(page, "R1"), "  0.10 ohm +/- 20 %");
        await page.keyboard.press("ArrowRight");
        assert.equal(await page.evaluate(() => document.activeElement.id), "tab-R2");
        assert.equal(await line(page, "R2"), "  0.10 ohm +/- 10%");
        await page.keyboard.press("Tab"); // the find field
        await page.keyboard.press("Tab"); // Find on every page
        await page.keyboard.press("Tab"); // Read a printed code…
        await page.keyboard.press("Tab"); // Read from a photo…
        for (const letter of ["y", "v", "r", "g"]) {
            await page.keyboard.press("Tab");
            await page.keyboard.type(letter);
        }
        assert.deepEqual(await items(page, "R2"), ["yellow", "viola", "red", "gold"]);
        // Choosing alone decodes nothing: the old line, marked out of date.
        assert.equal(await line(page, "R2"), "  0.10 ohm +/- 10%");
        assert.equal(await page.isVisible("#page-R2 .stale"), true);
        await page.keyboard.press("Enter");
        assert.equal(await line(page, "R2"), "  4.70 kohm +/- 5%");
        assert.equal(await page.isVisible("#page-R2 .stale"), false);
        assert.match(page.url(), /#R2\/yellow,viola,red,gold$/);
        assert.deepEqual(errors, []);
        await context.close();
    });

    test("C5's printed code and D1's type number with OK", async () => {
        const {context, page} = await open(site, "#C5");
        await page.focus("#band-C5-1");
        for (const key of ["1", "Tab", "0", "Tab", "4", "Tab", "K"])
            await page.keyboard.press(key);
        await page.click("#page-C5 .ok");
        assert.equal(await line(page, "C5"), "100.00 nF +/- 10%");
        await page.click("#tab-D1");
        await page.focus("#band-D1-1");
        for (const key of ["y", "Tab", "r", "Tab", "n"])
            await page.keyboard.press(key);
        assert.deepEqual(await items(page, "D1"), ["yellow", "red", "no band"]);
        await page.keyboard.press("Tab");
        assert.equal(await page.evaluate(() => document.activeElement.textContent), "OK");
        await page.keyboard.press("Enter");
        assert.equal(await line(page, "D1"), "1N42");
        await context.close();
    });

    test("the drawing takes each colour as it is chosen, and says so", async () => {
        const {context, page} = await open(site, "#R2");
        const picture = "#page-R2 .picture";
        const before = await page.getAttribute(picture, "src");
        await page.selectOption("#band-R2-1", {label: "yellow"});
        const src = await page.getAttribute(picture, "src");
        assert.notEqual(src, before);
        assert.match(decodeURIComponent(src), /id="band1"[^>]*fill="#ffe600"|fill="#ffe600"[^>]*id="band1"/);
        assert.equal(await page.getAttribute(picture, "alt"),
                     "drawing of a four-band resistor: yellow, black, silver, silver");
        const swatch = await page.$eval("#page-R2 .band .swatch",
                                        (element) => getComputedStyle(element).backgroundColor);
        assert.equal(swatch, "rgb(255, 230, 0)");
        await context.close();
    });

    test("turning to another page and back decodes the new choice", async () => {
        const {context, page} = await open(site, "#R2");
        await page.selectOption("#band-R2-1", {label: "red"});
        await page.click("#tab-R3");
        await page.click("#tab-R2");
        assert.equal(await line(page, "R2"), "  0.20 ohm +/- 10%");
        await context.close();
    });
});

describe("find and details", () => {
    test("/ takes the find field; Enter shows each match and its details", async () => {
        const {context, page} = await open(site, "#R2");
        await page.focus("#tab-R2");
        await page.keyboard.press("/");
        assert.equal(await page.evaluate(() => document.activeElement.id), "find-field");
        await page.keyboard.type("4k7 5%");
        await page.keyboard.press("Enter");
        assert.equal(await page.textContent("#find-status"), "Match 1 of 1");
        assert.deepEqual(await items(page, "R2"), ["yellow", "viola", "red", "gold"]);
        assert.equal(await line(page, "R2"), "  4.70 kohm +/- 5%");
        const details = await page.$$eval("#page-R2 .details li", (lines) => lines.map((item) => item.textContent));
        assert.deepEqual(details, [
            "range: 4.465 to 4.935 kohm",
            "E-series: E6, E12, E24, E192",
            "reversed: cannot be read from the other end: gold would become the first digit",
        ]);
        await context.close();
    });

    test("the find field shows the example of the page in front", async () => {
        const {context, page} = await open(site, "#R2");
        assert.equal(await page.getAttribute("#find-field", "placeholder"), "Value, e.g. 4k7 5%");
        await page.click("#tab-D3");
        assert.equal(await page.getAttribute("#find-field", "placeholder"), "Value, e.g. 1N4148");
        await context.close();
    });

    test("several matches, no match and no value", async () => {
        const {context, page} = await open(site, "#R3");
        await page.fill("#find-field", "100R");
        await page.press("#find-field", "Enter");
        assert.match(await page.textContent("#find-status"), /^Match 1 of [0-9]{2}$/);
        const first = await items(page, "R3");
        await page.press("#find-field", "Enter");
        assert.match(await page.textContent("#find-status"), /^Match 2 of /);
        assert.notDeepEqual(await items(page, "R3"), first);
        await page.press("#find-field", "Shift+Enter");
        assert.deepEqual(await items(page, "R3"), first);
        await page.fill("#find-field", "4713");
        await page.press("#find-field", "Enter");
        assert.equal(await page.textContent("#find-status"),
            "No selection on this page gives this value Nearest: 4.71\u00a0kohm, 4.72\u00a0kohm");
        await page.fill("#find-field", "4x7");
        await page.press("#find-field", "Enter");
        assert.equal(await page.textContent("#find-status"), `Not a value: unknown multiplier letter 'x' in "4x7"`);
        await context.close();
    });
});

test("copy and copy with details put the line on the clipboard", async () => {
    const {context, page} = await open(site, "#R2");
    await context.grantPermissions(["clipboard-read", "clipboard-write"], {origin: site.address});
    await page.click("#page-R2 .copy");
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "  0.10 ohm +/- 10%");
    await page.click("#page-R2 .copy-details");
    assert.match(await page.evaluate(() => navigator.clipboard.readText()),
        /^ {2}0\.10 ohm \+\/- 10%\nrange: 0\.09 to 0\.11 ohm\nE-series: /);
    await context.close();
});

describe("languages", () => {
    test("the first of the browser's languages with a catalogue", async () => {
        const {context, page} = await open(site, "#R2", {locale: "fr-FR", extraHTTPHeaders: {}});
        assert.equal(await page.getAttribute("html", "lang"), "en");
        await context.close();
        const hungarian = await open(site, "#R2", {locale: "hu-HU"});
        assert.equal(await hungarian.page.getAttribute("html", "lang"), "hu");
        assert.equal(await hungarian.page.textContent("#page-R2 .section h3"), "Sávok");
        await hungarian.page.selectOption("#band-R2-3", {index: 4});
        assert.equal(await hungarian.page.$eval("#band-R2-3", (select) => select.selectedOptions[0].text), "piros");
        await hungarian.page.keyboard.press("Enter");
        assert.equal(await hungarian.page.getAttribute("#language", "value") ?? await hungarian.page.inputValue("#language"), "hu");
        await hungarian.context.close();
    });

    test("the menu changes the texts, keeps the choices and is kept", async () => {
        const {context, page} = await open(site, "#R2");
        await page.selectOption("#band-R2-1", {label: "yellow"});
        await page.click("#page-R2 .ok");
        await page.selectOption("#band-R2-2", {label: "viola"});
        await page.selectOption("#language", "de");
        await page.waitForFunction(() => document.documentElement.lang === "de");
        assert.equal(await page.textContent("#page-R2 .section h3"), "Ringe");
        assert.deepEqual((await items(page, "R2")).slice(0, 2), ["gelb", "violett"]);
        assert.equal(await line(page, "R2"), "  0.40 ohm +/- 10%");
        assert.equal(await page.isVisible("#page-R2 .stale"), true);
        await page.reload();
        await page.waitForSelector("body.ready");
        assert.equal(await page.getAttribute("html", "lang"), "de");
        await page.selectOption("#language", "en");
        await page.waitForFunction(() => document.documentElement.lang === "en");
        assert.equal(await page.textContent("#page-R2 .section h3"), "Bands");
        await context.close();
    });
});

test("dark mode follows the system's", async () => {
    const {context, page} = await open(site, "#R2", {colorScheme: "dark"});
    assert.equal(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), "rgb(28, 26, 34)");
    await context.close();
    const light = await open(site, "#R2", {colorScheme: "light"});
    assert.equal(await light.page.evaluate(() => getComputedStyle(document.body).backgroundColor), "rgb(244, 237, 227)");
    await light.context.close();
});

test("on a 360 px phone every page fits, uncut, with targets of 44 px", async () => {
    const {context, page} = await open(site, "", {viewport: {width: 360, height: 640}, hasTouch: true, isMobile: true});
    const captions = await page.$$eval("[role=tab]", (tabs) => tabs.map((tab) => tab.id));
    for (const tab of captions) {
        await page.click(`#${tab}`);
        const problems = await page.evaluate(() => {
            const found = [];
            const width = document.documentElement.clientWidth;
            if (document.documentElement.scrollWidth > width)
                found.push(`the page scrolls sideways: ${document.documentElement.scrollWidth} > ${width}`);
            const shown = [...document.querySelectorAll("main *, header *")].filter(
                (node) => node.getClientRects().length && getComputedStyle(node).visibility !== "hidden",
            );
            for (const node of shown) {
                const box = node.getBoundingClientRect();
                const name = `${node.tagName.toLowerCase()}.${node.className || node.id}`;
                if (box.left < 0 || box.right > width + 0.5)
                    found.push(`${name} sticks out: ${box.left}..${box.right}`);
                if (node.scrollWidth > node.clientWidth + 1 && getComputedStyle(node).overflowX !== "visible")
                    found.push(`${name} cuts its content`);
                if (node.matches("button, select, input, a") && (box.height < 44 || box.width < 44))
                    found.push(`${name} is ${box.width} x ${box.height}`);
            }
            // Siblings in a row never overlap.
            for (const row of document.querySelectorAll(".band, .buttons, [role=tablist]")) {
                const boxes = [...row.children].filter((node) => node.getClientRects().length)
                    .map((node) => node.getBoundingClientRect());
                for (let a = 0; a < boxes.length; ++a)
                    for (let b = a + 1; b < boxes.length; ++b)
                        if (boxes[a].left < boxes[b].right - 0.5 && boxes[b].left < boxes[a].right - 0.5 &&
                            boxes[a].top < boxes[b].bottom - 0.5 && boxes[b].top < boxes[a].bottom - 0.5)
                            found.push(`${row.className || row.id}: children ${a} and ${b} overlap`);
            }
            return found;
        });
        assert.deepEqual(problems, [], tab);
    }
    await context.close();
});

test("a second visit with the network off is served by the service worker", async () => {
    const {context, page} = await open(site, "#R2");
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
    });
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector("body.ready");
    await page.selectOption("#band-R2-1", {label: "green"});
    await page.click("#page-R2 .ok");
    assert.equal(await line(page, "R2"), "  0.50 ohm +/- 10%");
    await page.selectOption("#language", "hu");
    await page.waitForFunction(() => document.documentElement.lang === "hu");
    assert.equal(await page.textContent("#page-R2 .section h3"), "Sávok");
    await context.close();
});

describe("catalogues that fail or never come", () => {
    // Each way a catalogue can fail: the page shows English and says so.
    const failures = [
        ["never answers", (route) => {}],
        ["fails", (route) => route.fulfill({status: 503, body: "busy"})],
        ["is no catalogue", (route) => route.fulfill({status: 200, body: "<b>not a catalogue</b>"})],
        ["is cut off", (route) => route.abort("connectionreset")],
    ];
    for (const [what, answer] of failures)
        test(`a catalogue that ${what}: English, with lang="en"`, async () => {
            const context = await site.browser.newContext({locale: "de-DE", serviceWorkers: "block"});
            const page = await context.newPage();
            await page.route("**/dor_de.mo", answer);
            await page.goto(`${site.address}#R2`);
            await page.waitForSelector("body.ready", {timeout: 8000});
            assert.equal(await page.getAttribute("html", "lang"), "en");
            assert.equal(await page.textContent("#page-R2 .section h3"), "Bands");
            assert.equal(await page.inputValue("#language"), "en");
            assert.equal(await page.textContent("#language-note"),
                         "Deutsch could not be loaded: the page is in English.");
            await context.close();
        });

    test("a language chosen in the menu whose catalogue fails leaves English", async () => {
        const {context, page} = await open(site, "#R2", {serviceWorkers: "block"});
        await page.route("**/dor_hu.mo", (route) => route.fulfill({status: 404, body: ""}));
        await page.selectOption("#language", "hu");
        await page.waitForSelector("#language-note:not([hidden])");
        assert.equal(await page.getAttribute("html", "lang"), "en");
        assert.equal(await page.textContent("#page-R2 .section h3"), "Bands");
        await page.unroute("**/dor_hu.mo");
        await page.selectOption("#language", "hu");
        await page.waitForFunction(() => document.documentElement.lang === "hu");
        assert.equal(await page.isVisible("#language-note"), false);
        await context.close();
    });
});

describe("loading", () => {
    test("says it is loading, and a module that fails says so with Retry", async () => {
        const context = await site.browser.newContext({serviceWorkers: "block"});
        const page = await context.newPage();
        let release;
        const held = new Promise((resolve) => (release = resolve));
        await page.route("**/tavrix.wasm", async (route) => {
            await held;
            await route.abort("failed");
        });
        await page.goto(`${site.address}#R2`);
        await page.waitForSelector("#loading:not([hidden])");
        assert.equal(await page.textContent("#loading"), "Loading Tavrix…");
        release();
        await page.waitForSelector("#failed:not([hidden])");
        assert.equal(await page.isVisible("#loading"), false);
        assert.match(await page.textContent("#failed"), /could not be loaded/);
        await page.unroute("**/tavrix.wasm");
        await page.click("#failed button");
        await page.waitForSelector("body.ready");
        assert.equal(await line(page, "R2"), "  0.10 ohm +/- 10%");
        assert.equal(await page.isVisible("#failed"), false);
        await context.close();
    });

    test("runs under a policy that allows only its own files and WebAssembly", async () => {
        const {context, page, errors} = await open(site, "#R2");
        const violations = [];
        await page.exposeFunction("violated", (text) => violations.push(text));
        await page.evaluate(() =>
            document.addEventListener("securitypolicyviolation", (event) => window.violated(event.violatedDirective)),
        );
        const policy = await page.getAttribute('meta[http-equiv="Content-Security-Policy"]', "content");
        assert.match(policy, /default-src 'self'/);
        assert.doesNotMatch(policy, /'unsafe-eval'|'unsafe-inline'|\*/);
        await page.selectOption("#band-R2-1", {label: "yellow"});
        await page.click("#page-R2 .ok");
        await page.fill("#find-field", "4k7");
        await page.press("#find-field", "Enter");
        await page.selectOption("#language", "de");
        await page.waitForFunction(() => document.documentElement.lang === "de");
        assert.deepEqual(violations, []);
        assert.deepEqual(errors, []);
        await context.close();
    });
});
