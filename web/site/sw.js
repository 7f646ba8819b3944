// Keeps every file of the site, so that a second visit needs no network;
// the cache name changes with the files' contents.
const cacheName = "@CACHE@";
const files = [@FILES@];

self.addEventListener("install", (event) => {
    event.waitUntil(
        caches
            .open(cacheName)
            .then((cache) => cache.addAll(files))
            .then(() => self.skipWaiting()),
    );
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) =>
                Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))),
            )
            .then(() => self.clients.claim()),
    );
});

// The cached file when there is one, the network otherwise.
self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET")
        return;
    event.respondWith(
        caches
            .open(cacheName)
            .then((cache) => cache.match(event.request, {ignoreSearch: true}))
            .then((cached) => cached || fetch(event.request)),
    );
});
