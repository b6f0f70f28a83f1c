// The season's screens in Chromium against corvane-serve: a small universe set up through
// /invoke and opened with the Main Menu's Continue; the preseason's schedule swaps, then Home,
// Standings, Schedule and the Scoreboard after the first simulated week. With CORVANE_SHOTS set,
// each screen, the box score pane and the preview are also photographed at two widths.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import { closeWeekReport, invoker, settled, shoot as shootAt, tile, wait } from "./league.mjs";

const shared = serverAndBrowser(["--seed", "11"]);

// Three conferences of eight, one with a long school name to show how names fit.
function smallUniverse() {
  const conferences = [
    { abbrev: "NRV", name: "North River Valley Athletic Conference" },
    { abbrev: "GLF", name: "Gulf Coast" },
    { abbrev: "MTN", name: "Mountain" },
  ];
  const colors = [
    ["#8B1E2D", "#F2C14E"],
    ["#0B3D91", "#FFFFFF"],
    ["#1E5B3A", "#E8D9A0"],
    ["#4B2E83", "#B7A57A"],
    ["#C8102E", "#000000"],
    ["#FF7F00", "#003366"],
    ["#5C2D91", "#FFD100"],
    ["#006747", "#CFC493"],
  ];
  const programs = [];
  for (let i = 0; i < 24; i++) {
    const conference = conferences[i % 3].abbrev;
    programs.push({
      conference,
      school: i === 0 ? "Saint Bartholomew Polytechnic Institute of Texas" : `Campus ${i + 1}`,
      nickname: i === 0 ? "Thunderhawks" : "Owls",
      city: "Springfield",
      state: ["IL", "TX", "CO", "GA", "OH", "CA"][i % 6],
      lat: 30 + (i % 12),
      lon: -118 + (i % 30),
      prestige: (17 * i) % 100,
      primary: colors[i % 8][0],
      secondary: colors[i % 8][1],
    });
  }
  return { name: "Small League", conferences, programs };
}

const invoke = invoker(shared);

let page;
let programId;

// The viewport only, without toasts, which come and go on their own clock.
const shoot = (name) => shootAt(page, name, 820, { fullPage: false, hideToasts: true });

const nav = (name) => page.locator(".sidebar").getByRole("button", { name, exact: true });
const phaseButton = (name) =>
  page.locator(".phase-buttons").getByRole("button", { name, exact: true });
const texts = (locator) => locator.evaluateAll((els) => els.map((e) => e.textContent.trim()));
const record = (r) => `${r.w}-${r.l}`;

async function ourRow() {
  const tables = await invoke("standings");
  for (const t of tables) {
    const row = t.rows.find((r) => r.program_id === programId);
    if (row) return { table: t, row, tables };
  }
  throw new Error("no standings row");
}

