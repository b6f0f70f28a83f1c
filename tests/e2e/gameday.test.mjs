// Game Day in Chromium against corvane-serve: one league of "The Fifty" made through /invoke,
// then its managed games one after another: the pre-game pick, the live game step by step and
// on auto-play, the staff finishing it, the staff playing it, refusals and failures from stubbed
// replies, the animation, the Schedule's Play switch and the postseason's Play Next Game.
// With CORVANE_SHOTS set, the faces of the screen are photographed at two widths.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import { closeWeekReport, invoker, shoot as shootAt, wait } from "./league.mjs";

const shared = serverAndBrowser(["--seed", "21"]);

const invoke = invoker(shared);

const noPick = { pick: { starter: null, order: null } };
const gameDay = () => invoke("game_day", noPick);

let page;

// The viewport only, without toasts, which come and go on their own clock.
const shoot = (name) => shootAt(page, name, 1000, { fullPage: false, hideToasts: true });

const phaseButton = (name) =>
  page.locator(".phase-buttons").getByRole("button", { name, exact: true });
const header = (name) =>
  page.locator(".page-header-actions").getByRole("button", { name, exact: true });
const heading = () => page.locator(".page-header h1");
const toastTitle = (title) => page.locator(".toast-title", { hasText: title });
const logEntries = () => page.locator(".gd-log li");
const setSpeed = (speed) => page.evaluate((s) => localStorage.setItem("gameday.speed", s), speed);

const userBats = (v) => (v.state.top ? 0 : 1) === v.user_side;

// Waits until no command, animation or auto-play holds the live actions.
async function settled() {
  await page.waitForFunction(
    () => {
      const next = [...document.querySelectorAll(".page-header-actions button")].find((b) =>
        /Next Batter|Done/.test(b.textContent),
      );
      return next && (!next.disabled || /Done/.test(next.textContent));
    },
    null,
    wait,
  );
}

async function openNextGame() {
  await phaseButton("Play Next Game").click(wait);
  await page.locator(".view-game h1", { hasText: " at " }).waitFor(wait);
  const v = await gameDay();
  await heading()
    .filter({ hasText: `${v.teams[0].school} at ${v.teams[1].school}` })
    .waitFor(wait);
  return v;
}

async function finish() {
  await header("Sim to End").click(wait);
  await page.getByRole("button", { name: "Staff Finishes It" }).click(wait);
  await heading().filter({ hasText: "Final" }).waitFor(wait);
}

