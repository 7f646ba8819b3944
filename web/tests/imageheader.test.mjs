// A file's kind, size and turn from its first bytes, as the photo reader
// asks before it decodes anything: JPEGs with the segments phones and
// editors write before the frame, PNGs, and files cut short or of another
// kind.
import assert from "node:assert/strict";
import {test} from "node:test";

import {readImageHeader} from "../site/imageheader.js";
import {jpegHeader, pngHeader, turnedJpeg} from "./photos.mjs";

const segment = (marker, body) => [0xff, marker, (body.length + 2) >> 8, (body.length + 2) & 0xff, ...body];
const start = [0xff, 0xd8];
// A frame's header of the given kind: 8 bits, height, width, one component.
const frame = (marker, width, height) => segment(marker, [8, height >> 8, height & 0xff, width >> 8, width & 0xff, 1, 1, 0x11, 0]);
// Exif with a thumbnail, and a colour profile: more than the one slice
// that the reader reads at once.
const exif = [
    ...segment(0xe1, [...Buffer.from("Exif\0\0"), ...new Array(60_000).fill(0x55)]),
    ...segment(0xe2, [...Buffer.from("ICC_PROFILE\0"), ...new Array(30_000).fill(0xaa)]),
];
// Huffman tables, whose bytes would read as a size if taken for a frame.
const tables = segment(0xc4, [0x00, 0x0f, 0xa0, 0x0b, 0xb8, ...new Array(20).fill(1)]);
const scan = segment(0xda, [1, 1, 0, 0, 0x3f, 0]);
// Exif as Intel's byte order writes it: a directory of two entries, the
// orientation second.
const littleExif = (orientation, directory = 8) =>
    segment(0xe1, [
        ...Buffer.from("Exif\0\0II*\0"), directory, 0, 0, 0,
        2, 0, 0x0f, 0x01, 2, 0, 6, 0, 0, 0, 26, 0, 0, 0,
        0x12, 0x01, 3, 0, 1, 0, 0, 0, orientation, 0, 0, 0,
        0, 0, 0, 0, ...Buffer.from("Maker\0"),
    ]);
const xmp = segment(0xe1, [...Buffer.from("http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>")]);

const png = (width, height, orientation = 1) => ({type: "image/png", width, height, orientation});
// A PNG's chunk; its CRC is not read here.
const chunk = (type, body) => [(body.length >>> 24) & 0xff, (body.length >> 16) & 0xff, (body.length >> 8) & 0xff, body.length & 0xff, ...Buffer.from(type), ...body, 0, 0, 0, 0];
// A PNG's header, then the chunks given and the start of its pixels.
const pngWith = (width, height, ...chunks) => [...pngHeader(width, height), ...chunks.flat(), ...chunk("IDAT", [0x78, 0x9c])];
// An eXIf chunk: Motorola's byte order, one entry, the orientation.
const pngExif = (orientation) =>
    chunk("eXIf", [0x4d, 0x4d, 0, 42, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, orientation, 0, 0, 0, 0, 0, 0]);
const jpeg = (width, height, orientation = 1) => ({type: "image/jpeg", width, height, orientation});
const damaged = {problem: "damaged"};
const notImage = {problem: "not-image"};

const cases = [
    ["PNG", pngHeader(640, 400), png(640, 400)],
    ["PNG of 50 000 x 1", pngHeader(50_000, 1), png(50_000, 1)],
    ["PNG turned by its eXIf after a profile", pngWith(640, 400, chunk("iCCP", new Array(70_000).fill(7)), pngExif(6)), png(640, 400, 6)],
    ["PNG whose eXIf comes after its pixels", [...pngWith(640, 400), ...pngExif(6)], png(640, 400)],
    ["PNG whose eXIf comes after more chunks than a photo has", pngWith(640, 400, ...new Array(1000).fill(chunk("tEXt", [0x61, 0, 0x62])), pngExif(6)), png(640, 400)],
    ["PNG whose first chunk is no header", [...pngHeader(64, 48).slice(0, 12), ...Buffer.from("IDAT"), 0, 0, 0, 64, 0, 0, 0, 48], damaged],
    ["PNG cut in its header", pngHeader(640, 400).slice(0, 20), damaged],
    ["PNG signature alone", pngHeader(640, 400).slice(0, 8), damaged],
    ["PNG of no width", pngHeader(0, 400), damaged],
    ["JPEG with JFIF and a comment", jpegHeader(4032, 3024), jpeg(4032, 3024)],
    ["JPEG stood upright", jpegHeader(3024, 4032), jpeg(3024, 4032)],
    ["JPEG with Exif, tables and fill bytes", [...start, ...exif, 0xff, 0xff, ...tables, ...frame(0xc0, 1920, 1080)], jpeg(1920, 1080)],
    ["JPEG of a phone held upright", turnedJpeg(Buffer.from(jpegHeader(4032, 3024)), 6), jpeg(4032, 3024, 6)],
    ["JPEG with Exif in Intel's order", [...start, ...littleExif(8), ...frame(0xc0, 640, 480)], jpeg(640, 480, 8)],
    ["JPEG with XMP before its Exif", [...start, ...xmp, ...littleExif(3), ...frame(0xc0, 640, 480)], jpeg(640, 480, 3)],
    ["JPEG whose Exif gives no such turn", [...start, ...littleExif(9), ...frame(0xc0, 640, 480)], jpeg(640, 480)],
    ["JPEG whose Exif directory lies past its end", [...start, ...littleExif(6, 200), ...frame(0xc0, 640, 480)], jpeg(640, 480)],
    ["progressive JPEG", [...start, ...frame(0xc2, 800, 600)], jpeg(800, 600)],
    ["arithmetic-coded JPEG", [...start, ...frame(0xc9, 320, 240)], jpeg(320, 240)],
    ["JPEG whose scan comes before a frame", [...start, ...tables, ...scan, ...frame(0xc0, 800, 600)], damaged],
    ["JPEG that ends before a frame", [...start, ...exif, 0xff, 0xd9], damaged],
    ["JPEG cut in its Exif", [...start, ...exif].slice(0, 40_000), damaged],
    ["JPEG cut in its frame's header", [...start, ...frame(0xc0, 800, 600)].slice(0, 9), damaged],
    ["JPEG with a segment of length 0", [...start, 0xff, 0xe0, 0, 0, ...frame(0xc0, 800, 600)], damaged],
    ["JPEG with garbage between segments", [...start, ...segment(0xe0, [1, 2]), 0x00, ...frame(0xc0, 800, 600)], damaged],
    ["JPEG of no height (set later by the scan)", [...start, ...frame(0xc0, 800, 0)], damaged],
    ["JPEG start alone", start, notImage],
    ["GIF", [...Buffer.from("GIF89a"), 1, 0, 1, 0], notImage],
    ["text", [...Buffer.from("472 ohm\n")], notImage],
    ["nothing", [], notImage],
];

for (const [name, bytes, expected] of cases)
    test(name, async () => {
        assert.deepEqual(await readImageHeader(new Blob([new Uint8Array(bytes)])), expected);
    });
