// A static server for the site on the loopback address: what tools/serve-web
// runs and what the page's tests and bench load the page from.
import {createReadStream} from "node:fs";
import {stat} from "node:fs/promises";
import {createServer} from "node:http";
import {extname, join, normalize, sep} from "node:path";
import {fileURLToPath} from "node:url";

const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".webmanifest": "application/manifest+json",
    ".mo": "application/octet-stream",
};

// Serves root on host:port (0 for any free port); resolves to the server
// once it listens.
export function serve(root, port = 0, host = "127.0.0.1") {
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, "http://host").pathname);
        let file = normalize(join(root, path));
        if (file !== root && !file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            if ((await stat(file)).isDirectory())
                file = join(file, "index.html");
            await stat(file);
        } catch {
            response.writeHead(404, {"content-type": "text/plain"}).end("not found\n");
            return;
        }
        response.writeHead(200, {
            "content-type": types[extname(file)] ?? "application/octet-stream",
            "cache-control": "no-cache",
        });
        createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

export const addressOf = (server) => `http://127.0.0.1:${server.address().port}/`;

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [root, port = "8000"] = process.argv.slice(2);
    const server = await serve(normalize(root), Number(port));
    console.log(`Tavrix is served at ${addressOf(server)} (Ctrl+C ends it)`);
}
