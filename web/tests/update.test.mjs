// A new version of the site on a plain static server, one that lets the
// browser keep files (Last-Modified, no Cache-Control): the open page keeps
// its version and says a new one is ready; a reload takes the new code and
// the new catalogue together, also offline.
import assert from "node:assert/strict";
import {createHash} from "node:crypto";
import {cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync} from "node:fs";
import {createServer} from "node:http";
import {tmpdir} from "node:os";
import {extname, join} from "node:path";
import {after, before, test} from "node:test";

import {chromium} from "./browser.mjs";

const types = {
    ".html": "text/html",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".css": "text/css",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".webmanifest": "application/manifest+json",
};

// What many hosts do: the file, its date, a 304 when it is not newer.
function plainServer(root) {
    const server = createServer((request, response) => {
        let path = join(root, decodeURIComponent(new URL(request.url, "http://host").pathname));
        if (statSync(path, {throwIfNoEntry: false})?.isDirectory())
            path = join(path, "index.html");
        const found = statSync(path, {throwIfNoEntry: false});
        if (!found) {
            response.writeHead(404).end();
            return;
        }
        const modified = new Date(Math.floor(found.mtimeMs / 1000) * 1000);
        const since = Date.parse(request.headers["if-modified-since"] ?? "");
        if (!Number.isNaN(since) && modified.getTime() <= since) {
            response.writeHead(304).end();
            return;
        }
        response.writeHead(200, {
            "content-type": types[extname(path)] ?? "application/octet-stream",
            "last-modified": modified.toUTCString(),
        });
        response.end(readFileSync(path));
    });
    return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function files(folder) {
    return readdirSync(folder).flatMap((name) => {
        const path = join(folder, name);
        return statSync(path).isDirectory() ? files(path) : [path];
    });
}

const dated = (folder, date) => files(folder).forEach((path) => utimesSync(path, date, date));
const digest = (bytes) => createHash("sha256").update(bytes).digest("hex");

let root;
let server;
let browser;
before(async () => {
    root = mkdtempSync(join(tmpdir(), "tavrix-update-"));
    cpSync(process.env.TAVRIX_SITE, root, {recursive: true});
    // A month old: a browser keeps such files for days by its own rule.
    dated(root, new Date(Date.now() - 30 * 86400e3));
    server = await plainServer(root);
    browser = await chromium.launch({executablePath: process.env.TAVRIX_CHROMIUM ?? "/usr/bin/chromium"});
});
after(async () => {
    await browser.close();
    server.close();
    rmSync(root, {recursive: true});
});

// The second version: code that marks itself, a catalogue with another
// word, and the worker listing both.
function publishSecondVersion() {
    const edit = (file, change) => {
        const path = join(root, file);
        const before = readFileSync(path);
        const after = change(before);
        writeFileSync(path, after);
        return [digest(before), digest(after)];
    };
    const code = edit("app.js", (bytes) =>
        Buffer.concat([bytes, Buffer.from('\ndocument.documentElement.dataset.version = "2";\n')]),
    );
    const catalogue = edit("message/dor_hu.mo", (bytes) =>
        Buffer.from(bytes.toString("latin1").replaceAll(Buffer.from("Sávok").toString("latin1"),
                                                         Buffer.from("SÁVOK").toString("latin1")), "latin1"),
    );
    assert.notEqual(catalogue[0], catalogue[1]);
    edit("sw.js", (bytes) =>
        Buffer.from(
            bytes
                .toString()
                .replace(/"tavrix-[0-9a-f]+"/, '"tavrix-second"')
                .replace(code[0], code[1])
                .replace(catalogue[0], catalogue[1]),
        ),
    );
    for (const file of ["app.js", "message/dor_hu.mo", "sw.js"])
        utimesSync(join(root, file), new Date(), new Date());
}

const heading = (page) => page.textContent("#page-R2 .section h3");
const version = (page) => page.evaluate(() => document.documentElement.dataset.version ?? "1");

test("an update waits for a reload, then code and catalogue are new together, also offline", async () => {
    const context = await browser.newContext({locale: "hu-HU"});
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    const address = `http://127.0.0.1:${server.address().port}/#R2`;
    await page.goto(address);
    await page.waitForSelector("body.ready");
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    assert.equal(await heading(page), "Sávok");

    publishSecondVersion();
    await page.reload();
    await page.waitForSelector("body.ready");
    // The page in front is still the first version, and says so.
    await page.waitForSelector("#update:not([hidden])");
    assert.equal(await version(page), "1");
    assert.equal(await heading(page), "Sávok");
    assert.equal((await page.textContent("#update p")).trim(), "Elkészült a Tavrix új változata.");
    // What waits holds the second version's files, not the browser's old copies.
    const waiting = await page.evaluate(async () => {
        const cache = await caches.open("tavrix-second");
        const code = await (await cache.match("app.js")).text();
        const catalogue = new Uint8Array(await (await cache.match("message/dor_hu.mo")).arrayBuffer());
        return {code: code.includes('dataset.version = "2"'), catalogue: new TextDecoder().decode(catalogue).includes("SÁVOK")};
    });
    assert.deepEqual(waiting, {code: true, catalogue: true});

    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.version === "2");
    await page.waitForSelector("body.ready");
    assert.equal(await heading(page), "SÁVOK");
    assert.equal(await page.isVisible("#update"), false);

    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector("body.ready");
    assert.equal(await version(page), "2");
    assert.equal(await heading(page), "SÁVOK");
    assert.deepEqual(errors, []);
    await context.close();
});

test("the notice's Reload takes the new version at once", async () => {
    // The first test left the second version; a third one now.
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/#R2`);
    await page.waitForSelector("body.ready");
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const path = join(root, "app.js");
    const before = readFileSync(path);
    const after = Buffer.from(before.toString().replace('dataset.version = "2"', 'dataset.version = "3"'));
    writeFileSync(path, after);
    const worker = join(root, "sw.js");
    writeFileSync(worker, readFileSync(worker, "utf8").replace('"tavrix-second"', '"tavrix-third"').replace(digest(before), digest(after)));
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await page.waitForSelector("#update:not([hidden])");
    assert.equal(await version(page), "2");
    await page.click("#update button");
    await page.waitForFunction(() => document.documentElement.dataset.version === "3");
    await context.close();
});
