// Chromium from the system through playwright-core, and the site on a
// loopback server, for the page's tests and the bench.
import {createRequire} from "node:module";
import {join} from "node:path";

import {addressOf, serve} from "../serve.mjs";

// Resolved as from a file beside the node_modules folder.
const require = createRequire(join(process.env.TAVRIX_NODE_MODULES, "..", "tests.js"));
export const {chromium} = require("playwright-core");
export const axeSource = require.resolve("axe-core/axe.min.js");

// The browser and the site's address; close() ends both.
export async function start() {
    const server = await serve(process.env.TAVRIX_SITE);
    const browser = await chromium.launch({executablePath: process.env.TAVRIX_CHROMIUM ?? "/usr/bin/chromium"});
    return {
        browser,
        address: addressOf(server),
        close: async () => {
            await browser.close();
            await new Promise((resolve) => server.close(resolve));
        },
    };
}

// A fresh page of its own context, loaded and ready for the user.
export async function open(site, path = "", options = {}) {
    const context = await site.browser.newContext({viewport: {width: 1024, height: 800}, ...options});
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
    await page.goto(site.address + path);
    await page.waitForSelector("body.ready");
    return {context, page, errors};
}
