// The photo reader, as "Read from a photo…" is in the window: a photo
// chosen, or taken with a phone's camera, read in the page (nothing leaves
// it), with the bands found marked on it and the readings, most likely
// first; a tap on one turns to its page with those bands decoded. Two taps
// on the photo mark the body's ends and read it again between them.
const dialog = document.getElementById("photo");
const input = document.getElementById("photo-file");
const opener = document.getElementById("photo-open");
const view = document.getElementById("photo-view");
const status = document.getElementById("photo-status");
const list = document.getElementById("photo-readings");

// The longer side read, in pixels: plenty for the reader, and quick.
const DecodedSide = 1024;
// The readings listed.
const MostReadings = 5;

// tavrix: the module; openReading(index, selection): turns to a page with
// those items decoded; filled(template, ...values): the one substitution.
export function photoReader(tavrix, openReading, filled) {
    let text = () => "";
    let pixels = null; // the photo as read, scaled
    let ends = [];
    let reading = null;

    function draw() {
        const context = view.getContext("2d");
        context.putImageData(pixels, 0, 0);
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
            const across = {x: ((from.y - to.y) / length) * width * 0.7, y: ((to.x - from.x) / length) * width * 0.7};
            for (const band of reading.bands)
                line({x: band.x - across.x, y: band.y - across.y}, {x: band.x + across.x, y: band.y + across.y});
        }
        for (const end of ends)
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

    // The message in place of a reading; the photo before stays.
    function refuse(message) {
        status.textContent = message;
        if (!dialog.open)
            dialog.showModal();
    }

    async function load(file) {
        let bitmap;
        try {
            bitmap = await createImageBitmap(file);
        } catch {
            return refuse(filled(text("photo_not_image"), file.name));
        }
        const size = [String(bitmap.width), String(bitmap.height)];
        if (bitmap.width * bitmap.height > 50_000_000)
            return refuse(filled(text("photo_too_large"), file.name, ...size));
        if (bitmap.width < 2 || bitmap.height < 2)
            return refuse(filled(text("photo_too_small"), file.name, ...size));
        const scale = Math.min(1, DecodedSide / Math.max(bitmap.width, bitmap.height));
        view.width = Math.max(2, Math.round(bitmap.width * scale));
        view.height = Math.max(2, Math.round(bitmap.height * scale));
        const context = view.getContext("2d", {willReadFrequently: true});
        context.drawImage(bitmap, 0, 0, view.width, view.height);
        bitmap.close();
        pixels = context.getImageData(0, 0, view.width, view.height);
        ends = [];
        read();
        if (!dialog.open)
            dialog.showModal();
        list.querySelector("button")?.focus();
    }

    opener.addEventListener("click", () => input.click());
    input.addEventListener("change", () => {
        const [file] = input.files;
        input.value = "";
        if (file)
            load(file);
    });
    // The first two taps mark the ends; later ones move the nearer end.
    view.addEventListener("click", (event) => {
        if (!pixels)
            return;
        const box = view.getBoundingClientRect();
        const point = {
            x: ((event.clientX - box.left) * view.width) / box.width,
            y: ((event.clientY - box.top) * view.height) / box.height,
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
            document.getElementById("photo-close").textContent = text("closew");
            if (dialog.open && pixels)
                read();
        },
    };
}
