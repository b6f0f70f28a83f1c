// Every item of the navigation and every tab on it, in a second season of "The Fifty" with every
// name and title at its bound, at 1280×800 and 1024×680 with the navigation on the left and across
// the top, at three stops: the second preseason's Schedule, Rankings and History (the swap pane, the
// poll and the first season in the ledger), the final series under way with the player's program in
// it (its schedule's stages named by titles of 100 characters), and the season's review, once the
// close of the season has given the program a rival and the league two champions. Each view fails on
// text cut with no "…" or run past its box, and on the page or a table scrolling sideways
// (tabWalk.mjs).
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import { advanceTo, fiftyRules, invoker, newBoundsLeague, strongest } from "./league.mjs";
import { walkSave } from "./tabWalk.mjs";

const shared = serverAndBrowser(["--seed", "37"]);
const invoke = invoker(shared);

// Plays the postseason day by day until the player's program has played in the final series.
async function finalSeriesUnderWay(state) {
  const played = async () =>
    (await invoke("schedule", { programId: state.user_program_id })).some(
      (g) => g.stage === "cws" && g.won !== null,
    );
  while (!(await played())) {
    assert.equal(state.phase, "postseason", "the program left the postseason before the series");
    state = await invoke("sim", { scope: "day" });
  }
  return state;
}

test(
  "every tab of a second season's preseason, postseason and review fits",
  { timeout: 590000 },
  async () => {
    let state = await newBoundsLeague(invoke, "Every Tab", fiftyRules(), strongest);
    state = await advanceTo(invoke, state, "development");
    state = await advanceTo(invoke, state, "preseason");
    const walks = [];
    const walk = async (stop, only = null) => walks.push(await walkSave(shared, stop, { only }));
    await walk("second preseason", ["Schedule", "Rankings", "History"]);

    state = await advanceTo(invoke, state, "postseason");
    state = await finalSeriesUnderWay(state);
    await walk("final series under way");

    state = await advanceTo(invoke, state, "postseason_wrap");
    const rivals = await invoke("rivals", { programId: state.user_program_id });
    assert.ok(rivals.length > 0, "the program has no rival to list");
    await walk("season review");

    const views = walks.flatMap((w) => w.views);
    console.log(`${views.length} views walked:\n${views.join("\n")}`);
    // The tables that hold the postseason's titles and the season's names, at both stops.
    const tables = [
      "Schedule",
      "Program › Schedule",
      "Program › Roster",
      "Program › Rivalries",
      "Roster",
      "Lineup › Pitching Staff",
      "Standings",
      "Leaderboards › Ratings",
      "Leaderboards › Conference › Ratings",
      "Leaderboards › Teams",
      "History › Conference",
    ];
    for (const stop of ["final series under way", "season review"])
      for (const view of tables)
        assert.ok(views.includes(`${stop} › ${view}`), `the walk did not reach ${stop} › ${view}`);
    for (const view of ["Schedule", "Rankings", "History › League"])
      assert.ok(views.includes(`second preseason › ${view}`), `the walk did not reach ${view}`);
    assert.deepEqual(
      walks.flatMap((w) => w.found),
      [],
    );
  },
);
