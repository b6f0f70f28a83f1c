// The season week report, the Stats page and Home's league panels in Chromium against
// corvane-serve: a simulated week opens its report, a span opens one report, a chip shows a box
// score, a reopened save reports nothing seen; Stats before and after the first games; Home's
// notes, national ranks and RPI risers. With CORVANE_SHOTS set, the screens at two widths.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  fiftyRules,
  invoker,
  navItem,
  newFiftyLeague,
  openSave,
  shoot,
  strongest,
  wait,
  weekReport,
} from "./league.mjs";

const shared = serverAndBrowser(["--seed", "21"]);

const phaseButton = (page, name) =>
  page.locator(".phase-buttons").getByRole("button", { name, exact: true });
const texts = (locator) => locator.evaluateAll((els) => els.map((e) => e.textContent.trim()));

test("the week report, the Stats page and Home's league panels", async (t) => {
  const invoke = invoker(shared);
  let state = await newFiftyLeague(invoke, "Report League", fiftyRules(), strongest);
  state = await advanceTo(invoke, state, "regular_season");
  const programId = state.user_program_id;
  const page = await shared.browser.newPage({ viewport: { width: 1280, height: 900 } });
  await openSave(shared, page);
  await phaseButton(page, "Sim Week 1").waitFor(wait);

  await t.test("Stats before the first game", async () => {
    await navItem(page, "Stats").click();
    await page.getByRole("heading", { name: "Stats" }).waitFor(wait);
    await page.getByText("No games played").waitFor(wait);
    // The first look at the season opened no report.
    assert.equal(await weekReport(page).count(), 0);
  });

  await t.test("a week's report: opened by the sim, closed by Enter, reopened", async () => {
    await phaseButton(page, "Sim Week 1").click();
    const report = weekReport(page, "Week 1 report");
    await report.locator(".sr-band h2").waitFor(wait);
    const reply = await invoke("season_week_report", { fromWeek: 1, toWeek: 1 });
    assert.equal(await report.locator(".sr-band h2").textContent(), reply.title);
    await report.getByText("this week", { exact: false }).first().waitFor(wait);
    if (reply.hitters.length || reply.pitcher)
      await report.getByText("Your week", { exact: true }).waitFor(wait);
    await shoot(page, "week-report", 1400, { fullPage: false, hideToasts: true });

    // A chip opens its game's box score under the results and closes it again.
    const chip = report.getByTitle(/: box score$/).first();
    await chip.click();
    await report.locator(".sr-box .line-score").waitFor(wait);
    await chip.click();
    await report.locator(".sr-box").waitFor({ state: "detached", ...wait });

    await report.locator(".sr-band").click();
    await page.keyboard.press("Enter");
    await report.waitFor({ state: "detached", ...wait });
    await phaseButton(page, "Week 1 Report").click();
    await report.locator(".sr-band h2").waitFor(wait);
    await page.keyboard.press("Escape");
    await report.waitFor({ state: "detached", ...wait });
  });

  // Sim to Week 4 plays through the day before week 4 begins: weeks 2 and 3.
  await t.test("a span: Sim to Week 4 reports weeks 2 and 3 at once", async () => {
    await page.getByRole("button", { name: "More sims" }).click();
    await page
      .getByRole("listbox", { name: "More sims" })
      .getByRole("option", { name: /^Sim to Week 4/ })
      .click();
    const report = weekReport(page, "Weeks 2–3 report");
    await report.locator(".sr-band h2").waitFor(wait);
    await report.getByText("in the span", { exact: false }).first().waitFor(wait);
    await page.keyboard.press("Escape");
    await report.waitFor({ state: "detached", ...wait });
  });

  await t.test("a reopened save reports no week already seen", async () => {
    await openSave(shared, page);
    await phaseButton(page, "Sim Week 4").waitFor(wait);
    await page.getByRole("heading", { name: "Home" }).waitFor(wait);
    assert.equal(await weekReport(page).count(), 0);
  });

  await t.test("Home's notes, national ranks and RPI risers", async () => {
    state = await invoke("game_state");
    const homeWeek = state.week - 1;
    const notes = await invoke("week_notes", { week: homeWeek });
    // A note reads its label, then its title.
    for (const n of notes) await page.getByText(n.title).first().waitFor(wait);
    const ahead = await invoke("home_week", { programId });
    if (ahead.games.length) {
      await page.getByText("National rank", { exact: true }).waitFor(wait);
      assert.ok((await page.locator(".rank-row").count()) >= 4);
    }
    const moves = await invoke("rpi_moves", { week: homeWeek });
    const risers = moves.filter((m) => m.prior > m.rank);
    if (risers.length) {
      await page.getByRole("button", { name: "Risers" }).click();
      const first = risers.sort(
        (a, b) => b.prior - b.rank - (a.prior - a.rank) || a.rank - b.rank,
      )[0];
      const rows = await texts(page.locator(".rpi-list tr td:nth-child(2)"));
      assert.equal(rows[0], first.school);
    }
    await shoot(page, "home-league", 2000);
  });

  await t.test("Stats lists each group in its default sort", async () => {
    await navItem(page, "Stats").click();
    await page.getByRole("heading", { name: "Stats" }).waitFor(wait);
    const stats = await invoke("team_stats", { programId });
    const firstName = async () =>
      page.locator(".stat-table tbody tr").first().locator("td").nth(1).textContent();
    const most = (rows, by) => rows.reduce((a, b) => (by(b) > by(a) ? b : a));
    await page.locator(".stat-table tbody tr").first().waitFor(wait);
    assert.equal(await firstName(), most(stats.batting, (r) => r.pa).name);
    await shoot(page, "stats", 1600);
    await page.getByRole("button", { name: "Pitching", exact: true }).click();
    assert.equal(await firstName(), most(stats.pitching, (r) => r.outs).name);
    await page.getByRole("button", { name: "Fielding", exact: true }).click();
    assert.equal(await firstName(), most(stats.fielding, (r) => r.outs).name);
  });

  await page.close();
});
