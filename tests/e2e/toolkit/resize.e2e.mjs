#!/usr/bin/env node
// Browser test of cut names when the window changes (resize.tsx): however the width comes to be
// (a storm of sizes one a frame, a drag back and forth a few pixels a frame, on a loaded machine
// or not) every cut, one frame after the last change, is the cut a fresh draw makes at that
// width; at the interface's scales each cut keeps inside its box and is the cut made unscaled;
// a grapheme wider than its box is clipped with "…" inside it. Exits non-zero on a fault.
// Usage: node resize.e2e.mjs   (CHROMIUM may name the browser binary)
import { openPage } from "./serve.mjs";

const { page, url, problems, close } = await openPage("resize.html");
const faults = [];

// What each box draws: its shown text, "…" where a cut ends, in reading order.
const readCuts = () =>
  page.evaluate(() =>
    [...document.querySelectorAll(".box")].map((box) => {
      if (box.getClientRects().length === 0) return "(not drawn)";
      let drawn = "";
      const walk = (node) => {
        if (node.nodeType === Node.TEXT_NODE) drawn += node.data;
        else if (!node.classList?.contains("cut-hidden")) {
          node.childNodes.forEach(walk);
          if (node.classList?.contains("cut-end")) drawn += "…";
        }
      };
      walk(box.querySelector(".cut-text") ?? box);
      return drawn;
    }),
  );

// One frame drawn after what was asked: the cut is made in the frame that lays out the change.
const frame = () =>
  page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
const setRoom = (width) =>
  page.evaluate((w) => document.documentElement.style.setProperty("--room", `${w}px`), width);

async function freshDraw() {
  await page.evaluate(() => window.redraw());
  await frame();
  return readCuts();
}

// Compares the cuts standing after `change` with a fresh draw at the width it ends on.
async function sameAsFresh(label, change) {
  await change();
  await frame();
  const after = await readCuts();
  const fresh = await freshDraw();
  const differ = after.flatMap((shown, i) => (shown === fresh[i] ? [] : [[shown, fresh[i]]]));
  if (differ.length)
    faults.push(
      `${label}: ${differ.length} cuts differ from a fresh draw, e.g. ${differ
        .slice(0, 3)
        .map(([a, b]) => `"${a}" where a fresh draw shows "${b}"`)
        .join("; ")}`,
    );
  return fresh;
}

