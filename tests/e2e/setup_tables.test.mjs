// League Setup's conference editor and Choose a Program at 1280×800 and 1024×680 with the
// navigation on the left and across the top, for a universe made in the editor from "The Fifty"
// whose every name stands at its bound, every third school in Chinese and every sixth one long
// word, and the titles at theirs. Each look fails on a table scrolling sideways, text cut without
// "…" or not whole on hover, a school wrapped over more than two lines, Take Over set on more than
// one line, and its foot drawn over the pane's rows above it (layoutFaults.mjs finds the rest of
// what does not fit).
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  atBound,
  boundsUniverse,
  eachPlace,
  fiftyRules,
  invoker,
  nameBounds,
  oneWordSchool,
  openSave,
  wait,
  windowSizes,
} from "./league.mjs";
import { cutNotWhole, layoutFaults } from "./layoutFaults.mjs";

const shared = serverAndBrowser(["--seed", "41"]);
const invoke = invoker(shared);

const universeName = "Bounds in Every Script";
// A school's name in Chinese, at its bound of characters.
const chineseSchool = (i) =>
  `第${[...String(i)].map((d) => "〇一二三四五六七八九"[d]).join("")}国立北海道札幌農業工業技術総合科学大学校附属研究院`
    .repeat(3)
    .slice(0, nameBounds.school);

// "The Fifty" with every name at its bound, as the editor saves it; every third school in Chinese
// and every sixth one word.
async function everyScriptUniverse() {
  const universe = await boundsUniverse(invoke, {
    school: (p, i) =>
      i % 3 === 0
        ? chineseSchool(i)
        : i % 6 === 1
          ? oneWordSchool(i)
          : atBound(p.school, nameBounds.school),
  });
  return { ...universe, name: universeName };
}

// A member's cell whose school and nickname take more than two lines.
function wrappedMembers() {
  return [...document.querySelectorAll(".conf-detail tbody td:first-child")].flatMap((td) => {
    const style = getComputedStyle(td);
    const line = parseFloat(style.lineHeight) || 1.2 * parseFloat(style.fontSize);
    const range = document.createRange();
    range.selectNodeContents(td);
    const lines = Math.round(range.getBoundingClientRect().height / line);
    return lines > 2 ? [`"${td.textContent.slice(0, 40)}" takes ${lines} lines`] : [];
  });
}

// What does not fit inside `within`: the detector's faults, it or a table inside it wider than
// its box by any amount, and a cut text not whole on hover.
async function faultsIn(page, within) {
  const { faults } = await page.evaluate(layoutFaults, within);
  faults.push(...(await page.evaluate(cutNotWhole, within)));
  faults.push(
    ...(await page.evaluate(
      (within) =>
        [document.querySelector(within), ...document.querySelectorAll(`${within} .dt-wrap`)]
          .filter((box) => box.checkVisibility() && box.scrollWidth > box.clientWidth)
          .map((box) => `${box.className} of ${box.scrollWidth}px in ${box.clientWidth}px`),
      within,
    )),
  );
  return faults;
}

test(
  "League Setup and Choose a Program hold names at their bounds",
  { timeout: 300000 },
  async (t) => {
    const universe = await everyScriptUniverse();
    await invoke("save_universe", { universe });

    await t.test("the conference editor's member table", async () => {
      const page = await shared.browser.newPage({
        viewport: { width: windowSizes[0][0], height: windowSizes[0][1] },
        reducedMotion: "reduce",
      });
      await page.goto(shared.server.url + "/");
      await page.getByRole("button", { name: "New Game" }).click(wait);
      await page.getByRole("cell", { name: new RegExp(universeName) }).click(wait);
      await page.getByRole("button", { name: "Next: Rules" }).click(wait);
      await page.getByRole("button", { name: "Next: Conferences" }).click(wait);
      await page.getByRole("navigation", { name: "Conferences" }).waitFor(wait);
      await page.locator(".conf-detail tbody tr").first().waitFor(wait);
      const found = await eachPlace(
        page,
        "conference editor",
        async () => [
          ...(await faultsIn(page, ".conf-detail")),
          ...(await page.evaluate(wrappedMembers)),
        ],
        "setup-",
      );
      assert.deepEqual(found, []);
      await page.close();
    });

    await t.test("Take Over with a school in Chinese", async () => {
      await invoke("create_save", { name: "Choose", universe, rules: fiftyRules() });
      const page = await shared.browser.newPage({
        viewport: { width: windowSizes[0][0], height: windowSizes[0][1] },
        reducedMotion: "reduce",
      });
      await openSave(shared, page);
      const row = page.getByRole("main").locator("tbody tr", { hasText: chineseSchool(0) });
      await row.locator("td").last().click(wait);
      await page.getByRole("button", { name: `Take Over ${chineseSchool(0)}` }).waitFor(wait);
      await page.locator(".choose-form .rating-heads").first().waitFor(wait);
      const found = await eachPlace(
        page,
        "choose a program",
        async () => {
          // The pane scrolled to its end, where the foot stands over the last rows.
          await page.locator(".detail").evaluate((pane) => (pane.scrollTop = pane.scrollHeight));
          await page.waitForTimeout(100);
          return [
            ...(await faultsIn(page, ".detail")),
            ...(await page.evaluate(() => {
              const faults = [];
              // Take Over keeps to one line, so the foot keeps its height whatever the school.
              const button = document.querySelector(".choose-foot button[type=submit]");
              const texts = document.createTreeWalker(button, NodeFilter.SHOW_TEXT);
              const tops = new Set();
              for (let node = texts.nextNode(); node; node = texts.nextNode()) {
                const range = document.createRange();
                range.selectNodeContents(node);
                for (const r of range.getClientRects())
                  if (r.width > 1) tops.add(Math.round(r.top));
              }
              if (tops.size > 1) faults.push(`Take Over takes ${tops.size} lines`);
              const foot = document.querySelector(".choose-foot").getBoundingClientRect();
              for (const el of document.querySelectorAll(".choose-form > :not(.choose-foot)")) {
                const r = el.getBoundingClientRect();
                if (r.height > 0 && r.bottom > foot.top + 1)
                  faults.push(
                    `the foot stands ${Math.round(r.bottom - foot.top)}px over "${el.textContent.slice(0, 30)}"`,
                  );
              }
              return faults;
            })),
          ];
        },
        "setup-",
      );
      assert.deepEqual(found, []);
      await page.close();
    });
  },
);
