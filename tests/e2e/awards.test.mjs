// The record book's screens in Chromium against corvane-serve: a league of "The Fifty" played
// through two seasons over /invoke, then Leaderboards, Home's team leaders and the award
// ceremony of the Season Review, checked against the replies of the same commands.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  fiftyRules,
  invoker,
  navItem as nav,
  newFiftyLeague,
  openSave as openIn,
  shoot as shootAt,
  strongest,
  wait,
} from "./league.mjs";

const shared = serverAndBrowser(["--seed", "21"]);
const invoke = invoker(shared);

const newLeague = (name) => newFiftyLeague(invoke, name, fiftyRules(), strongest);

// Plays on until the Season Review of the given year: games by phase, recruiting by weeks and
// signing waves, everything else by advancing.
async function toSeasonReview(state, year) {
  while (!(state.phase === "postseason_wrap" && state.year === year)) {
    if (state.can_advance) state = await invoke("advance");
    else if (state.phase === "recruiting")
      state =
        state.recruiting_week <= 4
          ? await invoke("end_recruiting_week")
          : await invoke("finish_signing");
    else state = await invoke("sim", { scope: "phase" });
  }
  return state;
}

const openSave = (page) => openIn(shared, page);
const shoot = (page, name) => shootAt(page, name, 1900);

test("leaderboards, team leaders and the award ceremony", { timeout: 900000 }, async () => {
  const state = await toSeasonReview(await newLeague("Awards League"), 2027);
  const programId = (await toSeasonReview(state, 2028)).user_program_id;
  const page = await shared.browser.newPage({ viewport: { width: 1280, height: 900 } });
  await openSave(page);

  // Leaderboards: the newest season, five rows a board as leaders has them.
  const national = await invoke("leaders", {
    span: { kind: "season", year: 2028 },
    scope: { kind: "national" },
  });
  await nav(page, "Leaderboards").click(wait);
  await page.getByRole("heading", { name: "Leaderboards" }).waitFor(wait);
  await page.locator(".leader-board").first().locator("li").first().waitFor(wait);
  await page.getByText("Rates: 2 PA or 1 IP per team game").waitFor(wait);
  const boards = page.locator(".leader-board");
  assert.equal(await boards.count(), 18);
  const avg = national.batting.find((b) => b.stat === "AVG");
  const avgBoard = boards.nth(1);
  assert.deepEqual(
    await avgBoard.locator(".leader-who > .player-link").allTextContents(),
    avg.rows.slice(0, 5).map((r) => r.name),
  );
  assert.match(await page.locator(".leaders-panel .stepper").textContent(), /2028/);
  await shoot(page, "leaderboards");

  // A board's head opens the full list; Pitching then opens pitching WAR.
  await page.getByRole("button", { name: "Batting average: full ranking" }).click(wait);
  const full = await invoke("leaderboard", {
    span: { kind: "season", year: 2028 },
    scope: { kind: "national" },
    stat: "AVG",
    pitching: false,
  });
  const section = page.locator(".section").filter({ hasText: "Batting average" }).first();
  await section.waitFor(wait);
  assert.match(
    await section.locator(".section-head .count").textContent(),
    new RegExp(`^${full.batting[0].rows.length}$`),
  );
  await page.getByRole("button", { name: "Pitching", exact: true }).click(wait);
  await page.locator(".section-head").filter({ hasText: "Wins above replacement" }).waitFor(wait);
  await page.getByRole("columnheader", { name: "IP" }).waitFor(wait);
  await shoot(page, "leaderboard-war");
  await page.getByRole("searchbox", { name: "Player, school, or year" }).fill("zzzz no one");
  await page.getByText("No matching entries").waitFor(wait);
  assert.equal(await page.getByText(/^Page \d+ of/).count(), 0);

  // The ratings group.
  await page.getByRole("button", { name: "All categories" }).click(wait);
  await page.getByRole("button", { name: "Ratings", exact: true }).click(wait);
  await page.getByText("Current roster ratings").waitFor(wait);
  await page.locator(".player-ratings-table tbody tr").first().waitFor(wait);
  await shoot(page, "leaderboards-ratings");

  // Home's team leaders: the program's AVG, HR, RBI, ERA, SO and SV leaders that have rows.
  const ours = await invoke("leaders", {
    span: { kind: "season", year: 2028 },
    scope: { kind: "program", id: programId },
  });
  const expected = ["AVG", "HR", "RBI", "ERA", "SO", "SV"].filter((stat) =>
    [...ours.batting, ...ours.pitching].some((b) => b.stat === stat && b.rows.length > 0),
  );
  await nav(page, "Home").click(wait);
  const leaders = page.locator(".section").filter({ hasText: "Team leaders" });
  await leaders.locator(".stat-label").first().waitFor(wait);
  assert.deepEqual(await leaders.locator(".stat-label").allTextContents(), expected);
  await shoot(page, "home-team-leaders");

  // The award ceremony.
  const ceremony = await invoke("award_ceremony", { year: 2028 });
  const firstStep = ceremony.finalists.filter(
    (f) => f.kind === "player_of_year" && f.conference_id === null,
  ).length;
  await nav(page, "Awards").click(wait);
  await page.getByRole("heading", { name: "2028 Awards" }).waitFor(wait);
  await page.getByText("1 of 14", { exact: true }).waitFor(wait);
  if (firstStep > 1) {
    await page.getByText(`${firstStep} finalists`).waitFor(wait);
    await shoot(page, "awards-finalists");
    await page.getByRole("button", { name: "Announce Winner" }).click(wait);
  }
  const winner = ceremony.awards.find(
    (a) => a.kind === "player_of_year" && a.conference_id === null,
  );
  await page
    .locator(".ceremony-stage .is-winner")
    .filter({ hasText: winner.name.split(" ").at(-1) })
    .waitFor(wait);
  await shoot(page, "awards-winner");

  // The last step ends on "All Winners"; skipping shows the summary.
  await page.locator(".ceremony-step").nth(13).click(wait);
  await page.getByText("14 of 14").waitFor(wait);
  await page.getByRole("button", { name: /All Winners/ }).waitFor(wait);
  await page.getByRole("button", { name: "Skip to Winners" }).click(wait);
  await page.getByText("Your program").waitFor(wait);
  await shoot(page, "awards-summary");

  // Reopened, the ceremony opens on the summary; Replay starts again.
  await nav(page, "Home").click(wait);
  await nav(page, "Awards").click(wait);
  await page.getByRole("button", { name: "Replay" }).waitFor(wait);
  assert.equal(await page.getByText("1 of 14", { exact: true }).count(), 0);
  await page.getByRole("button", { name: "Replay" }).click(wait);
  await page.getByText("1 of 14", { exact: true }).waitFor(wait);
  await page.close();
});
