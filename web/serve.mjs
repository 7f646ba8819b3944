// A static server for the site on the loopback address: what tools/serve-web
// runs and what the page's tests and bench load the page from. A file's .br
// or .gz beside it goes out instead when the request accepts that encoding.
import {createReadStream} from "node:fs";
import {stat} from "node:fs/promises";
import {createServer} from "node:http";
import {extname, join, normalize, resolve, sep} from "node:path";
import {fileURLToPath} from "node:url";

const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
    ".mo": "application/octet-stream",
};

// The encodings a request accepts, by the names of the files that hold them.
const encodings = [
    ["br", ".br"],
    ["gzip", ".gz"],
];

function accepts(request, encoding) {
    const header = String(request.headers["accept-encoding"] ?? "");
    return header.split(",").some((entry) => {
        const [name, ...parameters] = entry.trim().split(";");
        const refused = parameters.some((parameter) => /^\s*q=0(\.0*)?\s*$/.test(parameter));
        return name.trim().toLowerCase() === encoding && !refused;
    });
}

const fileOrNull = (path) => stat(path).then((found) => (found.isFile() ? found : null), () => null);

// The file a request's path names under root, or why there is none: a path
// that is no valid percent-encoding, holds a NUL or leads out of root is
// refused, and the server goes on.
function fileOf(root, url) {
    let path;
    try {
        path = decodeURIComponent(new URL(url, "http://host").pathname);
    } catch {
        return {status: 400};
    }
    if (path.includes("\0"))
        return {status: 400};
    const file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep))
        return {status: 403};
    return {file};
}

function refuse(response, status) {
    const reasons = {400: "bad request", 403: "forbidden", 404: "not found", 405: "method not allowed"};
    response.writeHead(status, {"content-type": "text/plain; charset=utf-8"}).end(`${reasons[status]}\n`);
}

async function answer(root, request, response) {
    if (request.method !== "GET" && request.method !== "HEAD") {
        response.setHeader("allow", "GET, HEAD");
        refuse(response, 405);
        return;
    }
    const named = fileOf(root, request.url);
    if (named.status) {
        refuse(response, named.status);
        return;
    }
    let file = named.file;
    let found = await stat(file).catch(() => null);
    if (found?.isDirectory()) {
        file = join(file, "index.html");
        found = await fileOrNull(file);
    } else if (found && !found.isFile()) {
        found = null;
    }
    if (!found) {
        refuse(response, 404);
        return;
    }
    const headers = {
        "content-type": types[extname(file)] ?? "application/octet-stream",
        "cache-control": "no-cache",
        "last-modified": found.mtime.toUTCString(),
        vary: "accept-encoding",
    };
    let sent = file;
    let size = found.size;
    for (const [encoding, suffix] of encodings) {
        if (!accepts(request, encoding))
            continue;
        const packed = await fileOrNull(file + suffix);
        if (packed && packed.mtimeMs >= found.mtimeMs) {
            sent = file + suffix;
            size = packed.size;
            headers["content-encoding"] = encoding;
            break;
        }
    }
    // One tag per file and encoding, so that a revalidation costs no body.
    headers.etag = `"${found.size.toString(36)}-${Math.floor(found.mtimeMs).toString(36)}-${headers["content-encoding"] ?? "identity"}"`;
    if (request.headers["if-none-match"] === headers.etag) {
        response.writeHead(304, headers).end();
        return;
    }
    headers["content-length"] = size;
    response.writeHead(200, headers);
    if (request.method === "HEAD") {
        response.end();
        return;
    }
    const stream = createReadStream(sent);
    stream.on("error", () => response.destroy());
    stream.pipe(response);
}

// Serves root on host:port (0 for any free port); resolves to the server
// once it listens.
export function serve(site, port = 0, host = "127.0.0.1") {
    const root = resolve(site);
    const server = createServer((request, response) => {
        answer(root, request, response).catch(() => {
            if (!response.headersSent)
                refuse(response, 400);
            else
                response.destroy();
        });
    });
    // A request that is no HTTP closes its own connection only.
    server.on("clientError", (error, socket) => {
        if (socket.writable)
            socket.end("HTTP/1.1 400 Bad Request\r\nconnection: close\r\n\r\n");
        else
            socket.destroy();
    });
    return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

export const addressOf = (server) => `http://127.0.0.1:${server.address().port}/`;

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [root, port = "8000"] = process.argv.slice(2);
    const server = await serve(root, Number(port));
    console.log(`Tavrix is served at ${addressOf(server)} (Ctrl+C ends it)`);
}
