// The web page's load time and what it transfers, beside a blank page's, on
// one loopback server: each first visit a fresh browser context (nothing
// cached), the Tavrix page and a blank page taking turns, on a desktop and
// on an emulated slow phone; then a repeat visit of the kept site.
//   TAVRIX_SITE=... TAVRIX_NODE_MODULES=... node bench/web/load.mjs [RUNS]
import {mkdtempSync, readdirSync, rmSync, statSync, symlinkSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join, relative} from "node:path";

import {addressOf, serve} from "../../web/serve.mjs";
import {chromium} from "../../web/tests/browser.mjs";

const runs = Number(process.argv[2] ?? 20);
const site = process.env.TAVRIX_SITE;
const root = mkdtempSync(join(tmpdir(), "tavrix-web-bench-"));
symlinkSync(site, join(root, "site"));
writeFileSync(join(root, "blank.html"), '<!doctype html><html lang="en"><title>blank</title><p>blank</p></html>\n');

// Every byte the server sends, headers included: what a visit transfers.
const server = await serve(root);
let sent = 0;
const open = new Set();
server.on("connection", (socket) => {
    open.add(socket);
    socket.on("close", () => {
        sent += socket.bytesWritten;
        open.delete(socket);
    });
});
const sentSoFar = () => sent + [...open].reduce((total, socket) => total + socket.bytesWritten, 0);

const browser = await chromium.launch({executablePath: process.env.TAVRIX_CHROMIUM ?? "/usr/bin/chromium"});

// A phone on a slow line: 4x slower processor, 1.6 Mbit/s down, 750 kbit/s
// up, 150 ms round trips.
async function slowPhone(page) {
    const session = await page.context().newCDPSession(page);
    await session.send("Emulation.setCPUThrottlingRate", {rate: 4});
    await session.send("Network.enable");
    await session.send("Network.emulateNetworkConditions", {
        offline: false,
        latency: 150,
        downloadThroughput: (1.6e6 / 8) * 0.9,
        uploadThroughput: (750e3 / 8) * 0.9,
    });
}

const timesOf = (page) =>
    page.evaluate(() => ({
        paint: performance.getEntriesByName("first-contentful-paint")[0]?.startTime,
        interactive: performance.getEntriesByName("tavrix-interactive")[0]?.startTime,
    }));

// A first visit, and for Tavrix what it and its service worker transfer
// until the site is kept, then a repeat visit.
async function visit(path, {phone = false, tavrix = false} = {}) {
    const context = await browser.newContext({viewport: {width: 360, height: 640}});
    const page = await context.newPage();
    if (phone)
        await slowPhone(page);
    const before = sentSoFar();
    await page.goto(addressOf(server) + path);
    if (tavrix)
        await page.waitForSelector("body.ready");
    await page.waitForFunction(() => performance.getEntriesByName("first-contentful-paint").length > 0);
    const times = await timesOf(page);
    if (tavrix) {
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        times.first = sentSoFar() - before;
        const again = sentSoFar();
        const repeat = await context.newPage();
        if (phone)
            await slowPhone(repeat);
        await repeat.goto(addressOf(server) + path);
        await repeat.waitForSelector("body.ready");
        times.repeatInteractive = (await timesOf(repeat)).interactive;
        // The browser's check for a new worker may come just after.
        await repeat.waitForTimeout(200);
        times.repeat = sentSoFar() - again;
    } else {
        times.first = sentSoFar() - before;
    }
    await context.close();
    return times;
}

const results = {desktop: {tavrix: [], blank: []}, phone: {tavrix: [], blank: []}};
for (let run = -2; run < runs; ++run)
    for (const [name, phone] of [["desktop", false], ["phone", true]]) {
        const a = await visit("site/#R2", {phone, tavrix: true});
        const b = await visit("blank.html", {phone});
        if (run >= 0) {
            results[name].tavrix.push(a);
            results[name].blank.push(b);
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
const kb = (value) => `${(value / 1000).toFixed(1)} KB`;
const of = (list, key) => median(list.map((times) => times[key]));

console.log(`### Load in headless Chromium (median of ${runs} first visits, 360 x 640)\n`);
console.log("The phone: 4x CPU slowdown, 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trips (Chromium's emulation).\n");
console.log("| screen | page | first contentful paint | interactive (page's own mark) | repeat visit interactive |");
console.log("| --- | --- | --- | --- | --- |");
for (const name of ["desktop", "phone"]) {
    const {tavrix, blank} = results[name];
    console.log(`| ${name} | blank page | ${ms(of(blank, "paint"))} | - | - |`);
    console.log(`| ${name} | Tavrix | ${ms(of(tavrix, "paint"))} | ${ms(of(tavrix, "interactive"))} | ${ms(of(tavrix, "repeatInteractive"))} |`);
}
console.log("\n### Transferred (bytes the server sent, headers included, compressed as tools/serve-web sends)\n");
console.log("| visit | Tavrix | blank page |");
console.log("| --- | --- | --- |");
console.log(`| first visit (Tavrix: until its service worker keeps the site) | ${kb(of(results.desktop.tavrix, "first"))} | ${kb(of(results.desktop.blank, "first"))} |`);
console.log(`| repeat visit | ${kb(of(results.desktop.tavrix, "repeat"))} | - |`);

function files(folder) {
    return readdirSync(folder).flatMap((name) => {
        const path = join(folder, name);
        return statSync(path).isDirectory() ? files(path) : [path];
    });
}
console.log("\n### Size (as built, and the .br beside each)\n");
console.log("| file | bytes | brotli |");
console.log("| --- | --- | --- |");
let total = 0;
let packed = 0;
for (const path of files(site).filter((path) => !/\.(gz|br)$/.test(path)).sort()) {
    const bytes = statSync(path).size;
    const br = statSync(`${path}.br`, {throwIfNoEntry: false})?.size ?? bytes;
    total += bytes;
    packed += br;
    console.log(`| ${relative(site, path)} | ${bytes} | ${br} |`);
}
console.log(`| **the whole site** | **${total}** | **${packed}** |`);
