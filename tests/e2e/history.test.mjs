// The History page in Chromium against corvane-serve: a small league of short conferences played
// over /invoke, the Rushmore tab after the first close (with a pick, a reset and a refused pick),
// then, after three closes, the timeline, conference history, ledger, program history, record book
// and awards checked against the replies of the same commands.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  explained,
  invoker,
  navItem,
  openSave,
  settled,
  shoot as shootAt,
  wait,
} from "./league.mjs";

const shared = serverAndBrowser(["--seed", "5"]);
const invoke = invoker(shared);

// Four conferences of six; "C2" and "C10" show the ledger's numeric order, one long name how
// names fit.
function smallUniverse() {
  const conferences = [
    { abbrev: "C2", name: "Second Coast" },
    { abbrev: "C10", name: "Tenth Mountain" },
    { abbrev: "NRV", name: "North River Valley Athletic Conference" },
    { abbrev: "GLF", name: "Gulf" },
  ];
  const colors = [
    ["#8B1E2D", "#F2C14E"],
    ["#0B3D91", "#FFFFFF"],
    ["#1E5B3A", "#E8D9A0"],
    ["#4B2E83", "#B7A57A"],
    ["#C8102E", "#000000"],
    ["#FF7F00", "#003366"],
  ];
  const programs = [];
  for (let i = 0; i < 24; i++)
    programs.push({
      conference: conferences[i % 4].abbrev,
      school: i === 0 ? "Saint Bartholomew Polytechnic Institute" : `Campus ${i + 1}`,
      nickname: "Owls",
      city: "Springfield",
      state: ["IL", "TX", "CO", "GA", "OH", "CA"][i % 6],
      lat: 30 + (i % 12),
      lon: -118 + (i % 30),
      prestige: (17 * i) % 100,
      primary: colors[i % 6][0],
      secondary: colors[i % 6][1],
    });
  return { name: "Small History", conferences, programs };
}

