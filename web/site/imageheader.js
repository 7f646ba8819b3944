// What a JPEG's or PNG's first bytes say, before a pixel is decoded: its
// kind, its size as stored and how its Exif tag says to turn it, or why it
// is no image the page reads. Only the bytes up to the size are read.

// The bytes of a file read from where they are wanted, in slices.
const sliceBytes = 64 * 1024;

class Bytes {
    constructor(blob) {
        this.blob = blob;
        this.start = 0;
        this.bytes = new Uint8Array(0);
    }

    // The count bytes at offset, or null where the file ends first.
    async at(offset, count) {
        if (offset + count > this.blob.size)
            return null;
        if (offset < this.start || offset + count > this.start + this.bytes.length) {
            this.start = offset;
            const end = Math.min(this.blob.size, offset + Math.max(count, sliceBytes));
            this.bytes = new Uint8Array(await this.blob.slice(offset, end).arrayBuffer());
        }
        return this.bytes.subarray(offset - this.start, offset - this.start + count);
    }
}

const startsWith = (bytes, signature) => bytes !== null && signature.every((byte, at) => bytes[at] === byte);
const word = (bytes, at) => (bytes[at] << 8) | bytes[at + 1];
const long = (bytes, at) => ((bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3]) >>> 0;

const pngSignature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
const jpegSignature = [0xff, 0xd8, 0xff];

// A size of nothing says the file is damaged, as one cut short does.
const sized = (type, width, height, orientation = 1) =>
    width > 0 && height > 0 ? {type, width, height, orientation} : {problem: "damaged"};

// The orientation an Exif segment's first directory gives (1 to 8; 5 to 8
// turn the picture a quarter), 1 where it gives none.
const exifOrientation = (segment) => (startsWith(segment, [0x45, 0x78, 0x69, 0x66, 0, 0]) ? tiffOrientation(segment.subarray(6)) : 1);

// The same from the TIFF data alone, as a PNG's eXIf chunk holds it.
function tiffOrientation(bytes) {
    const tiff = new DataView(bytes.buffer, bytes.byteOffset, bytes.length);
    const has = (offset, count) => offset + count <= tiff.byteLength;
    if (!has(0, 8))
        return 1;
    const little = tiff.getUint16(0) === 0x4949;
    if (!little && tiff.getUint16(0) !== 0x4d4d)
        return 1;
    const directory = tiff.getUint32(4, little);
    if (!has(directory, 2))
        return 1;
    for (let entry = 0; entry < tiff.getUint16(directory, little); ++entry) {
        const at = directory + 2 + 12 * entry;
        if (!has(at, 12))
            return 1;
        if (tiff.getUint16(at, little) === 0x0112) {
            const orientation = tiff.getUint16(at + 8, little);
            return orientation >= 1 && orientation <= 8 ? orientation : 1;
        }
    }
    return 1;
}

const chunkType = (bytes) => String.fromCharCode(...bytes.subarray(4, 8));
// The chunks looked at before a PNG's pixels (photos have a few), and the
// most of an eXIf chunk read: as the window reads them.
const MostPngChunks = 1000;
const MostExifBytes = 1 << 20;

async function pngHeader(file) {
    // The first chunk is the header: its length, "IHDR", width, height.
    const header = await file.at(8, 16);
    if (header === null || chunkType(header) !== "IHDR")
        return {problem: "damaged"};
    // Browsers turn a PNG as its eXIf chunk says, which comes before the
    // pixels if anywhere. A file of millions of tiny chunks is not searched
    // to its end.
    let orientation = 1;
    for (let offset = 8 + 12 + long(header, 0), chunks = 0; chunks < MostPngChunks; ++chunks) {
        const chunk = await file.at(offset, 8);
        if (chunk === null || ["IDAT", "IEND"].includes(chunkType(chunk)))
            break;
        if (chunkType(chunk) === "eXIf") {
            const tiff = await file.at(offset + 8, Math.min(long(chunk, 0), MostExifBytes));
            orientation = tiff === null ? 1 : tiffOrientation(tiff);
            break;
        }
        offset += 12 + long(chunk, 0);
    }
    return sized("image/png", long(header, 8), long(header, 12), orientation);
}

// A frame's header: baseline, extended, progressive or lossless, Huffman or
// arithmetic; not C4 (Huffman tables), C8 (reserved) or CC (arithmetic).
const isFrame = (marker) => marker >= 0xc0 && marker <= 0xcf && ![0xc4, 0xc8, 0xcc].includes(marker);

async function jpegHeader(file) {
    // Marker segments after the start, each with its length, up to the
    // frame's header; the image data starts only after it.
    let offset = 2;
    let orientation = 1;
    for (;;) {
        const marker = await file.at(offset, 2);
        if (marker === null || marker[0] !== 0xff)
            return {problem: "damaged"};
        const code = marker[1];
        if (code === 0xff) {
            ++offset; // a fill byte
            continue;
        }
        if ((code >= 0xd0 && code <= 0xd7) || code === 0x01) {
            offset += 2;
            continue;
        }
        if (code === 0xd8 || code === 0xd9 || code === 0xda)
            return {problem: "damaged"};
        const segment = await file.at(offset + 2, isFrame(code) ? 7 : 2);
        if (segment === null || word(segment, 0) < 2)
            return {problem: "damaged"};
        if (isFrame(code))
            return sized("image/jpeg", word(segment, 5), word(segment, 3), orientation);
        const length = word(segment, 0);
        if (code === 0xe1 && orientation === 1) {
            const exif = await file.at(offset + 4, length - 2);
            if (exif === null)
                return {problem: "damaged"};
            orientation = exifOrientation(exif);
        }
        offset += 2 + length;
    }
}

// {type, width, height, orientation}, or {problem: "not-image"} for a file
// that is no JPEG or PNG and {problem: "damaged"} for one cut short before
// its size.
export async function readImageHeader(blob) {
    const file = new Bytes(blob);
    const start = await file.at(0, Math.min(blob.size, pngSignature.length));
    if (startsWith(start, pngSignature))
        return pngHeader(file);
    if (startsWith(start, jpegSignature))
        return jpegHeader(file);
    return {problem: "not-image"};
}
