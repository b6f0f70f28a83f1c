// The shell and the screens around it with every name at its bound, at 1280×800 and 1024×680:
// the sidebar (left and across the top), Preview's and the Schedule's games, the schedule swaps,
// the RPI Top 25, History's Awards and Rushmore cards, Promotion & Relegation and the Main Menu's
// pennants. One tiered league with promotion is walked through a season; each screen is read for
// text that does not fit (layoutFaults.mjs) and for what the detector cannot see: a name cut
// without "…", the current navigation item out of view, "vs"/"at" or a rank apart from its
// school, a pennant's text outside its shape.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  boundTitleFaults,
  fiftyRules,
  invoker,
  newBoundsLeague,
  shoot,
  strongest,
  wait,
  settle,
} from "./league.mjs";
import { layoutFaults } from "./layoutFaults.mjs";

const shared = serverAndBrowser(["--seed", "29"]);
const invoke = invoker(shared);

const sizes = [
  [1280, 800],
  [1024, 680],
];

// Text cut by its box (wider than it shows) that neither ends in "…" nor names itself whole on
// hover; and text in a box that shows "…" but has no title to show it whole.
function cutWithoutEllipsis(within) {
  const scope = document.querySelector(within) ?? document.querySelector("#root");
  const found = [];
  for (const el of scope.querySelectorAll("*")) {
    if (
      !el.checkVisibility({ visibilityProperty: true }) ||
      el.closest("svg, .sr-only, .phase-list")
    )
      continue;
    if (![...el.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim())) continue;
    // The box that clips this text: the element itself or the nearest that hides overflow.
    let box = el;
    while (box && box !== scope && getComputedStyle(box).overflowX === "visible")
      box = box.parentElement;
    if (!box || box === scope) continue;
    const s = getComputedStyle(box);
    if (/auto|scroll/.test(s.overflowX)) continue;
    const range = document.createRange();
    range.selectNodeContents(el);
    const text = range.getBoundingClientRect();
    const edge = box.getBoundingClientRect();
    const clipped = text.right > edge.right + 1 || box.scrollWidth > box.clientWidth + 1;
    const lineClamped = s.webkitLineClamp !== "none" && box.scrollHeight > box.clientHeight + 1;
    if (!clipped && !lineClamped) continue;
    const label = `"${el.textContent.trim().slice(0, 40)}"`;
    // The "…" is drawn only where the text flows in the clipping box itself: a button or an
    // inline block between them is cut whole, mid-word.
    let atomic = false;
    for (let a = el; a !== box; a = a.parentElement)
      if (getComputedStyle(a).display !== "inline") atomic = true;
    // Only a block container draws the "…"; a flex or grid box clips its text without one.
    const block = /^(block|inline-block|flow-root|list-item|table-cell)$/.test(s.display);
    if ((!lineClamped && (s.textOverflow !== "ellipsis" || !block)) || atomic)
      found.push(`cut without "…": ${label}`);
    // A player's link shows his whole name in the card that hovering opens.
    else if (!box.closest("[title]") && !el.closest("[title]") && !el.closest(".player-link"))
      found.push(`cut with no way to see it whole: ${label}`);
  }
  return [...new Set(found)];
}

// Every fault of the page at both sizes, with a screenshot of each; `keep` picks the lines that
// belong to the screen under test.
async function faultsAt(page, name, { keep = () => true, within = null } = {}) {
  const found = [];
  for (const [width, height] of sizes) {
    await page.setViewportSize({ width, height });
    await settle(page);
    const { faults } = await page.evaluate(layoutFaults, within);
    const cut = await page.evaluate(cutWithoutEllipsis, within ?? "#root");
    const titles = await boundTitleFaults(page, within ?? "#root");
    found.push(
      ...[...faults, ...cut, ...titles].filter(keep).map((f) => `${name} @${width}: ${f}`),
    );
    if (width >= 1280) {
      const wide = await page.evaluate(() => document.documentElement.scrollWidth - innerWidth);
      if (wide > 0) found.push(`${name} @${width}: the page scrolls sideways by ${wide}px`);
    }
    if (process.env.CORVANE_SHOTS)
      await page.screenshot({
        path: `${process.env.CORVANE_SHOTS}/${name.replace(/\W+/g, "-")}-${width}.png`,
      });
  }
  await page.setViewportSize({ width: sizes[0][0], height: sizes[0][1] });
  return found;
}