test("the season's screens", async (t) => {
  await invoke("create_save", {
    name: "Season Screens",
    universe: smallUniverse(),
    rules: { field: 8 },
  });
  const programs = await invoke("list_programs");
  programId = programs.find((p) => p.school.startsWith("Saint Bartholomew")).id;
  await invoke("choose_program", {
    programId,
    firstName: "Sam",
    lastName: "Screens",
    recruiting: 34,
    scouting: 33,
    development: 33,
  });
  page = await shared.browser.newPage({ viewport: { width: 1280, height: 820 } });
  await page.goto(shared.server.url + "/");
  await page.getByRole("button", { name: "Continue", exact: true }).click(wait);
  await nav("Schedule").click(wait);

  await t.test("the preseason schedule trades a series for another", async () => {
    const view = page.getByRole("group", { name: "Schedule view" });
    assert.equal(
      await view.getByRole("button", { name: "Series" }).getAttribute("aria-pressed"),
      "true",
    );
    const pane = page.locator(".detail");
    await pane.getByText("Swap for").waitFor(wait);
    await shoot("swaps");
    const before = await invoke("swap_slate");
    const series = before.find((s) => !s.conference);
    const firstOption = pane.locator("tbody tr").first();
    await firstOption.waitFor(wait);
    const school = await firstOption.locator("strong").textContent();
    await firstOption.click();
    await pane.getByRole("button", { name: `Play ${school}` }).click();
    const title = `Now ${series.home ? "vs" : "at"} \u2068${school}\u2069`;
    await page.locator(".toast-title", { hasText: title }).waitFor(wait);
    const after = await invoke("swap_slate");
    assert.equal(after.find((s) => s.game_id === series.game_id).opponent.school, school);
    const selectedRow = page.locator(".page tr.selected");
    await selectedRow.getByText(school, { exact: true }).waitFor(wait);
    // Fresh options for the new opponent: none chosen, the new one no longer offered.
    await pane.locator("tbody tr").first().waitFor(wait);
    assert.equal(await pane.getByRole("button", { name: /^Play / }).count(), 0);
    const offered = await texts(pane.locator("tbody tr strong"));
    assert.ok(offered.length > 0 && !offered.includes(school));
  });

  await t.test("after the first week: Home, Standings, Schedule and the Scoreboard", async () => {
    await phaseButton("Start Season").click(wait);
    await page.getByRole("button", { name: /^Start With / }).click(wait);
    await phaseButton("Sim Week 1").click(wait);
    await phaseButton("Sim Week 2").waitFor(wait);
    await closeWeekReport(page, "Week 1 report");
    await nav("Home").click();

    // Home: the record of the standings row and the played games newest first.
    const { row, table, tables } = await ourRow();
    const recordTile = page.locator(".stat.pulse .stat-value").first();
    await page.getByText("Recent", { exact: true }).waitFor(wait);
    // Home stayed open through the sim: it shows the last standings until the new ones answer.
    assert.equal(await settled(() => recordTile.textContent(), record(row)), record(row));
    const schedule = await invoke("schedule", { programId });
    const played = schedule.filter((g) => g.runs_for !== null);
    const recent = await texts(page.locator(".recent-game"));
    assert.deepEqual(
      recent,
      played
        .slice(-5)
        .reverse()
        .map(
          (g) =>
            `Wk ${g.week} · ${g.weekday}${g.home ? "vs" : "at"} ${g.opponent}${
              g.runs_for > g.runs_against ? "W" : "L"
            } ${g.runs_for}-${g.runs_against}`,
        ),
    );
    await shoot("home");

    // Standings: the player's conference, in the reply's order.
    await nav("Standings").click();
    const trigger = page.getByRole("button", { name: "Conference", exact: true });
    await trigger.waitFor(wait);
    assert.equal(await trigger.getAttribute("title"), table.name);
    const schools = await texts(page.locator(".standings-table tbody tr td:nth-child(2) button"));
    assert.deepEqual(
      schools,
      table.rows.map((r) => r.school),
    );
    await trigger.click();
    const yours = page.getByRole("option", { name: new RegExp(table.name) });
    assert.match(await yours.textContent(), /Yours/);
    await page.keyboard.press("Escape");
    await shoot("standings");

    // Schedule: results and the running record; a played row opens its box score.
    await nav("Schedule").click();
    const rows = page.locator(".page tbody tr");
    await rows.first().waitFor(wait);
    let w = 0;
    let l = 0;
    const expected = schedule.map((g) => {
      if (g.runs_for === null) return "";
      if (g.runs_for > g.runs_against) w++;
      else l++;
      return `${w}-${l}`;
    });
    assert.deepEqual(await texts(page.locator(".page tbody tr td:nth-child(5)")), expected);
    const first = played[0];
    await rows.nth(schedule.indexOf(first)).click();
    const box = await invoke("box_score", { gameId: first.id });
    const totals = page.locator(".detail .line-score .ls-team .ls-total");
    await page.locator(".detail .eyebrow", { hasText: `Week ${box.week} ·` }).waitFor(wait);
    assert.deepEqual(
      await texts(totals),
      box.teams.map((team) => String(team.runs)),
    );
    await shoot("schedule-box");
    const unplayed = schedule.findIndex((g) => g.runs_for === null);
    await rows.nth(unplayed).click();
    const dialog = page.getByRole("dialog", { name: "Game Preview" });
    await dialog.getByText("Probable starter").first().waitFor(wait);
    assert.equal(await dialog.getByText("Probable starter", { exact: true }).count(), 2);
    await shoot("preview");
    await page.keyboard.press("Escape");
    await dialog.waitFor({ state: "detached", ...wait });

    // Scoreboard: the player's conference first, then every game of the week.
    await nav("Scoreboard").click();
    const cards = page.locator(".score-card");
    await cards.first().waitFor(wait);
    // After one simulated week the home week, which the Scoreboard opens on, is week 1.
    const week = 1;
    const games = await invoke("national_games", { week });
    const confOf = new Map(tables.flatMap((tb) => tb.rows.map((r) => [r.program_id, tb.abbrev])));
    const ours = games.filter(
      (g) => confOf.get(g.home_id) === table.abbrev || confOf.get(g.away_id) === table.abbrev,
    );
    assert.equal(await cards.count(), ours.length);
    await shoot("scoreboard");
    const conference = page.getByRole("button", { name: "Conference", exact: true });
    await conference.click();
    await page.getByRole("option", { name: "All conferences" }).click();
    await page.waitForFunction(
      (n) => document.querySelectorAll(".score-card").length === n,
      games.length,
    );
    const name = games[0].home;
    await page.getByRole("searchbox", { name: "Find a team" }).fill(`  ${name.toUpperCase()} `);
    const matching = games.filter((g) => g.home === name || g.away === name).length;
    await page.waitForFunction(
      (n) => document.querySelectorAll(".score-card").length === n,
      matching,
    );
    const day = page.getByRole("group", { name: "Day" });
    const weekday = games.find((g) => g.home === name || g.away === name).weekday;
    await day.getByRole("button", { name: weekday }).click();
    await page.getByRole("button", { name: "Week", exact: true }).click();
    await page.getByRole("option", { name: `Week ${week + 1}` }).click();
    await page.waitForFunction(
      () =>
        document.querySelector("[aria-label=Day] button")?.getAttribute("aria-pressed") === "true",
    );
    assert.equal(
      await page.getByRole("searchbox", { name: "Find a team" }).inputValue(),
      `  ${name.toUpperCase()} `,
    );
    assert.equal(await conference.getAttribute("title"), "All conferences");

    // A second week redraws the open screen.
    await nav("Standings").click();
    await page.locator(".standings-table").waitFor(wait);
    await phaseButton("Sim Week 2").click();
    await phaseButton("Sim Week 3").waitFor(wait);
    await closeWeekReport(page, "Week 2 report");
    const later = await ourRow();
    const mine = page.locator(".standings-table tr.mine td:nth-child(6)");
    await page.waitForFunction(
      (text) =>
        document.querySelector(".standings-table tr.mine td:nth-child(6)")?.textContent === text,
      record(later.row),
    );
    assert.equal(await mine.textContent(), record(later.row));
  });
  await t.test("the conference page from a conference link", async () => {
    const { table, tables } = await ourRow();
    await page.locator(".standings-legend").getByRole("button", { name: table.name }).click();
    await page.getByRole("heading", { name: table.name }).waitFor(wait);
    const tabs = page.getByRole("group", { name: "Conference view" });
    const tabButton = (name) => tabs.getByRole("button", { name, exact: true });

    // Overview: the four tiles from the conference's standings and the program list.
    const ranks = table.rows.map((r) => r.rpi_rank).filter((r) => r !== null);
    const average = ranks.length ? ranks.reduce((a, b) => a + b, 0) / ranks.length : null;
    const tileValue = (label) => tile(page, label).locator(".stat-value").textContent();
    await tile(page, "Average OVR").waitFor(wait);
    assert.equal(await tileValue("Programs"), String(table.rows.length));
    assert.equal(await tileValue("Average RPI"), average === null ? "—" : average.toFixed(1));
    assert.equal(await tileValue("RPI Top 25"), String(ranks.filter((r) => r <= 25).length));
    await shoot("conference-overview");

    await page.getByRole("button", { name: "Full standings" }).click();
    const standings = page.getByRole("table", { name: `${table.name} standings` });
    await standings.waitFor(wait);
    assert.equal(await tabButton("Standings").getAttribute("aria-pressed"), "true");
    assert.deepEqual(
      await texts(standings.locator("tbody tr td:first-child button")),
      table.rows.map((r) => r.school),
    );

    await tabButton("Programs").click();
    const search = page.getByRole("searchbox", { name: "Find a program" });
    await search.fill("no such school");
    await page.getByText("No matching programs").waitFor(wait);
    await search.fill("");
    await page.getByRole("table", { name: "Member programs" }).waitFor(wait);
    await shoot("conference-programs");

    // The scoreboard keeps the header and tabs; a new week shows all its days again.
    await tabButton("Scoreboard").click();
    await page.locator(".score-card").first().waitFor(wait);
    assert.equal(await page.getByRole("heading", { name: table.name }).count(), 1);
    const daySelect = page.getByRole("button", { name: "Day", exact: true });
    await daySelect.click();
    const dayOption = page.getByRole("option").nth(1);
    const weekday = (await dayOption.textContent()).trim();
    await dayOption.click();
    await page.locator(`button[aria-label=Day][title="${weekday}"]`).waitFor(wait);
    const weekSelect = page.getByRole("button", { name: "Week", exact: true });
    const otherWeek = (await weekSelect.getAttribute("title")) === "Week 1" ? "Week 2" : "Week 1";
    await weekSelect.click();
    await page.getByRole("option", { name: otherWeek, exact: true }).click();
    await page.waitForFunction(
      () => document.querySelector("button[aria-label=Day]")?.getAttribute("title") === "All days",
    );
    await page.locator(".score-card").first().waitFor(wait);
    await shoot("conference-scoreboard");

    // The embedded panels: the season's leaders so far; no closed season, so no history or awards.
    await tabButton("Leaders").click();
    await page.locator(".leader-board").first().waitFor(wait);
    await page
      .getByRole("group", { name: "Conference leaders" })
      .getByRole("button", { name: "Record book" })
      .waitFor(wait);
    await shoot("conference-leaders");
    await tabButton("History").click();
    await page.getByText("No completed seasons").waitFor(wait);
    await tabButton("Awards").click();
    await page.getByText("No awards yet").waitFor(wait);
    await tabButton("Scoreboard").click();
    await page.locator(".score-card").first().waitFor(wait);

    // Another conference from the select opens on its overview; Back returns through both.
    const other = tables.find((x) => x.abbrev !== table.abbrev);
    await page.getByRole("button", { name: "Conference", exact: true }).click();
    await page.getByRole("option", { name: other.name }).click();
    await page.getByRole("heading", { name: other.name }).waitFor(wait);
    assert.equal(await tabButton("Overview").getAttribute("aria-pressed"), "true");
    await page.getByRole("button", { name: "Back", exact: true }).click();
    await page.getByRole("heading", { name: table.name }).waitFor(wait);
    assert.equal(await tabButton("Scoreboard").getAttribute("aria-pressed"), "true");
    await page.getByRole("button", { name: "Back", exact: true }).click();
    await page.locator(".standings-table").waitFor(wait);
  });
  await page.close();
});
