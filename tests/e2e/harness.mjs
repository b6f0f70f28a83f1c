// Shared set-up for the browser tests: a corvane-serve process with a fresh data folder, and
// Debian's Chromium driven by playwright-core (from ui/node_modules; no browser download).
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { createInterface } from "node:readline";
import { after, before } from "node:test";
import { fileURLToPath } from "node:url";
import { settler } from "./league.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, "..", "..", "ui", "package.json"));
const { chromium } = require("playwright-core");

export const serveBinary = process.env.CORVANE_SERVE;

// Starts corvane-serve on a free port; resolves when it prints its address. Extra arguments
// (such as --seed N, for a test that expects exact results) go to the server.
export async function startServer(extraArgs = []) {
  if (!serveBinary) throw new Error("CORVANE_SERVE must name the corvane-serve executable");
  const home = mkdtempSync(join(tmpdir(), "corvane-e2e-"));
  const child = spawn(serveBinary, ["--port", "0", ...extraArgs], {
    env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, "data") },
    stdio: ["ignore", "pipe", "inherit"],
  });
  const lines = createInterface({ input: child.stdout });
  const url = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("corvane-serve did not start")), 15000);
    child.once("exit", (code) => reject(new Error(`corvane-serve exited with ${code}`)));
    lines.once("line", (line) => {
      clearTimeout(timer);
      const match = /^listening on (http:\/\/127\.0\.0\.1:\d+)$/.exec(line.trim());
      match ? resolve(match[1]) : reject(new Error(`unexpected first line: ${line}`));
    });
  });
  return {
    url,
    dataFolder: join(home, "data"),
    async stop() {
      child.kill();
      await new Promise((resolve) =>
        child.exitCode !== null ? resolve() : child.once("exit", resolve),
      );
      rmSync(home, { recursive: true, force: true });
    },
  };
}

// With `scrollbars`, a box that scrolls draws its scrollbar in its own width, as the game's window
// does, where a headless browser by default draws none.
export function launchBrowser({ scrollbars = false } = {}) {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    ignoreDefaultArgs: scrollbars ? ["--hide-scrollbars"] : undefined,
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
}

// One server and one browser for a test file: started before its tests, stopped after them.
export function serverAndBrowser(serverArgs = [], browserOptions = {}) {
  const shared = { server: null, browser: null };
  before(async () => {
    shared.server = await startServer(serverArgs);
    shared.browser = await launchBrowser(browserOptions);
    // A page's uncaught errors and console errors go to stderr, so a failed wait in a run
    // elsewhere says what the page went through.
    const newPage = shared.browser.newPage.bind(shared.browser);
    shared.browser.newPage = async (...args) => {
      const page = await newPage(...args);
      page.on("pageerror", (e) => console.error(`[page error] ${e.stack ?? e}`));
      page.on("console", (m) => m.type() === "error" && console.error(`[console] ${m.text()}`));
      // Counted from its first request, so a helper can wait for its replies (league.mjs settle).
      settler(page);
      return page;
    };
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.stop();
  });
  return shared;
}
