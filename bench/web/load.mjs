// The web page's load time and size: each visit a fresh browser context (a
// first visit, nothing cached), the Tavrix page and a blank page taking
// turns on one loopback server, and the site's files gzipped.
//   TAVRIX_SITE=... TAVRIX_NODE_MODULES=... node bench/web/load.mjs [RUNS]
import {mkdtempSync, readdirSync, readFileSync, rmSync, statSync, symlinkSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join, relative} from "node:path";
import {gzipSync} from "node:zlib";

import {addressOf, serve} from "../../web/serve.mjs";
import {chromium} from "../../web/tests/browser.mjs";

const runs = Number(process.argv[2] ?? 20);
const site = process.env.TAVRIX_SITE;
const root = mkdtempSync(join(tmpdir(), "tavrix-web-bench-"));
symlinkSync(site, join(root, "site"));
writeFileSync(join(root, "blank.html"), '<!doctype html><html lang="en"><title>blank</title><p>blank</p></html>\n');

const server = await serve(root);
const browser = await chromium.launch({executablePath: process.env.TAVRIX_CHROMIUM ?? "/usr/bin/chromium"});

// First contentful paint, the page's own interactive mark and the load event, in ms
// from the start of navigation.
async function visit(path, ready) {
    const context = await browser.newContext({viewport: {width: 360, height: 640}, serviceWorkers: "block"});
    const page = await context.newPage();
    await page.goto(addressOf(server) + path);
    if (ready)
        await page.waitForSelector(ready);
    await page.waitForLoadState("load");
    // The first paint may come just after the load event.
    await page.waitForFunction(() => performance.getEntriesByName("first-contentful-paint").length > 0);
    const times = await page.evaluate(() => ({
        paint: performance.getEntriesByName("first-contentful-paint")[0]?.startTime,
        interactive: performance.getEntriesByName("tavrix-interactive")[0]?.startTime,
        load: performance.getEntriesByType("navigation")[0].loadEventEnd,
    }));
    await context.close();
    return times;
}

const tavrix = [];
const blank = [];
for (let run = -2; run < runs; ++run) {
    const a = await visit("site/#R2", "body.ready");
    const b = await visit("blank.html");
    if (run >= 0) {
        tavrix.push(a);
        blank.push(b);
    }
}
await browser.close();
server.close();
rmSync(root, {recursive: true});

const median = (values) => {
    const sorted = values.filter((value) => value !== undefined).sort((x, y) => x - y);
    return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
};
const ms = (value) => (Number.isNaN(value) ? "-" : `${value.toFixed(1)} ms`);
const of = (list, key) => median(list.map((times) => times[key]));

console.log(`### Load in headless Chromium (median of ${runs} first visits, 360 x 640)\n`);
console.log("| page | first contentful paint | interactive (page's own mark) | load event |");
console.log("| --- | --- | --- | --- |");
console.log(`| blank page | ${ms(of(blank, "paint"))} | - | ${ms(of(blank, "load"))} |`);
console.log(`| Tavrix | ${ms(of(tavrix, "paint"))} | ${ms(of(tavrix, "interactive"))} | ${ms(of(tavrix, "load"))} |`);
const ratio = of(tavrix, "interactive") / of(blank, "paint");
console.log(`\nTavrix interactive / blank page's first paint: ${ratio.toFixed(2)} x\n`);

function files(folder) {
    return readdirSync(folder).flatMap((name) => {
        const path = join(folder, name);
        return statSync(path).isDirectory() ? files(path) : [path];
    });
}
console.log("### Size (gzip -9)\n");
console.log("| file | bytes | gzipped |");
console.log("| --- | --- | --- |");
let total = 0;
let gzipped = 0;
for (const path of files(site).sort()) {
    const bytes = readFileSync(path);
    const packed = gzipSync(bytes, {level: 9}).length;
    total += bytes.length;
    gzipped += packed;
    console.log(`| ${relative(site, path)} | ${bytes.length} | ${packed} |`);
}
console.log(`| **the whole site** | **${total}** | **${gzipped}** |`);
