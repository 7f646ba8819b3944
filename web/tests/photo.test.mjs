// The photo reader in Chromium, on photos drawn here: chosen with the Photo
// button or Ctrl+O as a phone or a desktop gives it, dropped and pasted;
// its marks, its readings as a screen reader hears them, one applied by a
// tap and by keys; taps that mark the body's ends; a phone's photo turned
// by its tag; and the files it refuses, saying why and changing nothing.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import {open, start} from "./browser.mjs";
import {drawPhoto, fourBands, jpegHeader, pngHeader, turnedJpeg, turnedPng} from "./photos.mjs";

let site;
before(async () => {
    site = await start();
});
after(() => site.close());

const phone = {viewport: {width: 360, height: 640}, hasTouch: true, isMobile: true};
const bestFour = "R2: yellow, viola, red, gold = 4.70 kohm +/- 5%; ";

// The two ways the page decodes a photo: WebCodecs' ImageDecoder, and
// createImageBitmap where the browser has no ImageDecoder.
const Decoders = [["ImageDecoder", false], ["createImageBitmap", true]];

// The page opened, without ImageDecoder where asked.
async function openDecoding(hidden) {
    const opened = await open(site, "");
    if (hidden) {
        await opened.context.addInitScript(() => delete window.ImageDecoder);
        await opened.page.reload();
        await opened.page.waitForSelector("body.ready");
        assert.equal(await opened.page.evaluate(() => typeof ImageDecoder), "undefined");
    }
    return opened;
}

// The file chooser that pressing does open, given the file.
async function chooseWith(page, press, name, bytes, mimeType = "image/png") {
    const chooser = page.waitForEvent("filechooser");
    // The browser is told to hand over its choosers on the way: a round
    // trip after it, and the one the press opens is ours.
    await page.evaluate(() => 0);
    await press();
    await (await chooser).setFiles({name, mimeType, buffer: Buffer.from(bytes)});
    await page.waitForSelector("#photo[open]");
}

async function choosePhoto(page, name, bytes, mimeType = "image/png") {
    await page.setInputFiles("#photo-file", {name, mimeType, buffer: Buffer.from(bytes)});
    await page.waitForSelector("#photo[open]");
}

const readings = (page) => page.$$eval("#photo-readings button", (buttons) => buttons.map((button) => button.textContent));
const focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.textContent);

// What a screen reader is given for the element: its name and description.
async function spoken(page, selector) {
    const session = await page.context().newCDPSession(page);
    const {root} = await session.send("DOM.getDocument");
    const {nodeId} = await session.send("DOM.querySelector", {nodeId: root.nodeId, selector});
    const {nodes} = await session.send("Accessibility.getPartialAXTree", {nodeId, fetchRelatives: false});
    await session.detach();
    return {name: nodes[0].name?.value ?? "", description: nodes[0].description?.value ?? ""};
}

// Whether the view shows a white mark within a few pixels of each point
// (in the photo's pixels): the paper, body and bands drawn have no white.
const marked = (page, points) =>
    page.$eval(
        "#photo-view",
        (view, {points, width}) => {
            const zoom = view.width / width;
            const context = view.getContext("2d");
            return points.map(({x, y}) => {
                const {data} = context.getImageData(Math.round(x * zoom) - 4, Math.round(y * zoom) - 4, 9, 9);
                return data.some((_, at) => at % 4 === 0 && data[at] > 250 && data[at + 1] > 250 && data[at + 2] > 250);
            });
        },
        {points, width: 640},
    );

// Where fourBands' bands are, and a place between two of them.
const bandPoints = fourBands.bands.map(([place]) => ({x: fourBands.x + (place - 0.5) * fourBands.length, y: fourBands.y}));
const betweenBands = {x: fourBands.x + (0.64 - 0.5) * fourBands.length, y: fourBands.y};

