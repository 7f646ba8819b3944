// axe-core's audit of every page, light, dark and forced colours, on a
// desktop's screen and a phone's, with a stale line and a find answer shown,
// and of the printed-code and photo readers open with their answers: no
// violation.
import assert from "node:assert/strict";
import {readFileSync} from "node:fs";
import {after, before, test} from "node:test";

import {axeSource, open, start} from "./browser.mjs";
import {drawPhoto, fourBands} from "./photos.mjs";

const axe = readFileSync(axeSource, "utf8");
let site;
before(async () => {
    site = await start();
});
after(() => site.close());

const settings = [
    {colorScheme: "light"},
    {colorScheme: "dark"},
    {colorScheme: "dark", forcedColors: "active"},
    {colorScheme: "light", forcedColors: "active", viewport: {width: 360, height: 640}, hasTouch: true},
    {colorScheme: "light", viewport: {width: 360, height: 640}, locale: "hu-HU"},
];

const audit = (page) =>
    page.evaluate(async () => {
        const result = await window.axe.run(document, {resultTypes: ["violations"]});
        return result.violations.map(
            (violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(" ")).join(", ")}`,
        );
    });

for (const options of settings) {
    test(`every page passes the audit (${JSON.stringify(options)})`, async () => {
        // The page's policy refuses inline scripts, and so the audit's own.
        const {context, page} = await open(site, "", {...options, bypassCSP: true});
        await page.addScriptTag({content: axe});
        const tabs = await page.$$eval("[role=tab]", (found) => found.map((tab) => tab.id));
        for (const tab of tabs) {
            await page.click(`#${tab}`);
            if (tab !== "tab-about") {
                // A line out of date and a find's answer are on show too.
                await page.$eval("[role=tabpanel]:not([hidden]) select", (select) => {
                    select.selectedIndex = (select.selectedIndex + 1) % select.options.length;
                    select.dispatchEvent(new Event("change", {bubbles: true}));
                });
                await page.fill("#find-field", "1x");
                await page.press("#find-field", "Enter");
            }
            assert.deepEqual(await audit(page), [], tab);
        }
        // The printed-code reader, open with a reading and its colour page.
        await page.click("#tab-R2");
        await page.click("#printed-open");
        await page.fill("#printed-code", "472");
        assert.deepEqual(await audit(page), [], "printed code");
        // The photo reader, with a photo's marks and readings.
        await page.keyboard.press("Escape");
        const photo = await drawPhoto(page, [fourBands]);
        await page.setInputFiles("#photo-file", {name: "four.png", mimeType: "image/png", buffer: photo});
        await page.waitForSelector("#photo-readings button");
        assert.deepEqual(await audit(page), [], "photo");
        await context.close();
    });
}
