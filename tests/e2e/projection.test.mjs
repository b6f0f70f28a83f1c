// The season's projections in Chromium against corvane-serve: the preseason opens on the Season
// Preview (the win-total chart, the schedule series and the lineup's Edit), and once the season
// has started Standings carries the odds columns and the pane's odds now and on opening day.
// With CORVANE_SHOTS set, both screens are photographed at two widths.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import { invoker, navItem, newFiftyLeague, openSave, shoot, wait } from "./league.mjs";

const shared = serverAndBrowser(["--seed", "12"]);

// Fifty programs hold a national field of 32.
const rules = {
  field: 32,
  automatic_bids: true,
  conference_tournaments: "standard",
  hosting_standards: true,
  conference_weekends: 10,
  midweek_games: true,
  coach_firing: true,
  conference_invites: true,
  promotion: 0,
};

const percent = (x) =>
  x <= 0
    ? "—"
    : x >= 1
      ? "100%"
      : x < 0.005
        ? "<1%"
        : x > 0.995
          ? ">99%"
          : `${Math.round(x * 100)}%`;

test("the season preview and the standings odds", async () => {
  const invoke = invoker(shared);
  const state = await newFiftyLeague(invoke, "Projection League", rules, (list) => list[0]);
  const preview = await invoke("season_preview");

  const page = await shared.browser.newPage({ viewport: { width: 1280, height: 900 } });
  await openSave(shared, page);
  await page.getByRole("heading", { name: "Season Preview" }).waitFor(wait);
  const chart = page.getByRole("img", { name: /^Projected \d+ wins, likely \d+ to \d+$/ });
  await chart.waitFor(wait);
  const name = await chart.getAttribute("aria-label");
  const [, mean, low, high] = /^Projected (\d+) wins, likely (\d+) to (\d+)$/
    .exec(name)
    .map(Number);
  assert.equal(mean, Math.round(preview.projection.wins));
  assert.ok(low <= mean && mean <= high, name);

  // One schedule row per series of the reply, in its order.
  const rows = page.locator(".preview-schedule tbody tr");
  assert.equal(await rows.count(), preview.schedule.length);
  for (const i of [0, preview.schedule.length - 1]) {
    const series = preview.schedule[i];
    const text = await rows.nth(i).innerText();
    assert.ok(text.includes(series.opponent), `${text} names ${series.opponent}`);
    assert.ok(text.includes(series.home ? "vs" : "at"));
  }
  await shoot(page, "season-preview", 2400);

  await page.getByRole("button", { name: "Edit" }).first().click();
  await page.getByRole("heading", { name: "Lineup", exact: true }).waitFor(wait);

  // The regular season: the odds arrive after the standings.
  await invoke("advance");
  const odds = await invoke("standings_odds");
  await openSave(shared, page);
  await navItem(page, "Standings").click(wait);
  await page.getByRole("heading", { name: "Standings" }).waitFor(wait);
  const table = page.locator(".standings-table");
  await table.getByRole("columnheader", { name: "Classic" }).waitFor(wait);
  const mine = table.locator("tr.mine");
  await mine.waitFor(wait);
  const own = odds.find((o) => o.program_id === state.user_program_id);
  assert.ok(own.opening, "the opening line is cached in the regular season");
  // The computer programs trained as the season opened; the preview's line already counted it.
  for (const key of ["conf_title", "field", "cws"])
    assert.equal(own.opening[key], preview.projection[key], key);
  const cells = mine.locator(".odds-cell .num");
  await cells.first().waitFor(wait);
  assert.deepEqual(await cells.allInnerTexts(), [
    percent(own.now.conf_title),
    percent(own.now.field),
    percent(own.now.cws),
  ]);
  const pane = page.locator(".odds-table");
  await pane.getByRole("columnheader", { name: "Now" }).waitFor(wait);
  await pane.getByRole("columnheader", { name: "Opening Day" }).waitFor(wait);
  await shoot(page, "standings-odds");
  await page.close();
});
