// Tabs and phases that hold names at their bounds, at 1280×800 and 1024×680 with the navigation on
// the left and across the top, over a year of "The Fifty" whose every name stands at its bound:
// Game Day's Bench tab in a live game after a pitching change and a pinch hitter, the Postseason's
// Regionals once their first round is played, Recruiting's Targets and a scouted hitter's pane,
// and Development's player table. Each look is read for text that does not fit, is cut without
// "…" or scrolls sideways (layoutFaults.mjs), and for what the detector cannot see: a name cut
// beside room it could take, a table's sorted column out of sight.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  changedReplies,
  eachPlace,
  fiftyRules,
  invoker,
  newBoundsLeague,
  quietPage,
  sidebarTo,
  startNextGame,
  strongest,
  wait,
} from "./league.mjs";
import { cutNotWhole, layoutFaults } from "./layoutFaults.mjs";

const shared = serverAndBrowser(["--seed", "37"]);
const invoke = invoker(shared);

// The game the player left live played out by his staff; the save's state after it.
async function finishLiveGame() {
  const state = await invoke("game_state");
  if (state.game_day?.started) await invoke("game_sim", { until: "end" });
  return invoke("game_state");
}

const eachSize = (page, name, check) => eachPlace(page, name, check, "tabs-");

// The detector's faults inside `within`, and the page scrolling sideways.
const faultsIn = (page, within) => page.evaluate(layoutFaults, within).then((r) => r.faults);

// Names cut with "…" though they have room: a cut name whose table row or line leaves space
// beside it, or a surname shown alone and still cut.
function namesCutBesideRoom(within) {
  const faults = [];
  for (const cut of document.querySelectorAll(`${within} .cut-text, ${within} .player-link`)) {
    if (!cut.checkVisibility() || cut.scrollWidth <= cut.clientWidth + 1) continue;
    const text = cut.textContent.trim();
    const given = cut.querySelector(".given-name");
    if (given && getComputedStyle(given).display === "none") {
      faults.push(`the surname "${text}" is cut`);
      continue;
    }
    // The cell or line that holds it: room left in it beside its content.
    const holder = cut.closest("td, .name-line") ?? cut.parentElement;
    const box = holder.getBoundingClientRect();
    const used = [...holder.querySelectorAll("*")]
      .filter((el) => el.checkVisibility())
      .reduce((right, el) => Math.max(right, el.getBoundingClientRect().right), box.left);
    const s = getComputedStyle(holder);
    const room = box.right - parseFloat(s.paddingRight) - used;
    if (room > 16) faults.push(`"${text}" is cut beside ${Math.round(room)}px of room`);
  }
  return faults;
}

// The bench goes by surnames of the lengths a player meets, short and long, and the Targets show
// the widest figures of a league of a hundred programs (a last place in the race, a gap of three
// figures, a deep position): put into the replies on their way to the page.
const benchSurnames = ["Thomas", "Schneider", "Stephenson", "Cunningham"];
const benchNamed = (view) =>
  view.state?.teams[view.user_side].bench.forEach((id, i) => {
    const player = view.players[id];
    const last = benchSurnames[i % benchSurnames.length];
    const given = player.name.slice(0, player.name.length - player.last.length);
    Object.assign(player, { name: `${given}${last}`, last });
  });
const benchNames = changedReplies({ game_day: benchNamed, game_action: benchNamed });
const wideFigures = changedReplies({
  recruits: (list) =>
    list.forEach((r, i) => i % 3 === 0 && Object.assign(r, { rank: 100, gap: -136, depth: 12 })),
});

// A table wider than its box by any amount, which the detector lets pass by a pixel.
const tableWider = (within) =>
  [...document.querySelectorAll(`${within} .dt-wrap`)]
    .filter((wrap) => wrap.scrollWidth > wrap.clientWidth)
    .map((wrap) => `a table of ${wrap.scrollWidth}px in ${wrap.clientWidth}px`);

// A recruit's surname cut while his first name keeps more than its stub, or while his line holds
// room for the surname whole beside that stub.
function recruitNamesCut() {
  const faults = [];
  for (const who of document.querySelectorAll("main .recruit-who")) {
    const [first, last] = who.children;
    if (!who.checkVisibility() || last.scrollWidth <= last.clientWidth + 1) continue;
    const stub = parseFloat(getComputedStyle(first).minWidth);
    const line = who.parentElement.clientWidth;
    if (first.clientWidth > stub + 1 || line >= stub + last.scrollWidth + 8)
      faults.push(`"${who.textContent}" cuts its surname first, in ${line}px`);
  }
  return faults;
}