describe("photos", () => {
    test("a phone's photo, chosen by a tap, is marked and read; a tap sets the best on its page", async () => {
        const {context, page, errors} = await open(site, "#R1", phone);
        const photo = await drawPhoto(page, [fourBands], {type: "image/jpeg"});
        await chooseWith(page, () => page.tap("#photo-open"), "four.jpg", photo, "image/jpeg");
        const texts = await readings(page);
        assert.ok(texts[0]?.startsWith(bestFour), texts.join("\n"));
        assert.ok(texts.length >= 2 && texts.length <= 5, texts.join("\n"));
        assert.deepEqual(await marked(page, bandPoints), [true, true, true, true]);
        assert.deepEqual(await marked(page, [betweenBands]), [false]);
        assert.match(await page.textContent("#photo-status"), /^4 bands found, \d+ readings\./);
        assert.equal(await focused(page), texts[0]);
        await page.tap("#photo-readings button");
        assert.equal(await page.isVisible("#photo"), false);
        assert.equal(await page.$eval("[role=tab][aria-selected=true]", (tab) => tab.id), "tab-R2");
        assert.equal(await page.locator("#page-R2 .line").textContent(), "  4.70 kohm +/- 5%");
        assert.deepEqual(errors, []);
        await context.close();
    });

    test("by keys alone: Ctrl+O, the readings heard with how sure they are, arrows, Enter, Escape", async () => {
        const {context, page, errors} = await open(site, "#R1");
        const photo = await drawPhoto(page, [fourBands]);
        await chooseWith(page, () => page.keyboard.press("Control+O"), "four.png", photo);
        const texts = await readings(page);
        const dialog = await spoken(page, "#photo");
        assert.equal(dialog.name, "Read from a photo");
        assert.match(dialog.description, /^4 bands found, \d+ readings\./);
        // (The flat paint drawn for gold may be taken for yellow; the best
        // reading makes it the tolerance.)
        assert.match((await spoken(page, "#photo-view")).description, /^Bands found: yellow, viola, red, (gold|yellow)$/);
        assert.match(
            (await spoken(page, "#photo-readings button")).name,
            /^R2: yellow, viola, red, gold = 4\.70 kohm \+\/- 5%; (almost certain|likely|possible|unlikely), \d+%$/,
        );
        assert.equal(await focused(page), texts[0]);
        await page.keyboard.press("ArrowDown");
        assert.equal(await focused(page), texts[1]);
        await page.keyboard.press("End");
        assert.equal(await focused(page), texts.at(-1));
        await page.keyboard.press("Home");
        assert.equal(await focused(page), texts[0]);
        await page.keyboard.press("Enter");
        assert.equal(await page.isVisible("#photo"), false);
        assert.equal(await page.locator("#page-R2 .line").textContent(), "  4.70 kohm +/- 5%");
        assert.equal(await page.evaluate(() => document.activeElement.closest("[role=tabpanel]")?.id), "page-R2");

        // Escape closes it again and gives the focus back.
        await page.focus("#photo-open");
        await chooseWith(page, () => page.keyboard.press("Enter"), "four.png", photo);
        assert.equal(await focused(page), texts[0]);
        await page.keyboard.press("Escape");
        assert.equal(await page.isVisible("#photo"), false);
        assert.equal(await focused(page), "photo-open");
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
            await page.touchscreen.tap(box.x + (x * box.width) / 640, box.y + (y * box.height) / 400);
        };
        await tapAt(460 - 75, 300);
        assert.equal(await page.textContent("#photo-status"), "One end marked: click the other end of the body.");
        await tapAt(460 + 75, 300);
        assert.match(await page.textContent("#photo-status"), /^Read between the two marked ends/);
        const texts = await readings(page);
        assert.ok(texts[0]?.startsWith("R3: brown, black, black, red, brown = 10.00 kohm +/- 1%; "), texts.join("\n"));
        await context.close();
    });

    // Where the browser has no ImageDecoder, createImageBitmap decodes it.
    for (const [decoder, hidden] of Decoders)
        test(`a 12-megapixel phone photo held upright is shown upright and read (${decoder})`, async () => {
            const {context, page, errors} = await openDecoding(hidden);
            // Stored lying, 4032 x 3024, as a phone's sensor takes it; its
            // tag turns it to stand.
            const scale = 4032 / 640;
            const part = {...fourBands, x: fourBands.x * scale, y: fourBands.y * scale, length: fourBands.length * scale};
            const stored = await drawPhoto(page, [part], {width: 4032, height: 3024, type: "image/jpeg", noise: 6});
            await choosePhoto(page, "IMG_0001.jpg", turnedJpeg(stored, 6), "image/jpeg");
            const [width, height] = await page.$eval("#photo-view", (view) => [view.width, view.height]);
            assert.ok(height > width, `${width} x ${height}`);
            assert.equal(Math.round((height / width) * 100), Math.round((4032 / 3024) * 100));
            const texts = await readings(page);
            assert.ok(texts[0]?.startsWith(bestFour), texts.join("\n"));
            assert.deepEqual(errors, []);
            await context.close();
        });

    // A white picture with a clear hole the shape of a body: the hole is
    // plain ground, shown and read alike, no part.
    test("a PNG's clear area lies on white: no part is found in it", async () => {
        const {context, page, errors} = await open(site, "");
        const base64 = await page.evaluate(async () => {
            const canvas = new OffscreenCanvas(640, 400);
            const context = canvas.getContext("2d");
            context.fillStyle = "#ffffff";
            context.fillRect(0, 0, 640, 400);
            context.clearRect(200, 160, 240, 80);
            const bytes = new Uint8Array(await (await canvas.convertToBlob({type: "image/png"})).arrayBuffer());
            return btoa(String.fromCharCode(...bytes));
        });
        await choosePhoto(page, "clear.png", Buffer.from(base64, "base64"));
        assert.equal(await page.textContent("#photo-status"), "No part found on the photo: click the two ends of its body.");
        const middle = await page.$eval("#photo-view", (view) => [...view.getContext("2d").getImageData(view.width / 2, view.height / 2, 1, 1).data]);
        assert.deepEqual(middle, [255, 255, 255, 255]);
        assert.deepEqual(errors, []);
        await context.close();
    });

    for (const [decoder, hidden] of Decoders)
        test(`a PNG turned by its eXIf chunk is shown upright (${decoder})`, async () => {
            const {context, page, errors} = await openDecoding(hidden);
            const stored = await drawPhoto(page, [fourBands]);
            await choosePhoto(page, "turned.png", turnedPng(stored, 6));
            const [width, height] = await page.$eval("#photo-view", (view) => [view.width, view.height]);
            assert.equal(Math.round((height / width) * 100), Math.round((640 / 400) * 100));
            const texts = await readings(page);
            assert.ok(texts[0]?.startsWith(bestFour), texts.join("\n"));
            assert.deepEqual(errors, []);
            await context.close();
        });

    test("a photo dropped on the page is read", async () => {
        const {context, page, errors} = await open(site, "#R4");
        const photo = await drawPhoto(page, [fourBands]);
        const accepted = await page.evaluate((base64) => {
            const bytes = Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
            const transfer = new DataTransfer();
            transfer.items.add(new File([bytes], "dropped.png", {type: "image/png"}));
            const target = document.querySelector("#page-R4 .picture");
            const event = (type) => new DragEvent(type, {dataTransfer: transfer, bubbles: true, cancelable: true});
            target.dispatchEvent(event("dragenter"));
            const taken = !target.dispatchEvent(event("dragover"));
            target.dispatchEvent(event("drop"));
            return taken;
        }, photo.toString("base64"));
        assert.equal(accepted, true);
        await page.waitForSelector("#photo[open]");
        assert.ok((await readings(page))[0]?.startsWith(bestFour));
        assert.deepEqual(errors, []);
        await context.close();
    });

    // A folder dropped comes as a file whose bytes cannot be read.
    test("a dropped folder is refused with its reason", async () => {
        const {context, page, errors} = await open(site, "#R4");
        await page.evaluate(() => {
            const slice = Blob.prototype.slice;
            Blob.prototype.slice = function (...range) {
                if (this.name !== "photos")
                    return slice.apply(this, range);
                return {arrayBuffer: () => Promise.reject(new DOMException("A folder", "NotReadableError"))};
            };
            const transfer = new DataTransfer();
            transfer.items.add(new File([new Uint8Array(4096)], "photos", {type: ""}));
            const event = (type) => new DragEvent(type, {dataTransfer: transfer, bubbles: true, cancelable: true});
            document.body.dispatchEvent(event("dragover"));
            document.body.dispatchEvent(event("drop"));
        });
        await page.waitForSelector("#photo[open]");
        assert.equal(await page.textContent("#photo-status"), "photos is not an image file this program can read.");
        assert.deepEqual(errors, []);
        await context.close();
    });

    test("with the printed-code dialog in front, a drop or Ctrl+O opens no photo over it", async () => {
        const {context, page, errors} = await open(site, "#R2");
        const photo = await drawPhoto(page, [fourBands]);
        await page.click("#printed-open");
        await page.waitForSelector("#printed[open]");
        const taken = await page.evaluate((base64) => {
            const bytes = Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
            const transfer = new DataTransfer();
            transfer.items.add(new File([bytes], "dropped.png", {type: "image/png"}));
            const drop = new DragEvent("drop", {dataTransfer: transfer, bubbles: true, cancelable: true});
            return !document.getElementById("printed-code").dispatchEvent(drop);
        }, photo.toString("base64"));
        // Taken, so the browser does not leave the page for the file.
        assert.equal(taken, true);
        let chooserOpened = false;
        page.on("filechooser", () => (chooserOpened = true));
        await page.keyboard.press("Control+O");
        await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));
        assert.equal(chooserOpened, false);
        assert.equal(await page.isVisible("#photo"), false);
        assert.equal(await page.isVisible("#printed"), true);
        assert.deepEqual(errors, []);
        await context.close();
    });

    test("an image pasted with Ctrl+V is read; a find field keeps a paste with text", async () => {
        const {context, page, errors} = await open(site, "#R2");
        await context.grantPermissions(["clipboard-read", "clipboard-write"]);
        const photo = await drawPhoto(page, [fourBands]);
        const copy = (bytes, text) =>
            page.evaluate(
                async ({base64, text}) => {
                    const bytes = Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
                    const items = {"image/png": new Blob([bytes], {type: "image/png"})};
                    if (text)
                        items["text/plain"] = new Blob([text], {type: "text/plain"});
                    await navigator.clipboard.write([new ClipboardItem(items)]);
                },
                {base64: bytes.toString("base64"), text},
            );
        await copy(photo, "4k7");
        await page.focus("#find-field");
        await page.keyboard.press("Control+V");
        assert.equal(await page.inputValue("#find-field"), "4k7");
        assert.equal(await page.isVisible("#photo"), false);

        await copy(photo);
        await page.focus("#page-R2 select");
        await page.keyboard.press("Control+V");
        await page.waitForSelector("#photo[open]");
        assert.ok((await readings(page))[0]?.startsWith(bestFour));
        // A second paste with the dialog open reads the new image.
        await copy(await drawPhoto(page, []));
        await page.keyboard.press("Control+V");
        await page.waitForFunction(() => document.getElementById("photo-readings").children.length === 0);
        assert.equal(await page.textContent("#photo-status"), "No part found on the photo: click the two ends of its body.");
        assert.deepEqual(errors, []);
        await context.close();
    });

    // Each refused with its reason, after a photo was read: the photo, its
    // readings and the page stay as they were.
    const refusals = [
        ["huge.png", pngHeader(8000, 6251), "huge.png has 8000 × 6251 pixels: photos of up to 50 megapixels are read."],
        ["huge.jpg", jpegHeader(12000, 4167), "huge.jpg has 12000 × 4167 pixels: photos of up to 50 megapixels are read."],
        // 50 megapixels are not too many: this header is decoded, and has no pixels.
        ["just.png", pngHeader(10000, 5000), "just.png cannot be decoded: the file may be damaged or cut short."],
        ["cut.jpg", "cut", "cut.jpg cannot be decoded: the file may be damaged or cut short."],
        ["header.jpg", jpegHeader(800, 600).slice(0, 30), "header.jpg cannot be decoded: the file may be damaged or cut short."],
        ["notes.png", [...Buffer.from("472 ohm\n")], "notes.png is not an image file this program can read."],
        ["empty.jpg", [], "empty.jpg is not an image file this program can read."],
        ["dot.png", "dot", "dot.png has 1 × 1 pixels: too few to find a part on."],
    ];

    test("a file too large, cut short, too small or no image says why and changes nothing", async () => {
        const {context, page, errors} = await open(site, "#R2");
        const photo = await drawPhoto(page, [fourBands], {type: "image/jpeg"});
        const made = {
            cut: photo.subarray(0, Math.round(photo.length * 0.6)),
            dot: await drawPhoto(page, [], {width: 1, height: 1}),
        };
        await choosePhoto(page, "four.jpg", photo, "image/jpeg");
        const shown = async () => ({
            readings: await readings(page),
            view: await page.$eval("#photo-view", (view) => view.toDataURL()),
            line: await page.locator("#page-R2 .line").textContent(),
        });
        const before = await shown();
        for (const [name, bytes, message] of refusals) {
            await page.setInputFiles("#photo-file", {name, mimeType: "image/jpeg", buffer: Buffer.from(typeof bytes === "string" ? made[bytes] : bytes)});
            await page.waitForFunction((message) => document.getElementById("photo-status").textContent === message, message);
            assert.deepEqual(await shown(), before, name);
        }
        assert.deepEqual(errors, []);
        await context.close();
    });

    test("in Hungarian, from the page's catalogue", async () => {
        const {context, page} = await open(site, "#R2", {locale: "hu-HU"});
        await choosePhoto(page, "nagy.png", pngHeader(8000, 7000));
        assert.equal(await page.textContent("#photo-title"), "Olvasás fényképről");
        assert.equal(
            await page.textContent("#photo-status"),
            "A(z) nagy.png mérete 8000 × 7000 képpont: legfeljebb 50 megapixeles fényképek olvashatók.",
        );
        await context.close();
    });
});
