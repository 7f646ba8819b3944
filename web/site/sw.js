// Keeps one version of the site, code and catalogues together, so that a
// second visit needs no network. The build writes each file's SHA-256: a
// new cache holds exactly the files of its build, whatever the HTTP cache
// or a host's cache kept. A new version waits until the page reloads (or
// its notice is taken) while no other window shows the old one.
const version = "@CACHE@";
const files = {
@FILES@
};

const hex = (bytes) => [...new Uint8Array(bytes)].map((byte) => byte.toString(16).padStart(2, "0")).join("");

// The file as the network has it now, when it is the one this version lists.
async function fetchChecked(path, digest, mode) {
    const response = await fetch(new Request(path, {cache: mode}));
    if (!response.ok)
        return null;
    const bytes = await response.clone().arrayBuffer();
    return hex(await crypto.subtle.digest("SHA-256", bytes)) === digest ? response : null;
}

// A revalidation first: a file the page has just fetched comes back as 304,
// no body; a copy that is still not this version's is fetched anew.
async function fill() {
    const cache = await caches.open(version);
    await Promise.all(
        Object.entries(files).map(async ([path, digest]) => {
            if (await cache.match(path, {ignoreVary: true}))
                return;
            const response = (await fetchChecked(path, digest, "no-cache")) ?? (await fetchChecked(path, digest, "reload"));
            if (!response)
                throw new Error(`${path} is not the file of ${version}`);
            await cache.put(path, response);
        }),
    );
}

self.addEventListener("install", (event) => {
    event.waitUntil(fill());
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) =>
                Promise.all(
                    names
                        .filter((name) => name.startsWith("tavrix-") && name !== version)
                        .map((name) => caches.delete(name)),
                ),
            )
            .then(() => self.clients.claim()),
    );
});

// "take-over" when the user takes the new version; "take-over-if-alone" when
// a page loads while this version waits: no other window keeps the old one.
self.addEventListener("message", (event) => {
    if (event.data === "take-over")
        event.waitUntil(self.skipWaiting());
    else if (event.data === "take-over-if-alone")
        event.waitUntil(
            self.clients
                .matchAll({type: "window", includeUncontrolled: true})
                .then((windows) => (windows.length <= 1 ? self.skipWaiting() : undefined)),
        );
});

// This version's file when it has it, the network otherwise; any address of
// the page itself is its index.html.
self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET")
        return;
    event.respondWith(
        caches.open(version).then(async (cache) => {
            const options = {ignoreSearch: true, ignoreVary: true};
            const page = event.request.mode === "navigate" && /\/(index\.html)?$/.test(new URL(event.request.url).pathname);
            const cached = await cache.match(page ? "./" : event.request, options);
            return cached ?? fetch(event.request);
        }),
    );
});
