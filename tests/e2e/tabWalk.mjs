// A walk through every item of the navigation and every tab of each screen, each view read at both
// sizes with the navigation on the left and across the top (league.mjs eachPlace). A view fails on
// text cut with no "…" and, at 1280 px, on the page or a table scrolling sideways.
import { eachPlace, openSave, wait, windowSizes } from "./league.mjs";
import { layoutFaults } from "./layoutFaults.mjs";

// The groups of buttons that switch a screen's views, by their names; the other groups of buttons
// filter or sort what a view shows.
const tabGroup = /view$|^Stage$|^Dugout$|^Lineup card$|^Leaderboard$/;

// Counts the page's commands in flight, so a view is read once its replies have come and drawn.
export function settler(page, timeout = wait.timeout) {
  let inFlight = 0;
  page.on("request", () => inFlight++);
  page.on("requestfinished", () => inFlight--);
  page.on("requestfailed", () => inFlight--);
  const drawn = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  const busy = () => !!document.querySelector(".skeleton, [aria-busy=true]");
  return async function quiet() {
    const end = Date.now() + timeout;
    for (;;) {
      await page.waitForFunction(
        () => !document.querySelector(".skeleton, [aria-busy=true]"),
        null,
        {
          timeout,
        },
      );
      while (inFlight > 0 && Date.now() < end) await page.evaluate(drawn);
      await page.evaluate(drawn);
      if ((!(await page.evaluate(busy)) && inFlight === 0) || Date.now() > end) return;
    }
  };
}

// The faults of the walk in what layoutFaults finds on the screen and its pane.
async function viewFaults(page, { width }) {
  const { faults } = await page.evaluate(layoutFaults, ".frame-body");
  const wide = await page.evaluate(() => document.documentElement.scrollWidth - innerWidth);
  const kept = faults.filter(
    (f) => f.startsWith("cut without …") || (width >= 1280 && f.startsWith("scrolls sideways")),
  );
  if (width >= 1280 && wide > 0) kept.push(`the page scrolls sideways by ${wide}px`);
  return kept;
}

const tabGroups = (page) =>
  page
    .locator(".frame-body [role=group][aria-label]")
    .evaluateAll(
      (groups, source) =>
        groups
          .filter(
            (g) => g.checkVisibility() && new RegExp(source).test(g.getAttribute("aria-label")),
          )
          .map((g) => g.getAttribute("aria-label")),
      tabGroup.source,
    );

// Closes the dialogs a screen opens by itself (a phase's primer).
export async function dismissDialogs(page, quiet) {
  await quiet();
  while (await page.getByRole("dialog").count()) {
    await page.keyboard.press("Escape");
    await quiet();
  }
}

// Reads the view at every place and size, then each tab of each group of tabs it shows, and the
// tabs those show in turn; each group is walked once per screen. Leaves each group on its first tab.
async function walkTabs(page, quiet, name, found, walked, views) {
  for (const label of await tabGroups(page)) {
    if (walked.has(label)) continue;
    walked.add(label);
    const group = page.locator(`.frame-body [role=group][aria-label="${label}"]`).first();
    // A tab is pressed or not; a group's other buttons (a stage's rules help) are no tabs.
    const tabs = group.locator("button[aria-pressed]:enabled");
    const names = await tabs.evaluateAll((buttons) =>
      buttons.map((b) => b.getAttribute("aria-label") ?? b.innerText.trim().replace(/\s+/g, " ")),
    );
    const first = await tabs.evaluateAll((buttons) =>
      buttons.findIndex((b) => b.getAttribute("aria-pressed") === "true"),
    );
    for (const [i, tab] of names.entries()) {
      if (i === first) continue;
      await tabs.nth(i).click(wait);
      await quiet();
      const view = `${name} › ${tab}`;
      views.push(view);
      found.push(...(await eachPlace(page, view, (at) => viewFaults(page, at), "tabs-")));
      await walkTabs(page, quiet, view, found, walked, views);
    }
    if (first >= 0 && names.length > 1) {
      await tabs.nth(first).click(wait);
      await quiet();
    }
  }
}

// Every item of the navigation (as the sidebar lists them) and every tab on it, read at `stop`;
// returns the views walked and the faults found, one line each, named by stop, item and tab.
export async function walkEveryItem(page, quiet, stop) {
  const found = [];
  const views = [];
  await page.locator(".sidebar .nav-item").first().waitFor(wait);
  const items = await page
    .locator(".sidebar .nav-item[aria-label]")
    .evaluateAll((els) => els.map((el) => el.getAttribute("aria-label")));
  for (const item of items) {
    const entry = page.locator(`.sidebar .nav-item[aria-label="${item}"]`);
    if ((await entry.getAttribute("aria-current")) !== "page") await entry.click(wait);
    await page.locator(`.sidebar .nav-item[aria-current=page][aria-label="${item}"]`).waitFor(wait);
    await dismissDialogs(page, quiet);
    const name = `${stop} › ${item}`;
    views.push(name);
    found.push(...(await eachPlace(page, name, (at) => viewFaults(page, at), "tabs-")));
    await walkTabs(page, quiet, name, found, new Set(), views);
  }
  return { views, found };
}

// Opens the save of the file's server on a page of its own and walks it at `stop` (walkEveryItem).
export async function walkSave(shared, stop) {
  const page = await shared.browser.newPage({
    viewport: { width: windowSizes[0][0], height: windowSizes[0][1] },
    reducedMotion: "reduce",
  });
  const quiet = settler(page);
  await openSave(shared, page);
  // Toasts come and go on their own clock; what they cover is not these screens' fault.
  await page.addStyleTag({ content: ".toast-host { display: none !important; }" });
  const walked = await walkEveryItem(page, quiet, stop);
  await page.close();
  return walked;
}
