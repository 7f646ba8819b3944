// The site's server under requests a browser never sends: it answers each
// and goes on serving; nothing outside the site ever leaves it.
import assert from "node:assert/strict";
import {mkdirSync, mkdtempSync, rmSync, writeFileSync} from "node:fs";
import {request} from "node:http";
import {connect} from "node:net";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {gzipSync} from "node:zlib";
import {after, before, test} from "node:test";

import {serve} from "../serve.mjs";

// A site of two files, beside a secret the server must never give away.
const folder = mkdtempSync(join(tmpdir(), "tavrix-serve-"));
const root = join(folder, "site");
mkdirSync(root);
writeFileSync(join(folder, "secret.txt"), "secret\n");
writeFileSync(join(root, "index.html"), "<!doctype html><title>t</title>\n");
writeFileSync(join(root, "app.js"), "export const answer = 42;\n");
writeFileSync(join(root, "app.js.gz"), gzipSync("export const answer = 42;\n"));

let server;
let port;
before(async () => {
    server = await serve(`${root}/`);
    port = server.address().port;
});
after(() => {
    server.closeAllConnections();
    server.close();
    rmSync(folder, {recursive: true});
});

// The raw path as sent, never normalised on the way.
function get(path, headers = {}, method = "GET") {
    return new Promise((resolve, reject) => {
        const sent = request({host: "127.0.0.1", port, path, method, headers}, (response) => {
            const chunks = [];
            response.on("data", (chunk) => chunks.push(chunk));
            response.on("end", () =>
                resolve({status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks)}),
            );
        });
        sent.on("error", reject);
        sent.end();
    });
}

test("a bad percent-encoding is a bad request, and the server goes on", async () => {
    for (const path of ["/%", "/%zz", "/app.js%", "/%C0%AF", "/%00", "/index.html%00.js"])
        assert.equal((await get(path)).status, 400, path);
    const page = await get("/");
    assert.equal(page.status, 200);
    assert.match(page.body.toString(), /<title>t<\/title>/);
});

test("no path leads out of the site", async () => {
    for (const path of [
        "/../secret.txt",
        "/..%2fsecret.txt",
        "/%2e%2e/secret.txt",
        "/%2E%2E%2Fsecret.txt",
        "/..%5csecret.txt",
        "//../secret.txt",
        "/app.js/../../secret.txt",
    ]) {
        const answer = await get(path);
        assert.ok([400, 403, 404].includes(answer.status), `${path}: ${answer.status}`);
        assert.doesNotMatch(answer.body.toString(), /secret/, path);
    }
});

test("a request that is no HTTP is answered 400 on its own connection", async () => {
    const reply = await new Promise((resolve, reject) => {
        const socket = connect(port, "127.0.0.1", () => socket.write("NONSENSE\r\n\r\n"));
        let text = "";
        socket.on("data", (chunk) => (text += chunk));
        socket.on("end", () => resolve(text));
        socket.on("error", reject);
    });
    assert.match(reply, /^HTTP\/1\.1 400 /);
    assert.equal((await get("/app.js")).status, 200);
});

test("only GET and HEAD are served", async () => {
    const posted = await get("/app.js", {}, "POST");
    assert.equal(posted.status, 405);
    assert.equal(posted.headers.allow, "GET, HEAD");
    const head = await get("/app.js", {}, "HEAD");
    assert.equal(head.status, 200);
    assert.equal(head.body.length, 0);
});

test("the gzipped file where it is accepted, and a revalidation with no body", async () => {
    const plain = await get("/app.js", {"accept-encoding": "identity"});
    assert.equal(plain.headers["content-encoding"], undefined);
    assert.equal(plain.body.toString(), "export const answer = 42;\n");
    const packed = await get("/app.js", {"accept-encoding": "br;q=0, gzip"});
    assert.equal(packed.headers["content-encoding"], "gzip");
    assert.equal(packed.headers.vary, "accept-encoding");
    assert.deepEqual(packed.body, gzipSync("export const answer = 42;\n"));
    assert.notEqual(packed.headers.etag, plain.headers.etag);
    const again = await get("/app.js", {"accept-encoding": "gzip", "if-none-match": packed.headers.etag});
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
    // No .br beside index.html: br alone is refused, the file goes as it is.
    const page = await get("/", {"accept-encoding": "br"});
    assert.equal(page.headers["content-encoding"], undefined);
});
