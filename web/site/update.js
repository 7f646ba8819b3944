// The service worker that keeps the site offline, and a new version: it is
// fetched in the background and waits; the page in front keeps its own code
// and catalogues until it reloads, and says when a new version is ready.
const notice = document.getElementById("update");
// Set when this page asked the new version to take over: it then reloads.
let taking = false;

function offer(worker) {
    notice.hidden = false;
    notice.querySelector("button").onclick = () => {
        taking = true;
        worker.postMessage("take-over");
    };
}

export async function keepOffline() {
    if (!("serviceWorker" in navigator))
        return;
    const workers = navigator.serviceWorker;
    const controlled = workers.controller !== null;
    workers.addEventListener("controllerchange", () => {
        // The first visit's worker taking the page changes nothing shown.
        if (taking) {
            location.reload();
        } else if (controlled) {
            notice.hidden = false;
            notice.querySelector("button").onclick = () => location.reload();
        }
    });
    const registration = await workers.register("sw.js");
    // This load is a reload with a new version waiting: it takes over unless
    // another window still shows the old one, and the page loads again.
    if (registration.waiting && controlled) {
        taking = true;
        registration.waiting.postMessage("take-over-if-alone");
        offer(registration.waiting);
    }
    registration.addEventListener("updatefound", () => {
        const worker = registration.installing;
        worker?.addEventListener("statechange", () => {
            if (worker.state === "installed" && workers.controller)
                offer(worker);
        });
    });
}
