#!/usr/bin/env node
// Browser test of two-line titles in flex rows whose other side changes (steps.tsx), as an award
// list's labels do while its winners are revealed: after each change the titles settle within a
// few frames, and measuring their cuts touches nothing of the page outside them (a page holding
// `:has()` rules restyles itself whole for any change in its tree, so a measure made in the page
// costs every element on it). Counts, not times. Exits non-zero on a fault.
// Usage: node steps.e2e.mjs   (CHROMIUM may name the browser binary)
import { openPage } from "./serve.mjs";

const { page, url, problems, close } = await openPage("steps.html");
const faults = [];
try {
  await page.goto(url);
  await page.waitForSelector(".ceremony-step-label", { timeout: 30000 });
  await page.evaluate(() => document.fonts.ready);
  for (let round = 1; round <= 4; round++) {
    // Frames until five in a row change nothing; changes counted outside the lists themselves.
    const seen = await page.evaluate(
      () =>
        new Promise((resolve) => {
          let frames = 0;
          let quiet = 0;
          let outside = 0;
          const lists = document.querySelector("main");
          const watch = new MutationObserver((records) => {
            quiet = -1;
            outside += records.filter((r) => !lists.contains(r.target)).length;
          });
          watch.observe(document.body, {
            subtree: true,
            childList: true,
            attributes: true,
            characterData: true,
          });
          document.querySelectorAll(".reveal").forEach((b) => b.click());
          const cut = document.querySelectorAll(".ceremony-step-label .is-cut").length;
          const tick = () => {
            frames++;
            quiet++;
            if (quiet < 5 && frames < 120) return requestAnimationFrame(tick);
            watch.disconnect();
            resolve({ frames, outside, cut });
          };
          requestAnimationFrame(tick);
        }),
    );
    console.log(`  round ${round}: ${JSON.stringify(seen)}`);
    if (seen.frames > 20) faults.push(`round ${round}: the titles took ${seen.frames} frames`);
    if (seen.outside > 0)
      faults.push(`round ${round}: measuring changed the page ${seen.outside} times outside`);
    if (seen.cut < 100) faults.push(`round ${round}: only ${seen.cut} titles cut`);
  }
  if (problems.length > 0) faults.push(`console: ${problems.slice(0, 5).join("\n")}`);
} finally {
  await close();
}
for (const f of faults) console.log(`FAIL ${f}`);
console.log(faults.length ? "FAIL" : "the titles settle, measured apart from the page");
process.exit(faults.length ? 1 : 0);