// Plays on until `closes` more seasons have closed (the year turns over).
async function playCloses(state, closes) {
  const until = state.year + closes;
  while (state.year < until) {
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

const shoot = (page, name) => shootAt(page, name, 1100);
const texts = (locator) => locator.evaluateAll((els) => els.map((e) => e.textContent.trim()));
const historyTab = (page, name) =>
  page.getByRole("group", { name: "History view" }).getByRole("button", { name, exact: true });
const pressed = (locator) => locator.getAttribute("aria-pressed");

test("the History page", { timeout: 900000 }, async (t) => {
  await invoke("create_save", { name: "History", universe: smallUniverse(), rules: { field: 8 } });
  const me = (await invoke("list_programs")).find((p) => p.school.startsWith("Saint"));
  let state = await invoke("choose_program", {
    programId: me.id,
    firstName: "Pat",
    lastName: "Hist",
    recruiting: 34,
    scouting: 33,
    development: 33,
  });
  state = await playCloses(state, 1);
  const page = await shared.browser.newPage({ viewport: { width: 1280, height: 900 } });
  await openSave(shared, page);
  await navItem(page, "History").click(wait);
  await page.getByRole("heading", { name: "History" }).waitFor(wait);

  await t.test("after one close the mountains stand empty, and the coach picks", async () => {
    await historyTab(page, "Rushmore").click();
    const mountain = page.locator(".rushmore").first();
    await mountain.getByText("National · Mount Rushmore").waitFor(wait);
    assert.deepEqual(await texts(mountain.locator(".rushmore-band")), [
      "1Vacant",
      "2Vacant",
      "3Vacant",
      "4Vacant",
    ]);
    await page
      .getByText("Faces are carved from finished careers. The first arrive after two seasons.")
      .waitFor(wait);
    await page.getByText("Nobody else has met the bar").waitFor(wait);
    await page.getByText("Nothing carved yet").waitFor(wait);
    for (const name of ["Pick", "Replace", "Reset"])
      assert.equal(await page.getByRole("button", { name, exact: true }).count(), 0);
    await shoot(page, "history-rushmore-national");

    await page
      .getByRole("group", { name: "Mountain" })
      .getByRole("button", { name: "Program" })
      .click();
    await page.getByText(`${me.school} · Mount Rushmore`).waitFor(wait);
    const candidates = await invoke("rushmore_candidates");
    assert.ok(candidates.length > 0, "the first close leaves finished careers to pick from");
    await page.getByRole("button", { name: "Pick", exact: true }).first().click();
    const dialog = page.getByRole("dialog", { name: "Pick a face" });
    await dialog.getByRole("heading", { name: "Pick a Face" }).waitFor(wait);
    await dialog.getByText(`${candidates.length} eligible`).waitFor(wait);
    await dialog.locator("tbody tr").first().waitFor(wait);
    assert.equal(await dialog.locator("tbody tr").count(), candidates.length);
    await shoot(page, "history-rushmore-picker");

    // A refused pick shows its message in the dialog and gives the buttons back.
    await page.route("**/invoke", (route) =>
      route.request().postDataJSON().cmd === "rushmore_pick"
        ? route.fulfill({
            contentType: "application/json",
            body: JSON.stringify({ ok: false, error: "he's already on the mountain" }),
          })
        : route.continue(),
    );
    const carve = dialog.getByRole("button", { name: "Carve" });
    await carve.first().click();
    await dialog.getByText("he's already on the mountain").waitFor(wait);
    await carve.last().waitFor({ state: "visible", ...wait });
    assert.equal(await carve.first().isEnabled(), true);
    assert.equal(await carve.last().isEnabled(), true);
    await page.unroute("**/invoke");

    await carve.first().click();
    await dialog.waitFor({ state: "detached", ...wait });
    const first = page.locator(".rushmore-card").first();
    await first.getByText(`Coach's pick · Pat Hist`).waitFor(wait);
    assert.match(await first.textContent(), new RegExp(candidates[0].name.split(" ").pop()));
    const log = page.locator(".rushmore-log li").first();
    await log.waitFor(wait);
    assert.match(
      await log.textContent(),
      new RegExp(`${candidates[0].name}.*Coach's pick · Pat Hist`),
    );
    await shoot(page, "history-rushmore-picked");

    await first.getByRole("button", { name: "Reset" }).click();
    await first.getByText("Vacant").waitFor(wait);
    assert.equal(
      (await invoke("rushmore", { scope: { kind: "program", id: me.id } })).faces.length,
      0,
    );
  });

  state = await playCloses(state, 2);

  await t.test("after three closes the timeline and conference history follow their replies", () =>
    explained(page, async () => {
      const timeline = await invoke("history_timeline");
      await openSave(shared, page);
      await navItem(page, "History").click(wait);
      await page.locator(".timeline-table tbody tr").first().waitFor(wait);
      const rows = page.locator(".timeline-table tbody tr");
      assert.equal(await rows.count(), timeline.length);
      for (let i = 0; i < timeline.length; i++) {
        const e = timeline[i];
        const cells = await texts(rows.nth(i).locator("td"));
        assert.equal(cells[0], String(e.year));
        assert.equal(
          cells[1],
          e.champion ? `${e.champion.school} ${e.champion.w}-${e.champion.l}` : "—",
        );
        assert.equal(cells[2], e.runner_up?.school ?? "—");
        assert.equal(cells[3], e.final_series ?? "—");
      }
      const seasons = page.locator(".stat").filter({ hasText: "Seasons" });
      assert.equal(await seasons.locator(".stat-value").textContent(), "3");
      await shoot(page, "history-timeline");

      await page
        .getByRole("group", { name: "Champions scope" })
        .getByRole("button", { name: "Conference" })
        .click();
      const conferenceId = (await invoke("records_meta")).conferences.find(
        (c) => c.abbrev === me.conference,
      ).id;
      const years = await invoke("conference_history", { conferenceId });
      const confRows = page.locator(".timeline tbody tr");
      await confRows.first().waitFor(wait);
      assert.equal(await confRows.count(), years.length);
      for (let i = 0; i < years.length; i++) {
        const deepest = await confRows.nth(i).locator("td").last().textContent();
        if (years[i].deepest === null) assert.equal(deepest, "No bids");
        else assert.match(deepest, new RegExp(`^${years[i].deepest.school}`));
      }
      await shoot(page, "history-conference");
    }),
  );

  await t.test("the league ledger lists every program in reply order and filters", async () => {
    const ledger = await invoke("program_ledger");
    await historyTab(page, "League").click();
    const rows = page.locator(".ledger-table tbody tr");
    await rows.first().waitFor(wait);
    assert.deepEqual(
      await texts(rows.locator("td:first-child")),
      ledger.map((r) => r.school),
    );
    await page.getByText(`${ledger.length} programs · 3 seasons`).waitFor(wait);
    await shoot(page, "history-ledger");
    await page.getByRole("searchbox", { name: "School" }).fill("zzzz none");
    await page.getByText("No matching programs").waitFor(wait);
    await page.getByText("0 programs · 3 seasons").waitFor(wait);

    // The map tab of another helper's view: drawn when its command answers, else its refusal.
    const map = await invoke("hometown_map", { programId: me.id }).catch((e) => e);
    await historyTab(page, "Hometowns").click();
    if (map instanceof Error)
      await page
        .locator(".hometowns-tab .load-retry")
        .getByText("isn't available yet")
        .waitFor(wait);
    else await page.locator(".hometowns-tab .stat").first().waitFor(wait);
    await shoot(page, "history-hometowns");
  });

  await t.test("program history sums its seasons and switches trend and honors", async (t) => {
    const seasons = await invoke("program_history", { programId: me.id }).catch((e) => e);
    const faces = (await invoke("rushmore", { scope: { kind: "program", id: me.id } })).faces;
    await historyTab(page, "Program History").click();
    if (seasons instanceof Error) {
      // Without the command on this build the tab shows its refusal with "Retry".
      t.diagnostic(seasons.message);
      await page
        .locator(".program-history .load-retry")
        .getByRole("button", { name: "Retry" })
        .waitFor(wait);
      await page.locator(".program-history .error").getByText("isn't available yet").waitFor(wait);
      return;
    }
    const honors = await invoke("program_honors", { programId: me.id });
    await page.locator(".program-history tbody tr").first().waitFor(wait);
    // The mountain and the honors answer their own commands, after the seasons or before them.
    const mountain = page.locator(".program-history .rushmore.is-compact");
    if (faces.length > 0) await mountain.waitFor(wait);
    await page.locator(".program-history .trophy-count").nth(11).waitFor(wait);
    assert.equal(await mountain.count(), faces.length > 0 ? 1 : 0);
    const value = (label) =>
      page
        .locator(".program-history .stat")
        .filter({ has: page.locator(".stat-label", { hasText: new RegExp(`^${label}$`) }) })
        .locator(".stat-value")
        .textContent();
    const w = seasons.reduce((s, r) => s + r.w, 0);
    const l = seasons.reduce((s, r) => s + r.l, 0);
    assert.equal(await value("Record"), `${w}-${l}`);
    assert.equal(
      await value("Titles"),
      String(seasons.filter((r) => r.finish === "champion").length),
    );
    assert.equal(
      await value("Conf titles"),
      String(seasons.filter((r) => r.conf_rank === 1).length),
    );

    const metric = page.getByRole("group", { name: "Trend metric" });
    const chart = page.locator(".program-history .trend svg");
    assert.match(await chart.getAttribute("aria-label"), /^Wins by season/);
    await metric.getByRole("button", { name: "RPI" }).click();
    assert.match(await chart.getAttribute("aria-label"), /^RPI rank by season/);
    await metric.getByRole("button", { name: "Prestige" }).click();
    assert.match(await chart.getAttribute("aria-label"), /^Prestige by season/);
    assert.equal(await pressed(metric.getByRole("button", { name: "Prestige" })), "true");

    const trophies = () => texts(page.locator(".trophy-count"));
    const before = await trophies();
    assert.equal(before.length, 12);
    assert.equal(
      before.reduce((s, x) => s + Number(x.slice(1)), 0),
      honors.length,
    );
    const national = honors.filter((h) => h.conference_id === null).length;
    const listed = () =>
      page.locator(".section").filter({ hasText: "All-time honors" }).locator("tbody tr").count();
    assert.equal(await listed(), national);
    await page
      .getByRole("group", { name: "Honors scope" })
      .getByRole("button", { name: "All" })
      .click();
    assert.equal(await listed(), honors.length);
    assert.deepEqual(await trophies(), before);
    await shoot(page, "history-program");
  });

  await t.test("the record book and awards show the newest replies", async () => {
    const best = await invoke("leaders", {
      span: { kind: "best_seasons" },
      scope: { kind: "national" },
    });
    await historyTab(page, "Record Book").click();
    const board = page.locator(".leader-board").first();
    await board.locator("li").first().waitFor(wait);
    const names = (b) => texts(b.locator(".leader-who > .player-link"));
    assert.deepEqual(
      await names(board),
      best.batting[0].rows.map((r) => r.name),
    );
    const career = await invoke("leaders", {
      span: { kind: "career" },
      scope: { kind: "national" },
    });
    await page.getByRole("group", { name: "Span" }).getByRole("button", { name: "Career" }).click();
    await page.waitForFunction(
      (first) =>
        document.querySelector(".leader-board .leader-who > .player-link")?.textContent === first,
      career.batting[0].rows[0].name,
    );
    assert.deepEqual(
      await names(board),
      career.batting[0].rows.map((r) => r.name),
    );
    await shoot(page, "history-records");

    const meta = await invoke("records_meta");
    const awards = await invoke("awards", { year: meta.award_years[0] });
    await historyTab(page, "Awards").click();
    const poy = awards.find((a) => a.kind === "player_of_year" && a.conference_id === null);
    await page.locator(".awards-view").getByText(poy.name).first().waitFor(wait);
    await shoot(page, "history-awards");
  });
  await t.test("a program's rivalries follow rivals and rivalry_series", async () => {
    const programs = await invoke("list_programs");
    let hot = null;
    for (const p of programs) {
      const rivals = await invoke("rivals", { programId: p.id });
      if (rivals.length > 0) {
        hot = { program: p, rivals };
        break;
      }
    }
    assert.ok(hot, "three seasons of short conferences leave some program with rivals");
    assert.deepEqual(await invoke("rivals", { programId: me.id }), []);
    const series = await invoke("rivalry_series", {
      programId: hot.program.id,
      rivalId: hot.rivals[0].program_id,
    });

    await historyTab(page, "League").click();
    await page
      .locator(".ledger-table")
      .getByRole("button", { name: hot.program.school, exact: true })
      .click();
    await page
      .getByRole("group", { name: "Program view" })
      .getByRole("button", { name: "Rivalries" })
      .click();
    const table = page.getByRole("table", { name: "Rivals" });
    await table.locator("tbody tr").first().waitFor(wait);
    const schools = hot.rivals.map((r) => r.school);
    assert.deepEqual(
      await settled(() => texts(table.locator("tbody tr td:first-child .cut-text")), schools),
      schools,
    );
    assert.equal(await table.locator("tbody tr").first().getAttribute("aria-selected"), "true");
    const pane = page.locator(".detail");
    const bySeason = pane.locator(".section").filter({ hasText: "By season" }).locator("li");
    await bySeason.first().waitFor(wait);
    assert.deepEqual(
      await texts(bySeason),
      series.seasons.map((x) => `${x.year} ${x.w}-${x.l} ${x.runs_for}-${x.runs_against}`),
    );
    await shoot(page, "program-rivalries");

    await page.getByRole("button", { name: "Back", exact: true }).click();
    await navItem(page, "Program").click(wait);
    await page
      .getByRole("group", { name: "Program view" })
      .getByRole("button", { name: "Rivalries" })
      .click();
    await page.getByText("No rivals yet").first().waitFor(wait);
  });
});