async function eachSize(page, check) {
  const found = [];
  for (const [width, height] of sizes) {
    await page.setViewportSize({ width, height });
    await settle(page);
    const fault = await check();
    for (const line of [fault].flat()) if (line) found.push(`@${width}: ${line}`);
  }
  await page.setViewportSize({ width: sizes[0][0], height: sizes[0][1] });
  return found;
}

// "vs"/"at", a rank chip or an arrow on another line than the school it belongs to.
function apartFromSchool(within) {
  const scope = document.querySelector(within);
  const found = [];
  const marks = [...scope.querySelectorAll("span")].filter(
    (el) => /^(vs|at|↑|↓)$/.test(el.textContent.trim()) || el.matches(".poll-badge, .rank-badge"),
  );
  for (const mark of marks) {
    const link = mark.parentElement.querySelector(":scope > .player-link, :scope > * .player-link");
    if (!link || !mark.checkVisibility()) continue;
    const a = mark.getBoundingClientRect();
    const b = link.getBoundingClientRect();
    if (Math.abs(a.top + a.height / 2 - (b.top + b.height / 2)) > 4)
      found.push(`"${mark.textContent.trim()}" apart from "${link.textContent.slice(0, 30)}"`);
  }
  return [...new Set(found)];
}

test("names at their bounds fit the shell and its screens", { timeout: 540000 }, async (t) => {
  let state = await newBoundsLeague(
    invoke,
    "Bounds League",
    fiftyRules({ promotion: 2 }),
    strongest,
  );
  const page = await shared.browser.newPage({
    viewport: { width: sizes[0][0], height: sizes[0][1] },
    reducedMotion: "reduce",
  });
  const reopen = async () => {
    await page.goto(shared.server.url + "/");
    await page.getByRole("button", { name: "Continue", exact: true }).click(wait);
    // Toasts come and go on their own clock; what they cover is not these screens' fault.
    await page.addStyleTag({ content: ".toast-host { display: none !important; }" });
  };
  const open = async (label, heading = label) => {
    await page.locator(`.sidebar .nav-item[aria-label^="${label}"]`).first().click(wait);
    await page.getByRole("heading", { name: heading, exact: true }).first().waitFor(wait);
    await page
      .locator(".skeleton")
      .first()
      .waitFor({ state: "detached", ...wait });
  };
  await reopen();

  await t.test(
    "the sidebar leaves the navigation its room and the current item in view",
    async () => {
      const found = [];
      for (const [width, height] of sizes) {
        await page.setViewportSize({ width, height });
        // The list scrolled to its foot, then a view picked without scrolling it (as a phase's
        // button or a reload does): the current item comes into view by itself.
        await open("History");
        await page.evaluate(() =>
          document.querySelector('.nav-item[aria-label^="Preview"]').click(),
        );
        await page.getByRole("heading", { name: "Season Preview" }).waitFor(wait);
        await settle(page);
        const fault = await page.evaluate(() => {
          const nav = document.querySelector(".shell-nav").getBoundingClientRect();
          const item = document
            .querySelector(".nav-item[aria-current=page]")
            .getBoundingClientRect();
          const side = document.querySelector(".sidebar").getBoundingClientRect();
          if (item.top < nav.top - 1 || item.bottom > nav.bottom + 1)
            return "the current item, Preview, is out of view";
          if (nav.height < 0.6 * side.height)
            return `the navigation has ${Math.round(nav.height)} of ${side.height} px`;
          return null;
        });
        if (fault) found.push(`@${width}: ${fault}`);
      }
      await page.setViewportSize({ width: sizes[0][0], height: sizes[0][1] });
      found.push(...(await faultsAt(page, "preview")));
      assert.deepEqual(found, []);
    },
  );

  await t.test("with the navigation on top, the school keeps to its share of the bar", async () => {
    await page.evaluate(() => localStorage.setItem("corvane.navigationPosition", "top"));
    await reopen();
    const found = [];
    try {
      await open("Schedule");
      found.push(
        ...(await eachSize(page, () =>
          page.evaluate(() => {
            const school = document.querySelector(".team-block").getBoundingClientRect();
            const nav = document.querySelector(".shell-nav").getBoundingClientRect();
            return school.width > innerWidth / 3 || nav.width < innerWidth / 3
              ? `the school takes ${Math.round(school.width)} px, the navigation ${Math.round(nav.width)}`
              : null;
          }),
        )),
      );
      found.push(...(await faultsAt(page, "navigation on top", { within: ".sidebar" })));
    } finally {
      await page.evaluate(() => localStorage.setItem("corvane.navigationPosition", "left"));
    }
    assert.deepEqual(found, []);
  });

  await t.test("the schedule swaps keep each opponent on one line", async () => {
    await reopen();
    await open("Schedule");
    await page.locator(".detail tbody tr").first().waitFor(wait);
    const found = await faultsAt(page, "swaps");
    found.push(...(await eachSize(page, () => page.evaluate(apartFromSchool, "#root"))));
    await open("Preview", "Season Preview");
    found.push(...(await faultsAt(page, "preview schedule")));
    found.push(...(await eachSize(page, () => page.evaluate(apartFromSchool, "main"))));
    assert.deepEqual(found, []);
  });

  await t.test("the season's schedule and the RPI Top 25 cut long schools with …", async () => {
    state = await advanceTo(invoke, state, "regular_season");
    await invoke("sim", { scope: "week" });
    await invoke("sim", { scope: "week" });
    await reopen();
    await page.keyboard.press("Escape");
    await open("Schedule");
    const found = await faultsAt(page, "schedule");
    found.push(...(await eachSize(page, () => page.evaluate(apartFromSchool, "main"))));
    await open("Rankings");
    await page.getByRole("table", { name: "RPI Top 25" }).waitFor(wait);
    found.push(...(await faultsAt(page, "RPI Top 25")));
    assert.deepEqual(found, []);
  });

  await t.test("Promotion & Relegation, History's awards and Rushmore", async () => {
    state = await advanceTo(invoke, state, "postseason_wrap");
    await reopen();
    await open("Conference Summary");
    await open("Promotion & Relegation");
    await page.getByRole("table", { name: "Promotion and relegation" }).waitFor(wait);
    const found = await faultsAt(page, "promotion");
    found.push(...(await eachSize(page, () => page.evaluate(apartFromSchool, "main"))));
    await open("History");
    await page
      .getByRole("group", { name: "History view" })
      .getByRole("button", { name: "Awards" })
      .click(wait);
    await page.locator(".award-card").first().waitFor(wait);
    found.push(...(await faultsAt(page, "history awards")));
    await page
      .getByRole("group", { name: "History view" })
      .getByRole("button", { name: "Rushmore" })
      .click(wait);
    await page.locator(".rushmore-card").first().waitFor(wait);
    found.push(...(await faultsAt(page, "history rushmore")));
    assert.deepEqual(found, []);
  });

  await t.test("the Main Menu's pennants hold their text inside their stitching", async () => {
    await page.goto(shared.server.url + "/");
    await page.getByRole("button", { name: "Continue", exact: true }).waitFor(wait);
    // The pennants come in a reply of their own, after the saves: read once the wall is drawn
    // or their read has failed.
    await page.locator(".pennant-wall, .menu-panel .load-retry").first().waitFor(wait);
    assert.deepEqual(await page.locator(".menu-panel .load-retry .error").allTextContents(), []);
    const pennants = await page.locator(".pennant-wall path[stroke-dasharray]").count();
    assert.ok(pennants > 0, "the season won no pennant to look at");
    const found = await faultsAt(page, "main menu");
    found.push(
      ...(await eachSize(page, () =>
        page.evaluate(() => {
          const panel = document.querySelector(".menu-panel").getBoundingClientRect();
          for (const stitch of document.querySelectorAll(".pennant-wall path[stroke-dasharray]")) {
            const shape = stitch.parentElement;
            const r = shape.getBoundingClientRect();
            if (r.left < panel.right - 1) return "a pennant reaches under the menu panel";
            for (const text of shape.querySelectorAll("text")) {
              const b = text.getBBox();
              const corners = [
                [b.x + b.width, b.y + 0.45 * b.height],
                [b.x + b.width, b.y + b.height - 0.25 * b.height],
              ];
              if (!corners.every(([x, y]) => stitch.isPointInFill(new DOMPoint(x, y))))
                return `"${text.textContent}" runs over the stitching`;
            }
          }
          return null;
        }),
      )),
    );
    assert.deepEqual(found, []);
  });
  await page.close();
});
