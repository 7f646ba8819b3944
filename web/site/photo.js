// The photo reader, as "Read from a photo…" is in the window: a photo
// chosen (the Photo button or Ctrl+O; a phone offers its camera), dropped on
// the page or pasted, read in the page (nothing leaves it), with the bands
// found marked on it and the readings, most likely first; a tap or Enter on
// one turns to its page with those bands decoded. Two taps on the photo mark
// the body's ends and read it again between them.
import {readImageHeader} from "./imageheader.js";

const dialog = document.getElementById("photo");
const input = document.getElementById("photo-file");
const opener = document.getElementById("photo-open");
const view = document.getElementById("photo-view");
const status = document.getElementById("photo-status");
const list = document.getElementById("photo-readings");
const closer = document.getElementById("photo-close");

// The largest photo read, in pixels as stored: more is refused before any
// of it is decoded.
const MostPixels = 50_000_000;
// The photo is shown at about this many pixels on its longer side.
const ViewSide = 1024;
// The readings listed.
const MostReadings = 5;
// A clear area lies on this plain ground, as in the window and on the
// command line: not the black under it, which would show as a part.
const Ground = "#ffffff";

// The picture the reader gets, as the command line decodes the file: a JPEG
// at 1/2, 1/4 or 1/8 of its size while that keeps side pixels on the longer
// side, any other file shrunk by a whole factor down to side.
function readSize({type, width, height}, side) {
    const longer = Math.max(width, height);
    let factor = Math.max(1, Math.floor(longer / side));
    if (type === "image/jpeg") {
        factor = 8;
        while (factor > 1 && Math.ceil(longer / factor) < side)
            factor /= 2;
    }
    return {width: Math.ceil(width / factor), height: Math.ceil(height / factor)};
}

// The photo decoded at about size (as stored), turned as its tag says: a
// JPEG by WebCodecs' ImageDecoder, which decodes it at 1/2, 1/4 or 1/8 of
// its size (far less work and memory than in full; createImageBitmap's
// resize decodes in full first in Chromium); else by createImageBitmap at
// the size wanted, for browsers that may do it better. Gives something
// drawImage takes, with its size as shown, and close().
async function decode(file, header, size) {
    if (typeof ImageDecoder === "function") {
        const decoder = new ImageDecoder({
            data: file.stream(),
            type: header.type,
            desiredWidth: size.width,
            desiredHeight: size.height,
        });
        try {
            const {image} = await decoder.decode();
            return {source: image, width: image.displayWidth, height: image.displayHeight, close: () => image.close()};
        } finally {
            decoder.close();
        }
    }
    const upright = header.orientation >= 5;
    const bitmap = await createImageBitmap(file, {
        resizeWidth: upright ? size.height : size.width,
        resizeHeight: upright ? size.width : size.height,
        resizeQuality: "high",
    });
    return {source: bitmap, width: bitmap.width, height: bitmap.height, close: () => bitmap.close()};
}

