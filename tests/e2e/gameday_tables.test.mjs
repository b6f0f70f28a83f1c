// Game Day's dugout tables at 1280×800 and 1024×680 with the navigation on the left and across the
// top, in a league of "The Fifty" whose every name and title stands at its bound: the Lineup tab in
// a live game and in the final, with the widest batting lines of a day, and the Bench tab with a
// bench player picked while the player's side fields and while it bats. The dugout's players carry
// long given names, surnames short and long, one of them in Chinese. Each look fails on a table or
// the pane scrolling sideways, text cut without "…" or not whole on hover, a short surname cut, or
// the pane's foot running past the pane (layoutFaults.mjs finds the rest of what does not fit).
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  boundCoach,
  changedReplies,
  eachPlace,
  fiftyRules,
  invoker,
  newBoundsLeague,
  quietPage,
  staffFinishes,
  strongest,
  wait,
} from "./league.mjs";
import { cutNotWhole, layoutFaults } from "./layoutFaults.mjs";

const shared = serverAndBrowser(["--seed", "37"]);
const invoke = invoker(shared);

// Surnames of the lengths a player meets, a short one and one far past what a narrow pane holds,
// and a name in Chinese; each after a given name at its longest.
const surnames = [
  "Thomas",
  "Henderson",
  "Schneider",
  "Stephenson",
  "Cunningham",
  "欧阳",
  "Li",
  "Featherstonehaugh-Wolfeschlegel",
  "Okafor",
];
const longSurname = surnames[7];
const longest = Math.max(...surnames.filter((s) => s.length <= 10).map((s) => s.length));
const givenFor = (last) => (/\p{Script=Han}/u.test(last) ? "建国" : boundCoach.firstName);

const bats = (v) => (v.state.top ? 0 : 1) === v.user_side;

// The player's dugout named as above, and every line of his side's box the widest a day brings
// ("3-for-5, 2 2B, 3B, HR, 6 RBI, 2 BB, K, 2 SB"): put into the game's replies on their way.
function widened(view) {
  const team = view.state?.teams[view.user_side];
  if (!team) return;
  const dugout = [...team.lineup.map((e) => e.id), ...team.bench, ...team.bullpen];
  dugout.forEach((id, i) => {
    const player = view.players[id];
    if (!player) return;
    const last = surnames[i % surnames.length];
    Object.assign(player, { name: `${givenFor(last)} ${last}`, last });
  });
  // The batter up, while the player's side bats, carries the long surname into "Pinch Hit for".
  const up = team.lineup[team.up]?.id;
  if (bats(view) && view.players[up])
    Object.assign(view.players[up], {
      name: `${givenFor(longSurname)} ${longSurname}`,
      last: longSurname,
    });
  for (const line of team.batting)
    Object.assign(line, {
      pa: 7,
      ab: 5,
      h: 3,
      doubles: 2,
      triples: 1,
      hr: 1,
      rbi: 6,
      bb: 2,
      so: 1,
      sb: 2,
    });
}
const wideReplies = changedReplies({ game_day: widened, game_action: widened, game_sim: widened });

// What does not fit in the pane: the detector's faults, any table or the pane wider than its box
// (by any amount), a cut text not whole on hover (a player's name shows whole in his hover card),
// a surname of ten letters or fewer cut, and the pane's foot past the pane's edge.
async function paneFaults(page) {
  const { faults } = await page.evaluate(layoutFaults, ".detail");
  const names = [...surnames, boundCoach.firstName.slice(0, 40), givenFor("欧阳")];
  const hover = (await page.evaluate(cutNotWhole, ".detail")).filter(
    (f) => !names.some((s) => f.includes(s)),
  );
  const own = await page.evaluate((shortest) => {
    const found = [];
    const pane = document.querySelector(".detail");
    if (pane.scrollWidth > pane.clientWidth)
      found.push(`the pane scrolls sideways: ${pane.scrollWidth}px in ${pane.clientWidth}px`);
    for (const wrap of pane.querySelectorAll(".dt-wrap"))
      if (wrap.scrollWidth > wrap.clientWidth)
        found.push(`a table of ${wrap.scrollWidth}px in ${wrap.clientWidth}px`);
    for (const link of pane.querySelectorAll(".player-link .cut-text")) {
      if (!link.checkVisibility() || link.scrollWidth <= link.clientWidth + 1) continue;
      const given = link.querySelector(".given-name");
      const alone = given && getComputedStyle(given).display === "none";
      const text = link.textContent.trim();
      if (alone && text.length <= shortest) found.push(`the surname "${text}" is cut`);
    }
    const foot = pane.querySelector(".detail-foot");
    if (foot) {
      const edge = pane.getBoundingClientRect().right;
      for (const el of foot.querySelectorAll("*")) {
        const r = el.getBoundingClientRect();
        if (el.checkVisibility() && r.width > 0 && r.right > edge + 1)
          found.push(
            `"${el.textContent.trim().slice(0, 40)}" runs ${Math.round(r.right - edge)}px past the pane`,
          );
      }
    }
    return found;
  }, longest);
  return [...faults, ...hover, ...own];
}

const step = () => invoke("game_action", { action: { kind: "call", call: "normal" } });

test("Game Day's dugout tables fit", { timeout: 300000 }, async (t) => {
  let state = await newBoundsLeague(invoke, "Dugout", fiftyRules(), strongest);
  state = await advanceTo(invoke, state, "regular_season");
  await invoke("play_next_game");
  let view = await invoke("start_game", { pick: { starter: null, order: null } });
  let page;
  const reopen = async () => {
    await page?.close();
    page = await quietPage(shared, wideReplies);
    await page.locator(".view-game h1", { hasText: " at " }).waitFor(wait);
  };
  const dugout = (tab) =>
    page
      .getByRole("group", { name: "Dugout" })
      .getByRole("button", { name: new RegExp(`^${tab}`) });
  // The tab open, and with `pick` the row of that surname picked, before each look: a change of
  // the navigation's place draws the pane anew.
  const lookAt = (name, tab, pick = null) =>
    eachPlace(
      page,
      name,
      async () => {
        await dugout(tab).click(wait);
        await page.locator(".detail tbody tr").first().waitFor(wait);
        const row = page.locator(".detail tbody tr", { hasText: pick || undefined }).first();
        if (pick && !(await page.locator(".detail tr.selected").count()))
          await row.locator("td").last().click(wait);
        if (pick) await page.locator(".detail-foot .btn-primary").waitFor(wait);
        return paneFaults(page);
      },
      "gameday-",
    );

  await t.test("the Lineup and the Bench while the player's side fields", async () => {
    while (bats(view)) view = await step();
    // A few innings in, so the box holds lines to widen.
    while (view.state.inning < 3 || bats(view)) view = await step();
    assert.equal(view.state.over, false);
    await reopen();
    const found = await lookAt("lineup live", "Lineup");
    found.push(...(await lookAt("bench fielding picked", "Bench", longSurname)));
    assert.ok(await page.getByRole("button", { name: "Replace", exact: true }).count());
    assert.deepEqual(found, []);
  });

  await t.test("the Bench while the player's side bats", async () => {
    while (!bats(view)) view = await step();
    assert.equal(view.state.over, false);
    await reopen();
    const found = await lookAt("bench batting picked", "Bench", longSurname);
    assert.ok(await page.getByRole("button", { name: /^Pinch Hit for / }).count());
    assert.deepEqual(found, []);
  });

  await t.test("the Lineup of the final", async () => {
    await staffFinishes(page);
    assert.deepEqual(await lookAt("lineup final", "Lineup"), []);
  });
  await page?.close();
});