test("Game Day", async (t) => {
  const fifty = (await invoke("list_universes")).find((u) => u.name === "The Fifty");
  const detail = await invoke("universe_detail", { id: fifty.id });
  await invoke("create_save", {
    name: "Game Day",
    universe: detail.universe ?? detail,
    rules: {
      field: 32,
      automatic_bids: true,
      conference_tournaments: "standard",
      hosting_standards: true,
      conference_weekends: 10,
      midweek_games: true,
      coach_firing: false,
      conference_invites: true,
      promotion: 0,
    },
  });
  const programs = await invoke("list_programs");
  const strongest = programs.reduce((a, b) => (b.prestige > a.prestige ? b : a));
  await invoke("choose_program", {
    programId: strongest.id,
    firstName: "Gale",
    lastName: "Day",
    recruiting: 34,
    scouting: 33,
    development: 33,
  });
  await invoke("advance");

  page = await shared.browser.newPage({ viewport: { width: 1280, height: 1000 } });
  await page.goto(shared.server.url + "/");
  await setSpeed("instant");
  await page.getByRole("button", { name: "Continue", exact: true }).click(wait);

  await t.test("plays a managed game step by step and on auto-play", async () => {
    const first = await openNextGame();
    const mine = first.state.teams[first.user_side];
    const rested = first.starters.find(
      (id) => id !== mine.pitcher.id && first.players[id]?.readiness?.start_available,
    );
    assert.ok(rested, "a rested starter besides the scheduled one");
    await shoot("pregame");
    await page
      .getByRole("group", { name: "Starting pitcher" })
      .getByRole("button", { name: new RegExp(first.players[rested].name) })
      .click();
    await page.getByText("Your pick", { exact: true }).waitFor(wait);

    await header("Play Ball").click(wait);
    await page.locator(".gd-last-play", { hasText: "First pitch" }).waitFor(wait);
    assert.equal((await gameDay()).state.teams[first.user_side].pitcher.id, rested);

    // Each step adds one entry per new play and substitution, each naming its batter or runner.
    for (let i = 0; i < 6; i++) {
      const before = await gameDay();
      if (before.state.over) break;
      await header("Next Batter").click();
      await settled();
      const v = await gameDay();
      const added = v.state.plays.length + v.state.subs.length;
      await page.waitForFunction(
        (n) => document.querySelectorAll(".gd-log li").length === n,
        added,
        wait,
      );
      const texts = await logEntries().evaluateAll((els) => els.map((e) => e.textContent));
      for (const play of v.state.plays.slice(before.state.plays.length)) {
        const who = play.event === "wild_pitch" ? "Wild pitch" : v.players[play.batter].last;
        assert.ok(
          texts.some((text) => text.startsWith(who)),
          `an entry for ${who}`,
        );
      }
    }

    // While the player's team bats, no pitching change.
    let v = await gameDay();
    for (let i = 0; i < 30 && !userBats(v) && !v.state.over; i++) {
      await header("Next Batter").click();
      await settled();
      v = await gameDay();
    }
    if (!v.state.over) {
      await page
        .getByRole("group", { name: "Dugout" })
        .getByRole("button", { name: /Bullpen/ })
        .click();
      await page.locator(".detail tbody tr").first().click();
      const bringIn = page.locator(".detail-foot").getByRole("button", { name: /^Bring In / });
      assert.equal(await bringIn.isDisabled(), true);
      assert.equal(await bringIn.getAttribute("title"), "Change pitchers when you take the field");
      await shoot("live-bullpen");
      await page
        .getByRole("group", { name: "Dugout" })
        .getByRole("button", { name: /Bench/ })
        .click();
      await shoot("live-bench");
      await page
        .getByRole("group", { name: "Dugout" })
        .getByRole("button", { name: "Lineup" })
        .click();
      await shoot("live-lineup");
      await page
        .getByRole("group", { name: "Dugout" })
        .getByRole("button", { name: "Box" })
        .click();
      await shoot("live-box");
    }

    // "Play" runs until a stop reason or the end.
    await header("Play").click();
    await settled();
    const status = await page
      .locator(".gd-status")
      .textContent()
      .catch(() => "");
    const afterPlay = await gameDay();
    assert.ok(
      afterPlay.state.over ||
        /^Paused · (Staff advice|Scoring chance|Late and close)$/.test(status),
      status,
    );

    // P pauses after the step in flight.
    if (!afterPlay.state.over) {
      await page.keyboard.press("p");
      await page.keyboard.press("p");
      await settled();
      const held = (await gameDay()).state.plays.length;
      await page.waitForTimeout(400);
      assert.equal((await gameDay()).state.plays.length, held);
      assert.equal(await header("Play").isVisible(), true);
    }

    // "Sim Inning" ends when the half-inning changes.
    const half = await gameDay();
    if (!half.state.over) {
      await header("Sim Inning").click();
      await settled();
      const later = await gameDay();
      assert.ok(
        later.state.over ||
          later.state.inning !== half.state.inning ||
          later.state.top !== half.state.top,
      );
      const plays = later.state.plays;
      const last = plays[plays.length - 1];
      assert.ok(
        later.state.over || (last.inning === half.state.inning && last.top === half.state.top),
      );
    }

    // A refused decision shows its message above the line score; the view stays.
    if (!(await gameDay()).state.over) {
      await page.route("**/invoke", (route) =>
        route.request().postDataJSON().cmd === "game_action"
          ? route.fulfill({
              contentType: "application/json",
              body: JSON.stringify({
                ok: false,
                error: "nobody can steal: the next base is taken",
              }),
            })
          : route.continue(),
      );
      const title = await heading().textContent();
      await header("Next Batter").click();
      await page.locator(".page > .error", { hasText: "nobody can steal" }).waitFor(wait);
      const order = await page.evaluate(() => {
        const error = document.querySelector(".page > .error");
        const score = document.querySelector(".gd-line-score");
        return error.compareDocumentPosition(score) & Node.DOCUMENT_POSITION_FOLLOWING;
      });
      assert.ok(order);
      assert.equal(await heading().textContent(), title);
      await page.unroute("**/invoke");
    }

    const game = (await gameDay()).game_id;
    await finish();
    await shoot("final");
    const box = await invoke("box_score", { gameId: game });
    const totals = await page
      .locator(".gd-line-score tbody .ls-total")
      .evaluateAll((els) => els.map((e) => Number(e.textContent)));
    assert.deepEqual(totals, [box.teams[0].runs, box.teams[1].runs]);
    const innings = await page
      .locator(".gd-line-score tbody tr")
      .first()
      .locator("td")
      .evaluateAll((els) => els.map((e) => e.textContent));
    assert.deepEqual(
      innings.slice(0, box.teams[0].innings.length).map(Number),
      box.teams[0].innings,
    );
    await header("Done").click();
    await heading().filter({ hasText: "Home" }).waitFor(wait);
  });

  await t.test(
    "animates at normal speed, skips on a click and draws at once with reduced motion",
    async () => {
      await setSpeed("normal");
      await openNextGame();
      await header("Play Ball").click(wait);
      await page.locator(".gd-last-play", { hasText: "First pitch" }).waitFor(wait);
      await header("Next Batter").click();
      await page.locator(".game-field.animating").waitFor(wait);
      await page.locator(".game-field .pitch-no, .game-field .field-banner").first().waitFor(wait);
      await shoot("live-animating");
      await page.locator(".game-field").click({ position: { x: 10, y: 10 } });
      await page.locator(".game-field.animating").waitFor({ state: "detached", ...wait });
      await settled();

      await page.emulateMedia({ reducedMotion: "reduce" });
      const plays = (await gameDay()).state.plays.length;
      let animated = false;
      const watcher = page
        .locator(".game-field.animating")
        .waitFor({ timeout: 3000 })
        .then(
          () => (animated = true),
          () => {},
        );
      await header("Next Batter").click();
      await settled();
      await watcher;
      assert.equal(animated, false);
      assert.ok((await gameDay()).state.plays.length > plays);
      await page.emulateMedia({ reducedMotion: "no-preference" });
      await setSpeed("instant");
      await finish();
      await header("Done").click();
    },
  );

  await t.test("the staff plays a game: result toast from the box score, then Home", async () => {
    const v = await openNextGame();
    await header("Sim Game").click();
    await page.getByRole("button", { name: "Staff Plays It" }).click();
    await heading().filter({ hasText: "Home" }).waitFor(wait);
    const box = await invoke("box_score", { gameId: v.game_id });
    const me = v.user_side;
    const [mine, theirs] = [box.teams[me].runs, box.teams[1 - me].runs];
    const title = `${mine > theirs ? "W" : "L"} ${mine}-${theirs} ${me === 1 ? "vs" : "at"} ${v.teams[1 - me].school}`;
    await toastTitle(title).first().waitFor(wait);
  });

  await t.test("a failing sim after the game was handed over leaves no pending game", async () => {
    await openNextGame();
    await page.route("**/invoke", (route) =>
      route.request().postDataJSON().cmd === "sim"
        ? route.fulfill({
            contentType: "application/json",
            body: JSON.stringify({ ok: false, error: "the day could not be played" }),
          })
        : route.continue(),
    );
    await header("Sim Game").click();
    await page.getByRole("button", { name: "Staff Plays It" }).click();
    await page.locator(".error", { hasText: "the day could not be played" }).waitFor(wait);
    await page.unroute("**/invoke");
    assert.equal((await invoke("game_state")).game_day, null);
    // The screen keeps its pre-game face; Home's bar no longer offers the game.
    await header("Play Ball").waitFor(wait);
    await page.locator(".sidebar").getByRole("button", { name: "Home", exact: true }).click(wait);
    await phaseButton("Play Next Game").waitFor(wait);
    assert.equal(await phaseButton("Game Day").count(), 0);
    assert.equal(
      await page.locator(".sidebar").getByRole("button", { name: "Game Day" }).count(),
      0,
    );
  });

  await t.test("a game ticked Play stops the week at its day and reads Played after", async () => {
    await page
      .locator(".sidebar")
      .getByRole("button", { name: "Schedule", exact: true })
      .click(wait);
    const state = await invoke("game_state");
    const schedule = await invoke("schedule", { programId: strongest.id });
    // A later day: ticking today's game would open Game Day at once.
    const next = schedule.find((g) => g.runs_for === null && !g.managed && g.day > state.next_day);
    assert.ok(next, "a game after today");
    // Series repeat an opponent: the box is the one of this game among those of the same name.
    const label = (g) => `Play ${g.home ? "vs" : "at"} ${g.opponent}`;
    const nth = schedule
      .filter((g) => g.runs_for === null && label(g) === label(next))
      .findIndex((g) => g.id === next.id);
    const box = page.getByRole("checkbox", { name: label(next) }).nth(nth);
    // The box follows the saved flag, so it turns checked once the change is saved.
    await box.click();
    await page.waitForFunction((el) => el.checked, await box.elementHandle(), wait);
    await shoot("schedule-play");
    // Weeks sim whole until the ticked game's day, where the sim stops and Game Day opens.
    const simWeek = page.locator(".phase-buttons").getByRole("button", { name: /^Sim Week \d+$/ });
    for (let i = 0; i < 4; i++) {
      await simWeek.first().click(wait);
      await page.waitForFunction(
        () =>
          document.querySelector(".view-game") ||
          [...document.querySelectorAll(".phase-buttons button")].every((b) => !b.disabled),
        null,
        wait,
      );
      if (await page.locator(".view-game").count()) break;
      // The week report opens after a whole week.
      await closeWeekReport(page);
    }
    await heading().filter({ hasText: " at " }).waitFor(wait);
    assert.equal((await gameDay()).game_id, next.id);
    await header("Play Ball").click(wait);
    await finish();
    // With the game played the week's report is due: it opens over the final.
    await closeWeekReport(page);
    await header("Done").click();
    await page
      .locator(".sidebar")
      .getByRole("button", { name: "Schedule", exact: true })
      .click(wait);
    const row = page
      .locator(".view-schedule tr", { hasText: next.opponent })
      .filter({ hasText: "Played" });
    await row.first().waitFor(wait);
  });

  await t.test(
    "in the postseason, alive, Play Next Game is primary and opens the game",
    async () => {
      let state = await invoke("game_state");
      while (state.phase === "regular_season") {
        // A managed game waiting today is played out first.
        if (state.game_day) {
          if (!state.game_day.started) await invoke("start_game", noPick);
          await invoke("game_sim", { until: "end" });
        }
        state = state.can_advance
          ? await invoke("advance")
          : await invoke("sim", { scope: "phase" });
      }
      assert.equal(state.phase, "postseason");
      assert.equal(state.standing, "alive");
      await page.reload();
      await page.getByRole("button", { name: "Continue", exact: true }).click(wait);
      const play = phaseButton("Play Next Game");
      await play.waitFor(wait);
      assert.match(await play.getAttribute("class"), /btn-primary/);
      await openNextGame();
      await page.close();
    },
  );
});