test("tabs hold names at their bounds", { timeout: 900000 }, async (t) => {
  let state = await newBoundsLeague(invoke, "Tabs", fiftyRules(), strongest);
  let page;
  // A new page on the save; `changed` puts into the replies what a test needs there.
  const reopen = async (changed = null) => {
    await page?.close();
    page = await quietPage(shared, changed);
  };

  await t.test("Game Day's Bench after a pitching change and a pinch hitter", async () => {
    state = await advanceTo(invoke, state, "regular_season");
    await reopen();
    await startNextGame(page);
    // The changes are made through the commands, the page then reloaded onto the game.
    let view = await invoke("game_day", { pick: { starter: null, order: null } });
    const bats = (v) => (v.state.top ? 0 : 1) === v.user_side;
    const step = () => invoke("game_action", { action: { kind: "call", call: "normal" } });
    while (bats(view)) view = await step();
    const pen = view.state.teams[view.user_side].bullpen;
    view = await invoke("game_action", { action: { kind: "pitcher", id: pen[0] } });
    while (!bats(view)) view = await step();
    const bench = view.state.teams[view.user_side].bench;
    view = await invoke("game_action", { action: { kind: "pinch_hit", id: bench[0] } });
    assert.equal(view.state.over, false);
    // The save opens onto its live game.
    await reopen(benchNames);
    await page.locator(".view-game h1", { hasText: " at " }).waitFor(wait);
    // The Bench, and the Bullpen and Lineup set alike beside it.
    const found = [];
    for (const tab of ["Bench", "Bullpen", "Lineup"]) {
      await page
        .getByRole("group", { name: "Dugout" })
        .getByRole("button", { name: new RegExp(`^${tab}`) })
        .click(wait);
      await page.locator(".detail tbody tr").first().waitFor(wait);
      found.push(
        ...(await eachSize(page, tab.toLowerCase(), async () => [
          ...(await faultsIn(page, ".detail")),
          ...(await page.evaluate(namesCutBesideRoom, ".detail")),
        ])),
      );
    }
    assert.deepEqual(found, []);
  });

  await t.test("the Regionals once their first round is played", async () => {
    state = await advanceTo(invoke, await finishLiveGame(), "postseason");
    const regionalsPlayed = (brackets) =>
      brackets.some((b) => b.stage === "regional" && b.games.some((g) => g.home_runs !== null));
    while (!regionalsPlayed(await invoke("brackets"))) {
      await finishLiveGame();
      state = await invoke("sim", { scope: "day" });
    }
    await reopen();
    await sidebarTo(page, "Postseason");
    await page
      .getByRole("group", { name: "Stage" })
      .getByRole("button", { name: "Regionals", exact: true })
      .click(wait);
    await page.locator(".bracket-row").first().waitFor(wait);
    const found = await eachSize(page, "regionals", async () => [
      ...(await faultsIn(page, null)),
      ...(await page.evaluate(cutNotWhole, ".bracket-rows")),
    ]);
    assert.deepEqual(found, []);
  });

  await t.test("Recruiting's Targets and a scouted hitter's pane", async () => {
    state = await advanceTo(invoke, await finishLiveGame(), "recruiting");
    await reopen(wideFigures);
    await sidebarTo(page, "Recruiting");
    const main = () => page.getByRole("main");
    await main().getByRole("button", { name: "Add Suggested" }).first().click(wait);
    await main().locator("tbody tr").first().waitFor(wait);
    const targets = async (name) =>
      eachSize(page, name, async () => [
        ...(await faultsIn(page, null)),
        ...(await page.evaluate(recruitNamesCut)),
        ...(await page.evaluate(tableWider, "main")),
      ]);
    const found = await targets("targets");
    // A scouted hitter's pane: his interest table shows its leading schools above the pitch
    // buttons, as a scouted pitcher's does.
    const hitter = main()
      .locator("tbody tr")
      .filter({ hasNotText: /\b(SP|RP)\b/ })
      .first();
    await hitter.click(wait);
    const scout = page.getByRole("button", { name: "Scout (S)" });
    if (await scout.count()) await scout.click(wait);
    await page.locator(".scout-tiles").waitFor(wait);
    found.push(
      ...(await eachSize(page, "scouted hitter", async ({ width }) => {
        await page.locator(".detail").evaluate((pane) => (pane.scrollTop = 0));
        const rows = await page.locator(".detail").evaluate((pane) => {
          const foot = pane.querySelector(".detail-foot").getBoundingClientRect().top;
          const table = pane.querySelector(".interest-table");
          const head = table.querySelector("thead").getBoundingClientRect().bottom;
          return [...table.querySelectorAll("tbody tr")].filter((tr) => {
            const r = tr.getBoundingClientRect();
            return r.top >= head - 1 && r.bottom <= foot + 1;
          }).length;
        });
        return width >= 1280 && rows < 2 ? `only ${rows} interest rows above the foot` : [];
      })),
    );
    // A week on, with the staff's pitches made: the Targets carry their marks.
    await page.getByRole("button", { name: "CPU Finish Week" }).click(wait);
    await page.getByRole("dialog").waitFor(wait);
    await page.keyboard.press("Escape");
    await reopen(wideFigures);
    await sidebarTo(page, "Recruiting");
    await main().locator("tbody tr").first().waitFor(wait);
    found.push(...(await targets("targets week 2")));
    assert.deepEqual(found, []);
  });

  await t.test("Development's player table keeps its sorted Gain in sight", async () => {
    state = await invoke("game_state");
    while (state.phase === "recruiting" && state.recruiting_week <= 4)
      state = await invoke("end_recruiting_week");
    if (state.phase === "recruiting") state = await invoke("finish_signing");
    state = await advanceTo(invoke, state, "development");
    await reopen();
    await sidebarTo(page, "Development");
    await page.getByRole("main").locator("tbody tr").first().waitFor(wait);
    // The table sorts by Gain, its last column: it keeps in sight at its page's right.
    const found = await eachSize(page, "development", async () => [
      ...(await faultsIn(page, null)),
      ...(await page.evaluate(() => {
        const wrap = document.querySelector("main .dt-wrap");
        const gain = [...wrap.querySelectorAll("th")].find((th) => /^Gain/.test(th.textContent));
        const out = gain.getBoundingClientRect().right - wrap.getBoundingClientRect().right;
        return out > 1 ? [`"Gain" ends ${Math.round(out)}px past its table's view`] : [];
      })),
    ]);
    assert.deepEqual(found, []);
  });
  await page?.close();
});
