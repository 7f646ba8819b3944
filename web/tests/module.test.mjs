// The web module against the desktop's own build of the same core: every
// line of every page, and the find, details and readings of a table of
// cases, as tavrix-decode gives them.
import assert from "node:assert/strict";
import {execFileSync, spawnSync} from "node:child_process";
import {existsSync, readFileSync} from "node:fs";
import {join} from "node:path";
import {before, describe, test} from "node:test";

const site = process.env.TAVRIX_SITE;
const nativeBin = process.env.TAVRIX_NATIVE_BIN;

function native(program) {
    const path = join(nativeBin, program);
    assert.ok(existsSync(path), `${path} is missing: build the default preset first`);
    return path;
}

let tavrix;
let pages;
before(async () => {
    const {default: createTavrix} = await import(join(site, "tavrix.mjs"));
    tavrix = await createTavrix({wasmBinary: readFileSync(join(site, "tavrix.wasm"))});
    pages = tavrix.pages();
});

const pageIndex = (caption) => pages.findIndex((page) => page.caption === caption);

// The item indices of item texts, as a user picks them.
function selectionOf(caption, items) {
    const page = pages[pageIndex(caption)];
    return items.map((text, band) => {
        const item = page.bands[band].items.findIndex((entry) => entry.text === text);
        assert.notEqual(item, -1, `${caption} band ${band + 1} has no item ${text}`);
        return item;
    });
}

function decodeCli(...args) {
    return spawnSync(native("tavrix-decode"), args, {encoding: "utf8"});
}

describe("every combination", () => {
    test("all lines of all thirteen pages are the desktop's, byte for byte", () => {
        const expected = execFileSync(native("tavrix_decode_combinations"), {
            encoding: "utf8",
            maxBuffer: 1 << 30,
        }).split("\n");
        assert.equal(expected.pop(), "");
        let at = 0;
        const wrong = [];
        for (const [index, page] of pages.entries()) {
            const counts = page.bands.map((band) => band.items.length);
            const total = counts.reduce((a, b) => a * b, 1);
            const selection = new Array(counts.length);
            for (let number = 0; number < total; ++number) {
                let rest = number;
                for (let band = counts.length - 1; band >= 0; --band) {
                    selection[band] = rest % counts[band];
                    rest = Math.floor(rest / counts[band]);
                }
                const items = selection.map((item, band) => page.bands[band].items[item].text);
                const line = `${page.caption} ${items.join(" ")}\t${tavrix.decode(index, selection)}`;
                if (line !== expected[at] && wrong.length < 5)
                    wrong.push(`got ${JSON.stringify(line)}, desktop ${JSON.stringify(expected[at])}`);
                ++at;
            }
        }
        assert.deepEqual(wrong, []);
        assert.equal(at, 823600);
        assert.equal(at, expected.length);
    });
});

describe("lines from the published charts", () => {
    const cases = [
        ["R2", ["yellow", "viola", "red", "gold"], "  4.70 kohm +/- 5%"],
        ["R1", ["brown", "black", "orange"], " 10.00 kohm +/- 20 %"],
        ["D1", ["yellow", "black", "no band"], "1N40"],
    ];
    for (const [caption, items, line] of cases) {
        test(`${caption} ${items.join(" ")}`, () => {
            assert.equal(tavrix.decode(pageIndex(caption), selectionOf(caption, items)), line);
        });
    }
});

const cases = [
    ["R1", "brown", "black", "orange"],
    ["R2", "yellow", "viola", "red", "gold"],
    ["R2", "brown", "black", "silver", "silver"],
    ["R3", "brown", "black", "black", "brown", "brown"],
    ["R4", "orange", "orange", "black", "brown", "brown", "brown"],
    ["R4", "white", "white", "white", "white", "silver", "yellow"],
    ["C1", "yellow", "viola", "orange"],
    ["C2", "black", "brown", "black", "orange", "white"],
    ["C3", "blue", "gray", "red", "gray", "yellow"],
    ["C4", "yellow", "viola", "black", "yellow"],
    ["C5", "1", "0", "4", "K"],
    ["C5", "9", "9", "9", "M"],
    ["D2", "blue", "brown", "yellow", "no band"],
    ["D3", "brown", "black", "gray", "white", "blue"],
    ["L", "red", "red", "brown", "silver"],
];

describe("readings and details", () => {
    for (const [caption, ...items] of cases) {
        test(`${caption} ${items.join(" ")} reads as tavrix-decode --json says`, () => {
            const cli = decodeCli("--json", caption, ...items);
            assert.equal(cli.status, 0, cli.stderr);
            // The numbers as the exact decimal texts that the command prints.
            const expected = JSON.parse(cli.stdout.replace(/"(value|min|max)":(-?[0-9.]+)/g, '"$1":"$2"'));
            assert.deepEqual(tavrix.reading(pageIndex(caption), selectionOf(caption, items)), expected);
        });
        test(`${caption} ${items.join(" ")} has the details of tavrix-decode --details`, () => {
            const cli = decodeCli("--details", caption, ...items);
            assert.equal(cli.status, 0, cli.stderr);
            const [line, ...details] = cli.stdout.trimEnd().split("\n");
            const selection = selectionOf(caption, items);
            assert.equal(tavrix.decode(pageIndex(caption), selection), line);
            assert.deepEqual(tavrix.details(pageIndex(caption), selection), details.map((text) => text.slice(1)));
        });
    }
});

