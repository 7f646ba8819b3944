// A 12-megapixel phone photo read in the page, from its choice to its
// readings shown, beside the same browser decoding the same file in full,
// through createImageBitmap's resize and at 1/8, in the same page, taking
// turns; on the desktop and with the processor slowed 4x as a slow
// phone's.
//   TAVRIX_SITE=... TAVRIX_NODE_MODULES=... node bench/web/photo.mjs [RUNS]
import {open, start} from "../../web/tests/browser.mjs";
import {drawPhoto, fourBands} from "../../web/tests/photos.mjs";

const runs = Number(process.argv[2] ?? 20);
const site = await start();

// 4032 x 3024 as a phone stores it, the part as large in it as in the
// tests' photos, with a sensor's noise: a JPEG about as large as a phone's.
const [width, height] = [4032, 3024];
const scale = width / 640;
const part = {...fourBands, x: fourBands.x * scale, y: fourBands.y * scale, length: fourBands.length * scale};

async function measure(slowdown) {
    const {context, page} = await open(site, "#R1");
    const photo = await drawPhoto(page, [part], {width, height, type: "image/jpeg", noise: 10});
    await page.evaluate((base64) => {
        const bytes = Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
        window.benchPhoto = new File([bytes], "IMG_0001.jpg", {type: "image/jpeg"});
    }, photo.toString("base64"));
    if (slowdown > 1) {
        const session = await context.newCDPSession(page);
        await session.send("Emulation.setCPUThrottlingRate", {rate: slowdown});
    }
    const ways = {
        // The baseline: what any page that shows the photo pays.
        full: () =>
            page.evaluate(async () => {
                const started = performance.now();
                const bitmap = await createImageBitmap(window.benchPhoto);
                bitmap.close();
                return performance.now() - started;
            }),
        // What the page asks for where there is no ImageDecoder.
        resized: () =>
            page.evaluate(async () => {
                const started = performance.now();
                const bitmap = await createImageBitmap(window.benchPhoto, {
                    resizeWidth: 504,
                    resizeHeight: 378,
                    resizeQuality: "high",
                });
                bitmap.close();
                return performance.now() - started;
            }),
        eighth: () =>
            page.evaluate(async () => {
                const started = performance.now();
                const decoder = new ImageDecoder({
                    data: window.benchPhoto.stream(),
                    type: "image/jpeg",
                    desiredWidth: 504,
                    desiredHeight: 378,
                });
                const {image} = await decoder.decode();
                image.close();
                decoder.close();
                return performance.now() - started;
            }),
        // Chosen as the file chooser gives it, to the readings in the dialog.
        tavrix: async () => {
            await page.evaluate(() => {
                performance.clearMeasures("tavrix-photo");
                const input = document.getElementById("photo-file");
                const transfer = new DataTransfer();
                transfer.items.add(window.benchPhoto);
                input.files = transfer.files;
                input.dispatchEvent(new Event("change", {bubbles: true}));
            });
            await page.waitForFunction(() => performance.getEntriesByName("tavrix-photo").length > 0);
            const [duration, best] = await page.evaluate(() => [
                performance.getEntriesByName("tavrix-photo")[0].duration,
                document.querySelector("#photo-readings button")?.textContent,
            ]);
            if (!best?.startsWith("R2: yellow, viola, red, gold = 4.70 kohm"))
                throw new Error(`the photo was misread: ${best}`);
            await page.keyboard.press("Escape");
            return duration;
        },
    };
    const times = {full: [], resized: [], eighth: [], tavrix: []};
    for (let run = -2; run < runs; ++run)
        for (const [name, way] of Object.entries(ways)) {
            const time = await way();
            if (run >= 0)
                times[name].push(time);
        }
    await context.close();
    return {times, bytes: photo.length};
}

const results = {desktop: await measure(1), phone: await measure(4)};
await site.close();

const sorted = (values) => [...values].sort((x, y) => x - y);
const median = (values) => sorted(values)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`;

console.log(`### A 12-megapixel photo read in the page (median of ${runs}, taking turns)\n`);
console.log(
    `A ${width} x ${height} JPEG of ${(results.desktop.bytes / 1e6).toFixed(2)} MB, quality 0.92, made in the page ` +
        "(a part on paper with a sensor's noise); the phone is the desktop with its processor slowed 4x " +
        "(Chromium's emulation).\n",
);
console.log(
    "| screen | the browser decoding it in full | createImageBitmap resized to 504 x 378 | ImageDecoder at 1/8 | Tavrix: chosen to readings shown | Tavrix / full decoding |",
);
console.log("| --- | --- | --- | --- | --- | --- |");
for (const [name, {times}] of Object.entries(results)) {
    const range = (values) => `${ms(median(values))} (${sorted(values)[0].toFixed(1)} - ${sorted(values).at(-1).toFixed(1)})`;
    console.log(`| ${name} | ${range(times.full)} | ${range(times.resized)} | ${range(times.eighth)} | ${range(times.tavrix)} | ${(median(times.tavrix) / median(times.full)).toFixed(2)} |`);
}
