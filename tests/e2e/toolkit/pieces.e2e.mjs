#!/usr/bin/env node
// Browser test of the pieces that show a name or a title, drawn with a generated table of names in
// every script at several widths and at the interface's scales (pieces.tsx): each shows its name
// as drawnNames.mjs reads a drawn name (its start in reading and visual order then "…", or the
// whole name), inside its box, whole on hover and in its text. Exits non-zero on a fault.
// Usage: node pieces.e2e.mjs   (CHROMIUM may name the browser binary)
import { openPage } from "./serve.mjs";
import { readPieces } from "./readPieces.mjs";
import { installNameReader } from "../drawnNames.mjs";

// The interface's scales drawn: as it opens, and its largest.
const scales = [1, 1.3];

const { page, url, problems, close } = await openPage("pieces.html");
let failed = false;
try {
  const all = { faults: [], read: 0, cut: 0 };
  const add = (r) => {
    all.faults.push(...r.faults);
    all.read += r.read;
    all.cut += r.cut;
  };
  // At the interface's own scales: the A+ scale zooms the root.
  for (const zoom of scales) {
    await page.goto(`${url}?zoom=${zoom}`);
    await page.waitForSelector(".pieces-width .piece .cut-text", { timeout: 30000 });
    await page.evaluate(() => document.fonts.ready);
    await page.evaluate(installNameReader);
    // Two frames: cuts measured on the first are drawn by the next.
    const frames = () =>
      page.evaluate(
        () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))),
      );
    await frames();
    const widths = await page.$$eval("[data-width]", (s) => s.map((e) => e.dataset.width));
    const names = await page.evaluate(() => window.pieceNames);
    const at = (r) => ({
      ...r,
      faults: r.faults.map((f) => f.replace(/ at (\d*) px,/, ` at ${zoom}× $1 px,`)),
    });
    for (const w of widths) {
      const started = Date.now();
      add(at(await page.evaluate(readPieces, { within: `[data-width="${w}"]` })));
      console.log(`  ${w} px at ${zoom}× read in ${Date.now() - started} ms`);
      // The open list of a select holding every name.
      // Scrolled to first: a scroll outside an open list closes it.
      const trigger = `[data-width="${w}"] .pieces-list button`;
      await page.evaluate((t) => document.querySelector(t).scrollIntoView(), trigger);
      await frames();
      await page.evaluate((t) => document.querySelector(t).click(), trigger);
      await page.waitForSelector("[role=option]", { state: "attached" });
      await frames();
      add(at(await page.evaluate(readPieces, { items: "[role=option]", names })));
      await page.evaluate((t) => document.querySelector(t).click(), trigger);
      await page.waitForSelector("[role=option]", { state: "detached" });
    }
  }
  // Faults grouped by their kind, piece and width, with the first of each group in full.
  const groups = new Map();
  for (const f of all.faults) {
    const key = f.slice(0, f.indexOf(" px") + 3);
    if (!groups.has(key)) groups.set(key, []);
    groups.get(key).push(f);
  }
  console.log(`read ${all.read} pieces, ${all.cut} of them cut; ${all.faults.length} faults`);
  for (const [key, list] of groups) {
    console.log(`FAIL ${list.length} × ${key}`);
    for (const f of list.slice(0, 3)) console.log(`       ${f.slice(f.indexOf(" px") + 5)}`);
  }
  if (all.read < 3000 || all.cut < 500) {
    console.log(`FAIL too few pieces read (${all.read}) or cut (${all.cut})`);
    failed = true;
  }
  if (all.faults.length > 0) failed = true;
  if (problems.length > 0) {
    console.log(`FAIL console: ${problems.slice(0, 5).join("\n")}`);
    failed = true;
  }
} finally {
  await close();
}
console.log(failed ? "FAIL" : "all pieces show their names' starts");
process.exit(failed ? 1 : 0);
