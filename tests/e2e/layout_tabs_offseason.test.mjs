// Every item of the navigation and every tab on it, in a season of "The Fifty" with every name and
// title at its bound, at 1280×800 and 1024×680 with the navigation on the left and across the top,
// at two stops of the year's second half: the postseason once the regionals are under way, and a
// recruiting week with the suggested targets starred and one of them scouted and pitched by the
// head coach (his pitches in the recruit's pane); Development has a file of its own, walked beside
// this one. Each view fails on text cut with no "…" or run past its box, and on the page or a
// table scrolling sideways (tabWalk.mjs).
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  fiftyRules,
  invoker,
  newBoundsLeague,
  openRecruitPane,
  strongest,
  wait,
} from "./league.mjs";
import { walkSave } from "./tabWalk.mjs";

const shared = serverAndBrowser(["--seed", "37"]);
const invoke = invoker(shared);

// Plays the postseason day by day until a regional has played a game and has no champion yet, so
// its row lists the schools still alive.
async function regionalsUnderWay(state) {
  const underWay = (brackets) =>
    brackets.some(
      (b) => b.stage === "regional" && b.champion_id === null && b.teams.some((t) => t.w + t.l > 0),
    );
  while (!underWay(await invoke("brackets"))) state = await invoke("sim", { scope: "day" });
  return state;
}

// The recruit's pane on the Board, scrolled to the head coach's pitches.
const pitched = (recruit) => async (page) => {
  await page
    .locator('.frame-body [role=group][aria-label="Recruiting view"]')
    .getByRole("button", { name: "Board", exact: true })
    .click(wait);
  const log = await openRecruitPane(page, recruit);
  await log.scrollIntoViewIfNeeded();
};

test("every tab of the postseason and recruiting fits", { timeout: 590000 }, async () => {
  let state = await newBoundsLeague(invoke, "Every Tab", fiftyRules(), strongest);
  const walks = [];
  const walk = async (stop, options) => walks.push(await walkSave(shared, stop, options));

  state = await advanceTo(invoke, state, "postseason");
  state = await regionalsUnderWay(state);
  await walk("regionals under way");

  state = await advanceTo(invoke, state, "recruiting");
  for (const id of await invoke("suggest_targets"))
    await invoke("target_recruit", { recruitId: id, on: true });
  const [first] = (await invoke("recruits")).filter((r) => r.target);
  assert.ok(first, "no suggested target");
  await invoke("scout", { recruitId: first.id });
  const head = (await invoke("recruiting_state")).coaches.find((c) => c.role === "head");
  await invoke("pitch_auto", { recruitId: first.id, coachId: head.coach_id });
  await walk("recruiting", {
    extra: [
      { name: "Recruiting › Board, the pitched recruit", item: "Recruiting", show: pitched(first) },
    ],
  });

  const views = walks.flatMap((w) => w.views);
  console.log(`${views.length} views walked:\n${views.join("\n")}`);
  assert.deepEqual(
    walks.flatMap((w) => w.found),
    [],
  );
});
