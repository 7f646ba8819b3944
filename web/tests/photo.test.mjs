// The Photo button in Chromium: a photo drawn here and chosen as a phone
// gives it, read in the page; its readings, a tap to set one on its page,
// taps that mark the body's ends, and a file that is no image.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import {open, start} from "./browser.mjs";

let site;
before(async () => {
    site = await start();
});
after(() => site.close());

const phone = {viewport: {width: 360, height: 640}, hasTouch: true, isMobile: true};

// A resistor lying on paper, as a PNG: a shaded body, its bands (place
// along the body, colour) and leads.
function drawPhoto(page, parts) {
    return page.evaluate(async (parts) => {
        const canvas = document.createElement("canvas");
        canvas.width = 640;
        canvas.height = 400;
        const context = canvas.getContext("2d");
        context.fillStyle = "#f2f2f2";
        context.fillRect(0, 0, canvas.width, canvas.height);
        for (const {x, y, length, degrees, body, bands} of parts) {
            const width = length * 0.32;
            context.save();
            context.translate(x, y);
            context.rotate((degrees * Math.PI) / 180);
            context.fillStyle = "#afafb4";
            context.fillRect(-length * 1.1, -width * 0.07, length * 2.2, width * 0.14);
            const paint = (colour, from, to) => {
                context.fillStyle = colour;
                context.beginPath();
                context.roundRect(from, -width / 2, to - from, width, from === -length / 2 ? width * 0.3 : 0);
                context.fill();
            };
            paint(body, -length / 2, length / 2);
            for (const [place, colour] of bands)
                paint(colour, -length / 2 + (place - 0.035) * length, -length / 2 + (place + 0.035) * length);
            // Darker towards the sides, as a cylinder under a lamp.
            const shade = context.createLinearGradient(0, -width / 2, 0, width / 2);
            shade.addColorStop(0, "rgba(0,0,0,0.35)");
            shade.addColorStop(0.5, "rgba(0,0,0,0)");
            shade.addColorStop(1, "rgba(0,0,0,0.35)");
            context.fillStyle = shade;
            context.fillRect(-length / 2, -width / 2, length, width);
            context.restore();
        }
        const blob = await new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
        return [...new Uint8Array(await blob.arrayBuffer())];
    }, parts);
}

const fourBands = {
    x: 320,
    y: 200,
    length: 240,
    degrees: 0,
    body: "#d8c39a",
    bands: [
        [0.2, "#ffe600"],
        [0.34, "#8b3fd9"],
        [0.48, "#e0201b"],
        [0.8, "#c8a040"],
    ],
};

async function choosePhoto(page, name, bytes) {
    await page.setInputFiles("#photo-file", {name, mimeType: "image/png", buffer: Buffer.from(bytes)});
    await page.waitForSelector("#photo[open]");
}

const readings = (page) => page.$$eval("#photo-readings button", (buttons) => buttons.map((button) => button.textContent));

describe("photos", () => {
    test("a photo's best reading, tapped, is set and decoded on its page", async () => {
        const {context, page, errors} = await open(site, "", phone);
        await choosePhoto(page, "four.png", await drawPhoto(page, [fourBands]));
        const texts = await readings(page);
        assert.ok(texts[0]?.startsWith("R2: yellow, viola, red, gold = 4.70 kohm +/- 5%; "), texts.join("\n"));
        assert.match(await page.textContent("#photo-status"), /^4 bands found/);
        assert.equal(await page.evaluate(() => document.activeElement.textContent), texts[0]);
        await page.tap("#photo-readings button");
        assert.equal(await page.isVisible("#photo"), false);
        assert.equal(await page.$eval("[role=tab][aria-selected=true]", (tab) => tab.id), "tab-R2");
        assert.equal(await page.locator("#page-R2 .line").textContent(), "  4.70 kohm +/- 5%");
        assert.deepEqual(errors, []);
        await context.close();
    });

    test("two taps on the photo read the part between them", async () => {
        const {context, page} = await open(site, "", phone);
        const small = {...fourBands, x: 460, y: 300, length: 150, degrees: 0, body: "#6fa8dc",
            bands: [[0.17, "#7a3b0c"], [0.29, "#000000"], [0.41, "#000000"], [0.53, "#e0201b"], [0.82, "#7a3b0c"]]};
        const large = {...fourBands, x: 220, y: 120, length: 220};
        await choosePhoto(page, "two.png", await drawPhoto(page, [small, large]));
        const tapAt = async (x, y) => {
            const box = await page.locator("#photo-view").boundingBox();
            await page.mouse.click(box.x + (x * box.width) / 640, box.y + (y * box.height) / 400);
        };
        await tapAt(460 - 75, 300);
        assert.equal(await page.textContent("#photo-status"), "One end marked: click the other end of the body.");
        await tapAt(460 + 75, 300);
        assert.match(await page.textContent("#photo-status"), /^Read between the two marked ends/);
        const texts = await readings(page);
        assert.ok(texts[0]?.startsWith("R3: brown, black, black, red, brown = 10.00 kohm +/- 1%; "), texts.join("\n"));
        await context.close();
    });

    test("a file that is no image says so and changes nothing", async () => {
        const {context, page} = await open(site, "#R2");
        const before = await page.locator("#page-R2 .line").textContent();
        await page.setInputFiles("#photo-file", {name: "notes.png", mimeType: "image/png", buffer: Buffer.from("472 ohm\n")});
        await page.waitForSelector("#photo[open]");
        assert.equal(await page.textContent("#photo-status"), "notes.png is not an image file this program can read.");
        assert.deepEqual(await readings(page), []);
        await page.keyboard.press("Escape");
        assert.equal(await page.isVisible("#photo"), false);
        assert.equal(await page.locator("#page-R2 .line").textContent(), before);
        await context.close();
    });
});
