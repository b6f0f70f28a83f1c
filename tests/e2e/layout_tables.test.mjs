// Tables that hold names and titles at their bounds, at 1280×800 and 1024×680 with the navigation
// on the left and across the top, at the close of a second season of "The Fifty" whose every name
// and title stands at its bound: the player's program has played in the final series (its stages
// named by titles of 100 characters), has a rival, and the league has two champions. Each table
// keeps every column in view (no sideways scroll) and each text in its box or cut with "…",
// whole on hover.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  boundNaming,
  eachPlace,
  fiftyRules,
  invoker,
  newBoundsLeague,
  quietPage,
  settler,
  sidebarTo,
  strongest,
  wait,
} from "./league.mjs";
import { cutNotWhole, layoutFaults } from "./layoutFaults.mjs";

const shared = serverAndBrowser(["--seed", "37"]);
const invoke = invoker(shared);

// The second season's close, with the stages and the rival the views are read for.
async function secondSeasonClosed() {
  let state = await newBoundsLeague(invoke, "Tables", fiftyRules(), strongest);
  state = await advanceTo(invoke, state, "development");
  state = await advanceTo(invoke, state, "preseason");
  state = await advanceTo(invoke, state, "postseason_wrap");
  const stages = new Set(
    (await invoke("schedule", { programId: state.user_program_id })).map((g) => g.stage),
  );
  // The fixture's point: the stages whose names are titles, and a rival.
  assert.ok(stages.has("cws") && stages.has("final"), `stages played: ${[...stages]}`);
  assert.ok((await invoke("rivals", { programId: state.user_program_id })).length > 0);
}

// Presses the button `name` of the screen's group of buttons `group`.
const press = (page, group, name) =>
  page
    .locator(`.frame-body [role=group][aria-label="${group}"]`)
    .getByRole("button", { name, exact: true })
    .click(wait);

// Each view: how to reach it from the navigation, and what it must show for the look to count.
const views = [
  { name: "Schedule", item: "Schedule", shows: boundNaming.series },
  {
    name: "Program › Schedule",
    item: "Program",
    steps: [["Program view", "Schedule"]],
    shows: boundNaming.finals,
  },
  {
    name: "Leaderboards › Players › Ratings",
    item: "Leaderboards",
    steps: [["Stat group", "Ratings"]],
  },
  {
    name: "Leaderboards › Players › Conference › Ratings",
    item: "Leaderboards",
    steps: [
      ["Scope", "Conference"],
      ["Stat group", "Ratings"],
    ],
  },
  { name: "Leaderboards › Teams", item: "Leaderboards", steps: [["Leaderboard", "Teams"]] },
  { name: "Program › Rivalries", item: "Program", steps: [["Program view", "Rivalries"]] },
  {
    name: "History › Champions › Conference",
    item: "History",
    steps: [
      ["History view", "Timeline"],
      ["Champions scope", "Conference"],
    ],
  },
];

// What a look finds wrong in the screen: a table or the page scrolling sideways, text past its
// box or cut with no "…", a cut text not whole on hover; and a view without its rows.
async function tableFaults(page, shows) {
  const { faults } = await page.evaluate(layoutFaults, ".frame-body");
  const found = faults.filter((f) =>
    /^(scrolls sideways|cut without …|overflows|spills out)/.test(f),
  );
  found.push(...(await page.evaluate(cutNotWhole, ".frame-body")));
  const wide = await page.evaluate(() => document.documentElement.scrollWidth - innerWidth);
  if (wide > 0) found.push(`the page scrolls sideways by ${wide}px`);
  const rows = await page.locator(".frame-body .dt tbody tr").count();
  if (rows === 0) found.push("no table rows");
  if (shows) {
    const titled = await page
      .locator(".frame-body .dt td [title]")
      .evaluateAll((els, text) => els.some((el) => el.title === text), shows);
    if (!titled) found.push(`no cell holds "${shows.slice(0, 30)}…" whole on hover`);
  }
  return found;
}

test(
  "tables with names and titles at their bounds keep every column in view",
  {
    timeout: 590000,
  },
  async () => {
    await secondSeasonClosed();
    const page = await quietPage(shared);
    const quiet = settler(page);
    const found = [];
    for (const view of views) {
      await sidebarTo(page, view.item);
      for (const [group, name] of view.steps ?? []) {
        await press(page, group, name);
        await quiet();
      }
      found.push(...(await eachPlace(page, view.name, () => tableFaults(page, view.shows))));
    }
    await page.close();
    assert.deepEqual(found, []);
  },
);