// tavrix: the module; openReading(index, selection): turns to a page with
// those items decoded; filled(template, ...values): the one substitution.
export function photoReader(tavrix, openReading, filled) {
    let text = () => "";
    let pixels = null; // the picture read
    let photo = null; // the same, drawn zoom times larger for the view
    let zoom = 1;
    let ends = []; // in the picture's pixels
    let reading = null;
    let chosen = 0; // counts the photos asked for: only the last is shown

    function draw() {
        const context = view.getContext("2d");
        context.drawImage(photo, 0, 0);
        const at = (point) => ({x: point.x * zoom, y: point.y * zoom});
        const line = (from, to) => {
            context.lineCap = "round";
            for (const [colour, width] of [["black", 4], ["white", 2]]) {
                context.strokeStyle = colour;
                context.lineWidth = width;
                context.beginPath();
                context.moveTo(from.x, from.y);
                context.lineTo(to.x, to.y);
                context.stroke();
            }
        };
        if (reading?.body) {
            const {from, to, width} = reading.body;
            const length = Math.hypot(to.x - from.x, to.y - from.y) || 1;
            // Across the body, a little wider than it.
            const half = width * 0.7 * zoom;
            const across = {x: ((from.y - to.y) / length) * half, y: ((to.x - from.x) / length) * half};
            for (const band of reading.bands) {
                const middle = at(band);
                line({x: middle.x - across.x, y: middle.y - across.y}, {x: middle.x + across.x, y: middle.y + across.y});
            }
        }
        for (const end of ends.map(at))
            for (const [colour, width] of [["black", 4], ["yellow", 2]]) {
                context.strokeStyle = colour;
                context.lineWidth = width;
                context.beginPath();
                context.arc(end.x, end.y, 6, 0, 2 * Math.PI);
                context.stroke();
            }
    }

    function read() {
        reading = tavrix.readPhoto(pixels.data, pixels.width, pixels.height, ends.length === 2 ? ends : null);
        list.replaceChildren(
            ...reading.candidates.slice(0, MostReadings).map((candidate) => {
                const item = document.createElement("li");
                const button = document.createElement("button");
                button.type = "button";
                button.textContent = candidate.text;
                button.addEventListener("click", () => {
                    dialog.close();
                    openReading(candidate.index, candidate.selection);
                });
                item.append(button);
                return item;
            }),
        );
        const counts = [String(reading.bands.length), String(reading.candidates.length)];
        if (!reading.body)
            status.textContent = text("photo_no_part");
        else if (reading.candidates.length === 0)
            status.textContent = text("photo_no_reading");
        else
            status.textContent = filled(text(ends.length === 2 ? "photo_from_hint" : "photo_found"), ...counts);
        view.setAttribute(
            "aria-description",
            reading.bands.length ? filled(text("photo_bands"), reading.bands.map((band) => band.colour).join(", ")) : "",
        );
        draw();
    }

    // In front, the best reading in focus; the status names what was found
    // (it describes the dialog, and a screen reader hears it as it opens).
    function present() {
        if (!dialog.open)
            dialog.showModal();
        (list.querySelector("button") ?? closer).focus();
    }

    // The message in place of a reading; the photo and readings before stay.
    function refuse(message) {
        status.textContent = message;
        present();
    }

    // A file chosen, dropped or pasted, under the name the messages give it.
    async function load(file, name) {
        const started = performance.now();
        const ticket = ++chosen;
        let header;
        try {
            header = await readImageHeader(file);
        } catch {
            // A folder dropped, or a file gone or not to be read: its bytes
            // never come.
            header = {problem: "not-image"};
        }
        if (ticket !== chosen)
            return;
        if (header.problem)
            return refuse(filled(text(header.problem === "damaged" ? "photo_damaged" : "photo_not_image"), name));
        const size = [String(header.width), String(header.height)];
        if (header.width * header.height > MostPixels)
            return refuse(filled(text("photo_too_large"), name, ...size));
        if (header.width < 2 || header.height < 2)
            return refuse(filled(text("photo_too_small"), name, ...size));
        const wanted = readSize(header, tavrix.photoSide);
        let decoded;
        try {
            decoded = await decode(file, header, wanted);
        } catch {
            return ticket === chosen ? refuse(filled(text("photo_damaged"), name)) : undefined;
        }
        try {
            if (ticket !== chosen)
                return;
            // A photo turned by its tag comes the other way round.
            const turned = (decoded.width > decoded.height) !== (wanted.width > wanted.height);
            const [width, height] = turned ? [wanted.height, wanted.width] : [wanted.width, wanted.height];
            const picture = new OffscreenCanvas(width, height);
            const context = picture.getContext("2d", {willReadFrequently: true});
            context.imageSmoothingQuality = "high";
            context.fillStyle = Ground;
            context.fillRect(0, 0, width, height);
            context.drawImage(decoded.source, 0, 0, width, height);
            pixels = context.getImageData(0, 0, width, height);
            zoom = Math.max(1, Math.floor(ViewSide / Math.max(width, height)));
            view.width = width * zoom;
            view.height = height * zoom;
            photo = new OffscreenCanvas(view.width, view.height);
            const large = photo.getContext("2d");
            large.imageSmoothingQuality = "high";
            large.fillStyle = Ground;
            large.fillRect(0, 0, view.width, view.height);
            large.drawImage(decoded.source, 0, 0, view.width, view.height);
        } finally {
            decoded.close();
        }
        view.hidden = false;
        ends = [];
        read();
        present();
        // For the bench: from the choice to the readings shown.
        performance.clearMeasures("tavrix-photo");
        performance.measure("tavrix-photo", {start: started});
    }

    function choose() {
        input.click();
    }

    // Another dialog in front (the printed code's) keeps it: a photo then
    // would stack a second modal dialog on the first, as the window never does.
    const otherDialogOpen = () => [...document.querySelectorAll("dialog[open]")].some((open) => open !== dialog);

    opener.addEventListener("click", choose);
    input.addEventListener("change", () => {
        const [file] = input.files;
        input.value = "";
        if (file)
            load(file, file.name);
    });
    // Ctrl+O, as in the window, on every page.
    document.addEventListener("keydown", (event) => {
        if (event.key.toLowerCase() === "o" && event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey) {
            event.preventDefault();
            if (!otherDialogOpen())
                choose();
        }
    });
    // A file dropped anywhere on the page, the dialog too.
    document.addEventListener("dragover", (event) => {
        if (!event.dataTransfer?.types.includes("Files"))
            return;
        event.preventDefault();
        event.dataTransfer.dropEffect = "copy";
    });
    document.addEventListener("drop", (event) => {
        const [file] = event.dataTransfer?.files ?? [];
        if (!file)
            return;
        // Taken either way, or the browser would leave the page for the file.
        event.preventDefault();
        if (!otherDialogOpen())
            load(file, file.name);
    });
    // An image pasted: a text field keeps a paste that has text for itself.
    document.addEventListener("paste", (event) => {
        const data = event.clipboardData;
        const file = [...(data?.files ?? [])].find((pasted) => pasted.type.startsWith("image/"));
        if (!file || otherDialogOpen())
            return;
        if (event.target.closest?.("input, textarea, [contenteditable]") && data.types.includes("text/plain"))
            return;
        event.preventDefault();
        load(file, text("photo_pasted"));
    });
    // Up and down, Home and End, go through the readings as in a list.
    list.addEventListener("keydown", (event) => {
        const buttons = [...list.querySelectorAll("button")];
        const at = buttons.indexOf(document.activeElement);
        const next = {ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: buttons.length - 1}[event.key];
        if (at < 0 || next === undefined || !buttons[next])
            return;
        event.preventDefault();
        buttons[next].focus();
    });
    // The first two taps mark the ends; later ones move the nearer end.
    view.addEventListener("click", (event) => {
        if (!pixels)
            return;
        const box = view.getBoundingClientRect();
        const point = {
            x: ((event.clientX - box.left) * pixels.width) / box.width,
            y: ((event.clientY - box.top) * pixels.height) / box.height,
        };
        if (ends.length < 2) {
            ends.push(point);
        } else {
            const distance = (end) => Math.hypot(end.x - point.x, end.y - point.y);
            ends[distance(ends[0]) <= distance(ends[1]) ? 0 : 1] = point;
        }
        if (ends.length === 2)
            return read();
        status.textContent = text("photo_one_end");
        draw();
    });

    return {
        // The texts in the current language.
        retitle(words) {
            text = words;
            opener.textContent = text("photo");
            document.getElementById("photo-title").textContent = text("photo").replace(/…$/, "");
            document.getElementById("photo-readings-label").textContent = text("photo_readings");
            view.setAttribute("aria-label", text("photo_picture"));
            closer.textContent = text("closew");
            if (dialog.open && pixels)
                read();
        },
    };
}
