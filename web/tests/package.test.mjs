// tools/package-web: one archive that holds the whole built site at its
// root, byte for byte, ready for a static host.
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {mkdtempSync, readFileSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {dirname, join} from "node:path";
import {fileURLToPath} from "node:url";
import {test} from "node:test";

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const site = process.env.TAVRIX_SITE;

test("the archive holds every file the service worker keeps, as built", () => {
    const folder = mkdtempSync(join(tmpdir(), "tavrix-package-"));
    try {
        const archive = join(folder, "site.zip");
        const said = execFileSync(join(root, "tools", "package-web"), [archive], {
            encoding: "utf8",
            env: {...process.env, TAVRIX_SITE: site},
        });
        assert.equal(said.trim(), archive);
        const unpacked = join(folder, "unpacked");
        execFileSync("cmake", ["-E", "make_directory", unpacked]);
        execFileSync("cmake", ["-E", "tar", "xf", archive], {cwd: unpacked});
        const worker = readFileSync(join(unpacked, "sw.js"), "utf8");
        const kept = [...worker.matchAll(/^ {4}"([^"]+)": "[0-9a-f]{64}"/gm)].map((match) => match[1]);
        for (const file of ["./", "app.js", "tavrix.mjs", "tavrix.wasm", "message/dor_de.mo", "icon.svg"])
            assert.ok(kept.includes(file), `${file} is not kept offline`);
        for (const file of [...kept.filter((file) => file !== "./"), "index.html", "pictures/r2.svg", "icon-512.png"])
            assert.deepEqual(readFileSync(join(unpacked, file)), readFileSync(join(site, file)), file);
    } finally {
        rmSync(folder, {recursive: true});
    }
});

test("without a built site it says how to build one", () => {
    const folder = mkdtempSync(join(tmpdir(), "tavrix-package-"));
    try {
        assert.throws(
            () => execFileSync(join(root, "tools", "package-web"), [join(folder, "site.zip")], {
                env: {...process.env, TAVRIX_SITE: folder},
                stdio: "pipe",
            }),
            (error) => error.status === 1 && /cmake --workflow --preset web/.test(error.stderr.toString()),
        );
    } finally {
        rmSync(folder, {recursive: true});
    }
});
