// Every item of the navigation and every tab on it, in a season of "The Fifty" with every name and
// title at its bound, at 1280×800 and 1024×680 with the navigation on the left and across the top:
// a week into the regular season with a live game after a pitching change and a pinch hitter
// (Game Day's dugout tabs among them). Each view fails on text cut with no "…" and, at 1280, on
// the page or a table scrolling sideways (tabWalk.mjs).
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import { advanceTo, fiftyRules, invoker, newBoundsLeague, strongest } from "./league.mjs";
import { walkSave } from "./tabWalk.mjs";

const shared = serverAndBrowser(["--seed", "37"]);
const invoke = invoker(shared);

// Plays the player's next game up to a pitching change of his and a pinch hitter of his, the
// staff deciding the rest.
async function liveGameWithChanges() {
  await invoke("play_next_game");
  let view = await invoke("start_game", { pick: { starter: null, order: null } });
  const done = { pitcher: false, pinch_hit: false };
  while (!(done.pitcher && done.pinch_hit) && !view.state.over) {
    const team = view.state.teams[view.user_side];
    const batting = view.state.top === (view.user_side === 0);
    let action = { kind: "staff" };
    if (batting && !done.pinch_hit && team.bench.length)
      action = { kind: "pinch_hit", id: team.bench[0] };
    else if (!batting && !done.pitcher && team.bullpen.length && view.state.inning >= 2)
      action = { kind: "pitcher", id: team.bullpen[0] };
    view = await invoke("game_action", { action });
    done[action.kind] = true;
  }
  assert.ok(!view.state.over, "the game ended before both changes");
}

test("every tab of a season's screens fits", { timeout: 590000 }, async () => {
  let state = await newBoundsLeague(invoke, "Every Tab", fiftyRules(), strongest);
  state = await advanceTo(invoke, state, "regular_season");
  state = await invoke("sim", { scope: "week" });
  await liveGameWithChanges();
  const { views, found } = await walkSave(shared, "live game");
  console.log(`${views.length} views walked:\n${views.join("\n")}`);
  assert.deepEqual(found, []);
});