try {
  await page.goto(url);
  await page.waitForSelector(".box .cut-text", { timeout: 30000 });
  await page.evaluate(() => document.fonts.ready);
  const cdp = await page.context().newCDPSession(page);

  // Plays the widths in the page, one a frame, then sets the last.
  const play = (widths) =>
    page.evaluate(
      (ws) =>
        new Promise((done) => {
          const next = (i) => {
            if (i === ws.length) return done();
            document.documentElement.style.setProperty("--room", `${ws[i]}px`);
            requestAnimationFrame(() => next(i + 1));
          };
          next(0);
        }),
      widths,
    );
  // Few boxes, so the frames come fast: a hundred sizes in two seconds.
  const few = await page.addStyleTag({ content: ".case:nth-child(n + 9) { display: none; }" });
  // A storm: a hundred sizes in a row, one a frame, ending narrow, then wide again.
  const sizes = Array.from({ length: 100 }, (_, i) => 400 + ((i * 373) % 900));
  await sameAsFresh("after a storm of sizes, narrow", () => play([...sizes, 520]));
  await sameAsFresh("after a storm of sizes, wide", () => play([...sizes, 1300]));

  // A drag back and forth, 2 px a frame, on a machine four times slower.
  const drag = (from, to) =>
    Array.from(
      { length: Math.abs(to - from) / 2 + 1 },
      (_, i) => from + Math.sign(to - from) * 2 * i,
    );
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await sameAsFresh("after a drag narrower and back, loaded", () =>
    play([...drag(900, 600), ...drag(600, 900), ...drag(900, 600), ...drag(600, 900)]),
  );
  await sameAsFresh("after a drag narrower, loaded", () => play(drag(900, 560)));
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  await few.evaluate((style) => style.remove());

  // The interface's scales: the CSS zoom a browser is given. Each cut keeps inside its box, and
  // zooming changes no cut (within a grapheme, for the glyphs' hinting at another size).
  await setRoom(700);
  const plain = await freshDraw();
  for (const zoom of [1, 0.9, 1.15, 1.3]) {
    await page.evaluate((z) => (document.documentElement.style.zoom = String(z)), zoom);
    const zoomed = await freshDraw();
    const off = zoomed.filter((shown, i) => Math.abs([...shown].length - [...plain[i]].length) > 2);
    if (off.length)
      faults.push(
        `zoom ${zoom}: ${off.length} cuts differ from the unzoomed ones, e.g. "${off[0]}"`,
      );
    const outside = await page.evaluate(() =>
      [...document.querySelectorAll(".box .cut-text")].flatMap((el) => {
        const face = el.querySelector(".cut-face") ?? el;
        const lines = el.classList.contains("wraps") || el.classList.contains("clamp-2") ? 2 : 1;
        // A tight face clips what it shows by design: its clip must keep to the box.
        const drawn = face.querySelector(".cut-clip") ?? face;
        const box = el.getBoundingClientRect();
        let rects;
        if (drawn === face) {
          const range = document.createRange();
          range.selectNodeContents(face);
          rects = [...range.getClientRects()].filter((r) => r.width > 0 && r.height > 0);
        } else rects = [drawn.getBoundingClientRect()];
        const out = rects.some((r) => r.left < box.left - 1 || r.right > box.right + 1);
        // Lines, a glyph of a taller fallback font standing a little higher on the same one.
        let count = 0;
        let bottom = -Infinity;
        for (const r of rects.sort((a, b) => a.top - b.top)) {
          if ((r.top + r.bottom) / 2 > bottom) [count, bottom] = [count + 1, r.bottom];
          else bottom = Math.max(bottom, r.bottom);
        }
        return out || count > lines ? [`${el.getAttribute("title")} (${count} lines)`] : [];
      }),
    );
    if (outside.length)
      faults.push(
        `zoom ${zoom}: ${outside.length} names run out of their box, e.g. "${outside[0]}"`,
      );
  }
  await page.evaluate(() => (document.documentElement.style.zoom = ""));

  // A grapheme wider than its box: drawn inside the box, with "…" drawn inside it too.
  await setRoom(330);
  await freshDraw();
  const wide = await page.evaluate(() =>
    [...document.querySelectorAll(".box[data-kind=line] .cut-text")]
      .filter((el) => ["\uFDFD", "👩🏽‍🦰‍🧑🏿‍🦲‍🐈‍⬛"].includes(el.getAttribute("title")))
      .map((el) => {
        const box = el.parentElement.getBoundingClientRect();
        const own = el.getBoundingClientRect();
        const face = el.querySelector(".cut-face");
        const mark = face ? getComputedStyle(face, "::after").content : "none";
        const clip = el.querySelector(".cut-clip")?.getBoundingClientRect();
        return {
          name: el.getAttribute("title"),
          width: Math.round(box.width),
          over: Math.round(own.right - box.right),
          mark,
          // What the "…" is given beside the clipped grapheme.
          room: clip ? Math.round(own.width - clip.width) : 0,
        };
      }),
  );
  if (wide.length !== 2) faults.push(`the wide graphemes were not both drawn (${wide.length})`);
  for (const w of wide) {
    if (w.over > 0) faults.push(`"${w.name}" runs ${w.over} px out of its ${w.width} px box`);
    if (!w.mark.includes("…") || w.room < 4)
      faults.push(`"${w.name}" in its ${w.width} px box is clipped with no "…" inside it`);
  }
} catch (error) {
  faults.push(`the test failed: ${error.message}`);
} finally {
  await close();
}
for (const p of problems) faults.push(p);
for (const f of faults) console.log(`FAIL ${f}`);
console.log(faults.length ? "FAIL" : "PASS");
process.exit(faults.length ? 1 : 0);
