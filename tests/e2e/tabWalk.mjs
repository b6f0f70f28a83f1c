// A walk through every item of the navigation and every tab of each screen, each view read at both
// sizes with the navigation on the left and across the top (league.mjs eachPlace), and of the views
// a walk of tabs does not reach (a row picked, a screen before the save has a program). A view
// fails on whatever viewFaults.mjs finds: every kind of layoutFaults (at 1024 px a table narrowed to
// its required columns, which layoutFaults leaves as a note, counts as well), a cut name drawn
// wrong, and the page scrolling sideways.
import assert from "node:assert/strict";
import { dismissDialogs, eachPlace, openSave, settler, wait, windowSizes } from "./league.mjs";
import { viewFaults } from "./viewFaults.mjs";

// The groups of buttons that switch a screen's views, by their names; the other groups of buttons
// filter or sort what a view shows. A scope (national, a conference, a program) draws other rows
// in other tables: the views after it are walked again under each of its choices.
const tabGroup =
  /view$|^Stage$|^Dugout$|^Lineup card$|^Leaderboard$|^Stat group$|^Scope$|^Champions scope$/;
const scopeGroup = /^Scope$|^Champions scope$/;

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

// Reads the view at every place and size, then each tab of each group of tabs it shows, and the
// tabs those show in turn; each group is walked once per screen, but under each choice of a scope
// the groups that follow it are walked again. Leaves each group on its first tab.
async function walkTabs(page, quiet, name, found, walked, views, known) {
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
      found.push(...(await eachPlace(page, view, () => viewFaults(page, known), "tabs-")));
      const under = scopeGroup.test(label) ? new Set(walked) : walked;
      await walkTabs(page, quiet, view, found, under, views, known);
    }
    if (first >= 0 && names.length > 1) {
      await tabs.nth(first).click(wait);
      await quiet();
    }
  }
}

// An item of the navigation by its name; its label may add a state ("Schedule, done" once a
// task of the preseason is seen, "Training, 11 needing attention").
const itemNamed = (item, state = "") =>
  `.sidebar .nav-item${state}:is([aria-label="${item}"], [aria-label^="${item}, "])`;
const itemName = (label) => label.replace(/, .*$/, "");

// Opens the item of the navigation (unless it is open) and closes what dialogs it opens.
async function goTo(page, quiet, item) {
  const entry = page.locator(itemNamed(item));
  if ((await entry.getAttribute("aria-current")) !== "page") await entry.click(wait);
  await page.locator(itemNamed(item, "[aria-current=page]")).waitFor(wait);
  await dismissDialogs(page, quiet);
}

// Every item of the navigation (as the sidebar lists them, or those of them named in `only`) and
// every tab on it, read at `stop`; returns the views walked and the faults found, one line each,
// named by stop, item and tab. `names`, if given, are the universe's names (viewFaults).
export async function walkEveryItem(page, quiet, stop, only = null, names = null) {
  const found = [];
  const views = [];
  await page.locator(".sidebar .nav-item").first().waitFor(wait);
  const items = await page
    .locator(".sidebar .nav-item[aria-label]")
    .evaluateAll((els) => els.map((el) => el.getAttribute("aria-label")));
  for (const item of items.map(itemName).filter((i) => !only || only.includes(i))) {
    await goTo(page, quiet, item);
    const name = `${stop} › ${item}`;
    views.push(name);
    found.push(...(await eachPlace(page, name, () => viewFaults(page, names), "tabs-")));
    await walkTabs(page, quiet, name, found, new Set(), views, names);
  }
  return { views, found };
}

// Reads views that no tab shows (a row picked, a pane scrolled to its foot), each at every place
// and size: each one's item of the navigation, if it names one, is opened, and `show(page, quiet)`
// brings the view onto the screen, again before each look, for a change of the navigation's place
// may draw the screen anew. Returns as walkEveryItem.
export async function readViews(page, quiet, stop, views, names = null) {
  const found = [];
  const walked = [];
  for (const { name, item, show } of views) {
    const view = `${stop} › ${name}`;
    walked.push(view);
    if (item) await goTo(page, quiet, item);
    const look = async () => {
      await show(page, quiet);
      await quiet();
      return viewFaults(page, names);
    };
    found.push(...(await eachPlace(page, view, look, "tabs-")));
  }
  return { views: walked, found };
}

// A page of its own on the file's server, at the usual size, with reduced motion and no toasts
// (they come and go on their own clock; what they cover is not these screens' fault), opened by
// `open(page, quiet)` and walked by `walk(page, quiet)`, whose reply it returns; `route`, if
// given, sees every command on its way.
async function onPage(shared, open, walk, route = null) {
  const page = await shared.browser.newPage({
    viewport: { width: windowSizes[0][0], height: windowSizes[0][1] },
    reducedMotion: "reduce",
  });
  if (route) await page.route("**/invoke", route);
  const quiet = settler(page);
  await open(page, quiet);
  await page.addStyleTag({ content: ".toast-host { display: none !important; }" });
  const walked = await walk(page, quiet);
  await page.close();
  return walked;
}

// Opens the save of the file's server on a page of its own and walks it at `stop`: every item of
// the navigation (those in `only`, if given) and every tab on it (walkEveryItem), then the views
// in `extra` (readViews). `start(page, quiet)`, if given, acts on the screen before the walk;
// `names`, if given, are the universe's names, each to be shown set apart (viewFaults); `route`
// as onPage's.
export async function walkSave(
  shared,
  stop,
  { only = null, start = null, extra = [], names = null, route = null } = {},
) {
  return onPage(
    shared,
    async (page, quiet) => {
      await openSave(shared, page);
      await dismissDialogs(page, quiet);
      if (start) await start(page, quiet);
    },
    async (page, quiet) => {
      const items = await walkEveryItem(page, quiet, stop, only, names);
      const more = await readViews(page, quiet, stop, extra, names);
      return { views: [...items.views, ...more.views], found: [...items.found, ...more.found] };
    },
    route,
  );
}

// Reads `views` (readViews) on a page of its own opened at the Main Menu, before a save is open.
export const walkMenus = (shared, stop, views, names = null) =>
  onPage(
    shared,
    (page) => page.goto(shared.server.url + "/"),
    (page, quiet) => readViews(page, quiet, stop, views, names),
  );

/** Judges walks made with `walkSave`: each of `reached` was walked, and no view found a fault.
 * Each kind of fault is printed once, with the first view it was seen in, before the whole list. */
export function judgeWalks(walks, reached) {
  const views = walks.flatMap((w) => w.views);
  console.log(`${views.length} views walked:\n${views.join("\n")}`);
  for (const view of reached) assert.ok(views.includes(view), `the walk did not reach ${view}`);
  const found = walks.flatMap((w) => w.found);
  const kinds = new Map(found.map((f) => [f.replace(/^.* nav \w+: /, ""), f]));
  if (kinds.size) console.log([...kinds.values()].join("\n"));
  console.log(`${found.length} faults, ${kinds.size} kinds`);
  assert.deepEqual(found, []);
}