describe("find by value", () => {
    const finds = [
        ["R2", "4k7 5%"],
        ["R2", "4.7k"],
        ["R3", "100R"],
        ["R4", "1M 1% 100ppm"],
        ["C1", "47n"],
        ["C2", "10p"],
        ["C4", "4u7 10V"],
        ["C5", "104K"],
        ["C5", "2u2"],
        ["D1", "1N40"],
        ["D3", "4148B"],
        ["L", "220uH"],
        ["R2", "4k71"],
        ["C1", "3u3"],
        ["R2", "4x7"],
        ["R2", ""],
    ];
    for (const [caption, text] of finds) {
        test(`${caption} "${text}" finds what tavrix-decode --find finds`, () => {
            const cli = decodeCli("--find", caption, text);
            const index = pageIndex(caption);
            const found = tavrix.find(index, text);
            const page = pages[index];
            const lines = found.matches.map(
                (selection) =>
                    `${selection.map((item, band) => page.bands[band].items[item].text).join(", ")}\t` +
                    tavrix.decode(index, selection),
            );
            assert.deepEqual(lines, cli.stdout.split("\n").filter(Boolean));
            if (found.error) {
                assert.equal(found.matches.length, 0);
                assert.equal(cli.stderr, `tavrix-decode: ${caption}: ${found.error}\n`);
            } else if (lines.length === 0) {
                const nearest = found.nearest.length ? `; the nearest values are ${found.nearest.join(" and ")}` : "";
                assert.equal(cli.stderr, `tavrix-decode: no ${caption} selection gives "${text}"${nearest}\n`);
            }
        });
    }
});

describe("catalogues", () => {
    test("a Hungarian catalogue translates the colours, never the lines", () => {
        const selection = selectionOf("R2", ["yellow", "viola", "red", "gold"]);
        const line = tavrix.decode(1, selection);
        assert.equal(tavrix.useCatalogue(new Uint8Array(readFileSync(join(site, "message/dor_hu.mo")))), true);
        try {
            assert.equal(tavrix.strings()["frmmain.red"], "piros");
            assert.equal(tavrix.pages()[1].bands[2].items[4].text, "piros");
            assert.equal(tavrix.decode(1, selection), line);
        } finally {
            tavrix.useCatalogue(null);
        }
        assert.equal(tavrix.strings()["frmmain.red"], "red");
    });
    test("a German catalogue after it leaves nothing Hungarian", () => {
        tavrix.useCatalogue(new Uint8Array(readFileSync(join(site, "message/dor_hu.mo"))));
        tavrix.useCatalogue(new Uint8Array(readFileSync(join(site, "message/dor_de.mo"))));
        try {
            assert.equal(tavrix.strings()["frmmain.red"], "rot");
        } finally {
            tavrix.useCatalogue(null);
        }
    });
    test("bytes that are no catalogue leave English", () => {
        assert.equal(tavrix.useCatalogue(new Uint8Array([0xde, 0x12, 0x04, 0x95, 1, 2, 3])), false);
        assert.equal(tavrix.strings()["frmmain.red"], "red");
    });
});

describe("drawings", () => {
    test("the desktop's drawing for a selection, byte for byte, C5's with its digits", () => {
        const cases = [
            ["R2", ["yellow", "viola", "red", "gold"]],
            ["C2", ["no band", "yellow", "viola", "orange", "white"]],
            ["D3", ["yellow", "brown", "yellow", "gray", "no band"]],
        ];
        for (const [caption, items] of cases) {
            const cli = decodeCli("--svg", caption, ...items);
            assert.equal(cli.status, 0, cli.stderr);
            assert.equal(tavrix.drawing(pageIndex(caption), selectionOf(caption, items)), cli.stdout);
        }
        assert.match(tavrix.drawing(pageIndex("C5"), [1, 0, 4, 5]), /id="code"[^>]*>104K</);
    });
    test("the swatches' colours, one per colour, metals shaded", () => {
        const colours = tavrix.colours();
        assert.equal(colours.length, 15);
        assert.deepEqual(colours[0], {drawn: true, top: "#000000", bottom: "#000000"});
        assert.deepEqual(colours[4], {drawn: true, top: "#ffe600", bottom: "#ffe600"});
        assert.deepEqual(colours[11], {drawn: true, top: "#f6d87a", bottom: "#a87a10"});
        assert.equal(colours[13].drawn, false); // no band
    });
});

describe("page views", () => {
    test("C5 groups its code and letter; numbered bands are named by number", () => {
        const c5 = pages[pageIndex("C5")];
        assert.deepEqual(c5.groups, [
            {caption: "number code", bands: [0, 1, 2]},
            {caption: "tolerance", bands: [3]},
        ]);
        assert.equal(c5.bands[3].name, "tolerance letter");
        assert.equal(pages[pageIndex("R2")].bands[3].name, "Band 4: tolerance");
        assert.equal(tavrix.matchText(1, 5), "Match 2 of 5");
    });
});

describe("printed codes", () => {
    test("the line, details and errors of tavrix-decode --code", () => {
        for (const [kind, letter, code] of [
            [-1, null, "01C"],
            [0, "R", "472"],
            [1, "C", "104"],
            [-1, null, "2A104J"],
            [2, "L", "47N"],
            [-1, null, "01G"],
            [-1, null, "4R7"],
        ]) {
            const answer = tavrix.printedCode(kind, code);
            const cli = decodeCli("--details", "--code", ...(letter ? [letter] : []), code);
            if (cli.status === 0) {
                assert.equal(answer.error, "");
                assert.equal([answer.line, ...answer.details.map((line) => `\t${line}`)].join("\n") + "\n",
                             cli.stdout);
            } else {
                assert.equal(`tavrix-decode: ${answer.error}\n`, cli.stderr);
            }
        }
        assert.equal(tavrix.printedCode(-1, "01C").line, " 10.00 kohm");
    });
});
