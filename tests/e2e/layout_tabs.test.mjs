// Every item of the navigation and every tab on it, in a season of "The Fifty" with every name and
// title at its bound, at 1280×800 and 1024×680 with the navigation on the left and across the top:
// a week into the regular season with a live game after a pitching change and a pinch hitter, the
// player's side in the field (Game Day's dugout tabs among them, and the Bench with a player
// picked; the Scoreboard and the Schedule with a box score in the pane), and that game's final.
// On the way to the save, League Setup's conference editor with the league's universe and Choose
// a Program. Each view fails on text cut with no "…" or run past its box, and on the page or a
// table scrolling sideways (tabWalk.mjs).
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  chooseProgramForm,
  conferenceEditor,
  fiftyRules,
  invoker,
  newBoundsLeague,
  staffFinishes,
  strongest,
  wait,
} from "./league.mjs";
import { walkMenus, walkSave } from "./tabWalk.mjs";

// Scrollbars drawn as in the game's window, so a pane that scrolls has the room it has there.
const shared = serverAndBrowser(["--seed", "37"], { scrollbars: true });
const invoke = invoker(shared);

const bats = (view) => (view.state.top ? 0 : 1) === view.user_side;

// Plays the player's next game up to a pitching change of his and a pinch hitter of his, the
// staff deciding the rest, and on until his side takes the field.
async function liveGameWithChanges() {
  await invoke("play_next_game");
  let view = await invoke("start_game", { pick: { starter: null, order: null } });
  const done = { pitcher: false, pinch_hit: false };
  while (!(done.pitcher && done.pinch_hit) && !view.state.over) {
    const team = view.state.teams[view.user_side];
    const batting = bats(view);
    let action = { kind: "staff" };
    if (batting && !done.pinch_hit && team.bench.length)
      action = { kind: "pinch_hit", id: team.bench[0] };
    else if (!batting && !done.pitcher && team.bullpen.length && view.state.inning >= 2)
      action = { kind: "pitcher", id: team.bullpen[0] };
    view = await invoke("game_action", { action });
    done[action.kind] = true;
  }
  while (bats(view) && !view.state.over)
    view = await invoke("game_action", { action: { kind: "call", call: "normal" } });
  assert.ok(!view.state.over, "the game ended before both changes and a half-inning in the field");
}

const universeName = "The Fifty at Its Bounds";

// The bounds league made as newBoundsLeague makes it, with the screens before a program is
// chosen walked on the way: its universe saved, for League Setup to open, before the save is
// made, and Choose a Program read before the program is chosen.
async function boundsLeagueWalked(walks) {
  const onTheWay = async (cmd, args) => {
    if (cmd === "create_save") {
      await invoke("save_universe", { universe: { ...args.universe, name: universeName } });
      walks.push(
        await walkMenus(shared, "new game", [
          { name: "League Setup › Conferences", show: conferenceEditor(universeName) },
        ]),
      );
    }
    if (cmd === "choose_program")
      walks.push(
        await walkMenus(shared, "new save", [
          { name: "Choose a Program", show: chooseProgramForm },
        ]),
      );
    return invoke(cmd, args);
  };
  return newBoundsLeague(onTheWay, "Every Tab", fiftyRules(), strongest);
}

// Game Day's Bench with a bench player picked, while the player's side fields: the pane's foot
// offers to replace a fielder with him.
async function benchPicked(page) {
  await page
    .getByRole("group", { name: "Dugout" })
    .getByRole("button", { name: /^Bench/ })
    .click();
  if (!(await page.locator(".detail tr.selected").count()))
    await page.locator(".detail tbody tr").first().locator("td").last().click(wait);
  await page.getByRole("button", { name: "Replace", exact: true }).waitFor(wait);
}

// A played game's box score in the pane, as the Scoreboard and the Schedule open with one.
const boxScore = (page) => page.locator(".detail .line-score").first().waitFor(wait);

test("every tab of a season's screens fits", { timeout: 590000 }, async () => {
  const walks = [];
  let state = await boundsLeagueWalked(walks);
  state = await advanceTo(invoke, state, "regular_season");
  state = await invoke("sim", { scope: "week" });
  await liveGameWithChanges();
  walks.push(
    await walkSave(shared, "live game", {
      extra: [
        { name: "Game Day › Bench, a player picked", item: "Game Day", show: benchPicked },
        { name: "Scoreboard's box score", item: "Scoreboard", show: boxScore },
        { name: "Schedule's box score", item: "Schedule", show: boxScore },
      ],
    }),
  );
  walks.push(await walkSave(shared, "final", { only: ["Game Day"], start: staffFinishes }));

  const views = walks.flatMap((w) => w.views);
  console.log(`${views.length} views walked:\n${views.join("\n")}`);
  assert.deepEqual(
    walks.flatMap((w) => w.found),
    [],
  );
});
