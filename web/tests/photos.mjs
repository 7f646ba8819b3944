// Photos the page's tests and the bench make themselves in Chromium: a part
// lying on paper, shaded as a cylinder under a lamp, as a PNG or JPEG; and
// the bytes that make a file turned by its tag or only a header.

// A resistor of four bands across the middle of a 640 x 400 photo: its
// body, and each band's place along it and colour.
export const fourBands = {
    x: 320,
    y: 200,
    length: 240,
    degrees: 0,
    body: "#d8c39a",
    bands: [
        [0.2, "#ffe600"],
        [0.34, "#8b3fd9"],
        [0.48, "#e0201b"],
        [0.8, "#c8a040"],
    ],
};

// The file's bytes, as a Buffer. parts: where each part lies; options: the photo's
// size, its type (image/png, image/jpeg) and noise, up to so many levels
// either way, as a phone's sensor gives (it makes a JPEG as large as a
// phone's).
export async function drawPhoto(page, parts, {width = 640, height = 400, type = "image/png", noise = 0} = {}) {
    const base64 = await page.evaluate(
        async ({parts, width, height, type, noise}) => {
            const canvas = new OffscreenCanvas(width, height);
            const context = canvas.getContext("2d");
            context.fillStyle = "#f2f2f2";
            context.fillRect(0, 0, width, height);
            for (const {x, y, length, degrees, body, bands} of parts) {
                const across = length * 0.32;
                context.save();
                context.translate(x, y);
                context.rotate((degrees * Math.PI) / 180);
                context.fillStyle = "#afafb4";
                context.fillRect(-length * 1.1, -across * 0.07, length * 2.2, across * 0.14);
                const paint = (colour, from, to) => {
                    context.fillStyle = colour;
                    context.beginPath();
                    context.roundRect(from, -across / 2, to - from, across, from === -length / 2 ? across * 0.3 : 0);
                    context.fill();
                };
                paint(body, -length / 2, length / 2);
                for (const [place, colour] of bands)
                    paint(colour, -length / 2 + (place - 0.035) * length, -length / 2 + (place + 0.035) * length);
                const shade = context.createLinearGradient(0, -across / 2, 0, across / 2);
                shade.addColorStop(0, "rgba(0,0,0,0.35)");
                shade.addColorStop(0.5, "rgba(0,0,0,0)");
                shade.addColorStop(1, "rgba(0,0,0,0.35)");
                context.fillStyle = shade;
                context.fillRect(-length / 2, -across / 2, length, across);
                context.restore();
            }
            if (noise > 0) {
                const image = context.getImageData(0, 0, width, height);
                let seed = 12345;
                for (let at = 0; at < image.data.length; at += 4) {
                    seed = (seed * 1103515245 + 12345) & 0x7fffffff;
                    const level = (seed % (2 * noise + 1)) - noise;
                    image.data[at] += level;
                    image.data[at + 1] += level;
                    image.data[at + 2] += level;
                }
                context.putImageData(image, 0, 0);
            }
            const blob = await canvas.convertToBlob({type, quality: 0.92});
            const bytes = new Uint8Array(await blob.arrayBuffer());
            let binary = "";
            for (let at = 0; at < bytes.length; at += 0x8000)
                binary += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
            return btoa(binary);
        },
        {parts, width, height, type, noise},
    );
    return Buffer.from(base64, "base64");
}

// A JPEG with an Exif segment after its start that says how to turn it:
// 6 is a phone held upright (turned a quarter clockwise to show).
export function turnedJpeg(bytes, orientation) {
    const exif = [
        0xff, 0xe1, 0x00, 0x22, ...Buffer.from("Exif\0\0"),
        // Big-endian TIFF header, the first directory at 8: one entry, tag
        // 0x0112 (orientation), a short, one of it.
        0x4d, 0x4d, 0x00, 0x2a, 0x00, 0x00, 0x00, 0x08,
        0x00, 0x01, 0x01, 0x12, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, orientation, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00,
    ];
    return Buffer.concat([bytes.subarray(0, 2), Buffer.from(exif), bytes.subarray(2)]);
}

// A PNG with an eXIf chunk after its header that says how to turn it.
export function turnedPng(bytes, orientation) {
    const body = [
        ...Buffer.from("eXIf"),
        0x4d, 0x4d, 0x00, 0x2a, 0x00, 0x00, 0x00, 0x08,
        0x00, 0x01, 0x01, 0x12, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, orientation, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00,
    ];
    // CRC-32 of the type and data, bit by bit.
    let crc = 0xffffffff;
    for (const byte of body) {
        crc ^= byte;
        for (let bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >>> 1) ^ 0xedb88320 : crc >>> 1;
    }
    const chunk = [...big(body.length - 4, 4), ...body, ...big(~crc >>> 0, 4)];
    // After the signature and the header chunk.
    return Buffer.concat([bytes.subarray(0, 33), Buffer.from(chunk), bytes.subarray(33)]);
}

const big = (value, bytes) => Array.from({length: bytes}, (_, at) => (value >>> (8 * (bytes - 1 - at))) & 0xff);

// A PNG's signature and header chunk, and nothing after them.
export function pngHeader(width, height) {
    return [
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a,
        ...big(13, 4), ...Buffer.from("IHDR"), ...big(width, 4), ...big(height, 4), 8, 2, 0, 0, 0,
        0, 0, 0, 0,
    ];
}

// A JPEG's start, a JFIF segment, a comment and a baseline frame's header
// with three components, and nothing after them.
export function jpegHeader(width, height) {
    const comment = Buffer.from("made for a test");
    return [
        0xff, 0xd8,
        0xff, 0xe0, ...big(16, 2), ...Buffer.from("JFIF\0"), 1, 1, 0, 0, 1, 0, 1, 0, 0,
        0xff, 0xfe, ...big(comment.length + 2, 2), ...comment,
        0xff, 0xc0, ...big(17, 2), 8, ...big(height, 2), ...big(width, 2), 3,
        1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1,
    ];
}
