// Every item of the navigation and every tab on it, in a season of "The Fifty" whose schools stand
// at their bound of 48 characters in Arabic, read right to left, in one word and in Latin, with
// nicknames in Arabic and Latin (boundScripts.mjs) and the player at a school in Arabic: a week
// into the regular season, that week's next game at its final, the Postseason under way and the
// season's review. Each view is read at 1280×800 and 1024×680 with the navigation on the left and
// across the top (tabWalk.mjs): a name cut with "…" shows its start, in any script, and no text
// is cut without "…" or runs past its box.
import assert from "node:assert/strict";
import { test } from "node:test";
import { isArabic, nicknameInScripts, schoolInScripts } from "./boundScripts.mjs";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  fiftyRules,
  invoker,
  newBoundsLeague,
  staffFinishes,
  strongest,
} from "./league.mjs";
import { walkSave } from "./tabWalk.mjs";

const shared = serverAndBrowser(["--seed", "37"], { scrollbars: true });
const invoke = invoker(shared);

const strongestInArabic = (programs) => strongest(programs.filter((p) => isArabic(p.school)));

test("names in every script keep their start at their bounds", { timeout: 590000 }, async () => {
  let state = await newBoundsLeague(
    invoke,
    "Scripts",
    fiftyRules(),
    strongestInArabic,
    schoolInScripts,
    nicknameInScripts,
  );
  state = await advanceTo(invoke, state, "regular_season");
  state = await invoke("sim", { scope: "week" });
  const walks = [await walkSave(shared, "a week in")];

  await invoke("play_next_game");
  await invoke("start_game", { pick: { starter: null, order: null } });
  walks.push(await walkSave(shared, "final", { only: ["Game Day"], start: staffFinishes }));

  state = await advanceTo(invoke, state, "postseason");
  await invoke("sim", { scope: "day" });
  walks.push(await walkSave(shared, "postseason", { only: ["Postseason", "Scoreboard"] }));

  await advanceTo(invoke, state, "postseason_wrap");
  walks.push(await walkSave(shared, "season review"));

  const views = walks.flatMap((w) => w.views);
  console.log(`${views.length} views walked:\n${views.join("\n")}`);
  for (const view of ["final › Game Day", "postseason › Postseason", "season review › Team Review"])
    assert.ok(views.includes(view), `the walk did not reach ${view}`);
  const found = walks.flatMap((w) => w.found);
  assert.deepEqual(found, []);
});
