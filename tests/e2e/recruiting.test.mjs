// The recruiting screens in Chromium against corvane-serve: a league of "The Fifty" taken to
// recruiting week 1 through /invoke, then played through the four pitching weeks, Signing Day
// and Class Rankings on the page. The tests run in order on the one save.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  invoker,
  navItem,
  newFiftyLeague,
  openSave,
  settled,
  shoot,
  wait,
} from "./league.mjs";

const shared = serverAndBrowser(["--seed", "21"]);
const invoke = invoker(shared);

const rules = {
  field: 32,
  automatic_bids: true,
  conference_tournaments: "standard",
  hosting_standards: true,
  conference_weekends: 10,
  midweek_games: true,
  coach_firing: false,
  conference_invites: false,
  promotion: 0,
};
const middling = (programs) => [...programs].sort((a, b) => a.prestige - b.prestige)[25];
const ordinal = (n) => {
  const s = ["th", "st", "nd", "rd"];
  const v = n % 100;
  return n + (s[(v - 20) % 10] || s[v] || s[0]);
};
const counted = (n, one, many) => `${n} ${n === 1 ? one : many}`;

let page;
let program;

async function newPage() {
  const p = await shared.browser.newPage({ viewport: { width: 1280, height: 900 } });
  await p.emulateMedia({ reducedMotion: "reduce" });
  return p;
}
const dialog = (name) => page.getByRole("dialog", { name });
const main = () => page.getByRole("main");
const paneText = () => page.locator(".detail").textContent();

test("the recruiting primer opens once and again from ?", { timeout: 400000 }, async () => {
  const state = await advanceTo(
    invoke,
    await newFiftyLeague(invoke, "Recruit League", rules, middling),
    "recruiting",
  );
  assert.equal(state.recruiting_week, 1);
  program = (await invoke("roster", { programId: state.user_program_id })).program;
  page = await newPage();
  await openSave(shared, page);
  const primer = dialog("How recruiting works");
  await primer.waitFor(wait);
  assert.match(await primer.textContent(), /How recruiting works · 1\/6/);
  await shoot(page, "recruiting-primer");
  await primer.getByRole("button", { name: "Next" }).click();
  assert.match(await primer.textContent(), /2\/6/);
  await page.locator("body").focus();
  await page.keyboard.press("Escape");
  await primer.waitFor({ state: "detached", ...wait });

  await page.reload();
  await page.getByRole("button", { name: "Continue", exact: true }).click(wait);
  await page.getByRole("heading", { name: "Recruiting" }).waitFor(wait);
  await page.getByRole("group", { name: "Recruiting view" }).waitFor(wait);
  assert.equal(await primer.count(), 0, "a seen primer does not open by itself");

  await page.getByRole("button", { name: "How recruiting works" }).click();
  await primer.waitFor(wait);
  assert.match(await primer.textContent(), /1\/6/);
  for (let i = 0; i < 5; i++) await primer.getByRole("button", { name: "Next" }).click();
  await primer.getByRole("button", { name: "Start Recruiting" }).click();
  await primer.waitFor({ state: "detached", ...wait });
});

test("the budget strip and the board count match the desk", { timeout: 120000 }, async () => {
  const rs = await invoke("recruiting_state");
  const recruits = await invoke("recruits");
  const strip = page.locator(".budget-strip");
  const items = await strip.locator(".budget-item").allTextContents();
  const maxPitches = rs.coaches.reduce((s, c) => s + c.max, 0);
  const left = rs.coaches.reduce((s, c) => s + c.max - c.used, 0);
  assert.equal(items[0], `Pitches left${left} / ${maxPitches}`);
  assert.equal(items[1], `Scouts left${rs.scouts_max - rs.scouts_used} / ${rs.scouts_max}`);
  assert.equal(items[2], `Open spots${rs.open_slots}`);

  await page
    .getByRole("group", { name: "Recruiting view" })
    .getByRole("button", { name: "Board" })
    .click();
  const n = recruits.length;
  const expected = n > 400 ? `Top 400 of ${n.toLocaleString("en-US")}` : `${n} recruits`;
  await page.getByText(expected, { exact: true }).waitFor(wait);
  await shoot(page, "recruiting-board");
});

test(
  "scouting reveals the range; a failing scout shows its message",
  { timeout: 120000 },
  async () => {
    const search = page.getByRole("searchbox", { name: "Search" });
    await search.click();
    await page.keyboard.type("2");
    assert.equal(await search.inputValue(), "2");
    assert.equal(await page.getByRole("dialog").count(), 0, "typing a digit does not pitch");
    await search.fill("");

    // A stubbed failure first: the message shows and the screen works on.
    await page.route("**/invoke", (route) =>
      route.request().postDataJSON().cmd === "scout"
        ? route.fulfill({
            contentType: "application/json",
            body: JSON.stringify({ ok: false, error: "database error: disk I/O error" }),
          })
        : route.continue(),
    );
    const board = page.getByRole("table", { name: "Recruits" });
    await page
      .getByRole("group", { name: "Recruits" })
      .getByRole("button", { name: /Unscouted/ })
      .click();
    const row = board.locator("tbody tr").first();
    const name = (await row.locator(".recruit-name-line").textContent())
      .replace(/\s+/g, " ")
      .trim();
    await row.click();
    await page.locator("body").focus();
    await page.getByRole("button", { name: "Scout (S)" }).waitFor(wait);
    await page.keyboard.press("s");
    await page.getByText("database error: disk I/O error").first().waitFor(wait);
    await page.unroute("**/invoke");

    const before = await invoke("recruiting_state");
    await page.getByRole("button", { name: "Scout (S)" }).click();
    await page.getByText("Report in").waitFor(wait);
    const left = before.scouts_max - before.scouts_used - 1;
    await page.getByText(`${left} of ${before.scouts_max} scoutings left`).waitFor(wait);
    const recruits = await invoke("recruits");
    const scouted = recruits.find((r) => `${r.first_name} ${r.last_name}` === name);
    assert.ok(scouted?.scouted, `${name} is scouted`);
    await page
      .getByRole("group", { name: "Recruits" })
      .getByRole("button", { name: /^All/ })
      .click();
    await page.getByRole("searchbox", { name: "Search" }).fill(scouted.last_name);
    // The row shows the scouted window once the board has reloaded.
    await board
      .locator("tbody tr")
      .filter({ hasText: scouted.first_name })
      .filter({ hasText: `${scouted.ovr.lo}–${scouted.ovr.hi}` })
      .first()
      .waitFor(wait);
    await shoot(page, "recruiting-pane");
    await page.getByRole("searchbox", { name: "Search" }).fill("");
  },
);

test(
  "a pitch plays from the keyboard and cannot close while open",
  { timeout: 120000 },
  async () => {
    const rs = await invoke("recruiting_state");
    const coaches = [...rs.coaches].sort((a, b) => b.recruiting - a.recruiting);
    const board = page.getByRole("table", { name: "Recruits" });
    const row = board.locator("tbody tr").nth(2);
    const title = (await row.locator(".recruit-name-line").textContent())
      .replace(/\s+/g, " ")
      .trim();
    await row.click();
    await page.locator(".detail h2", { hasText: title }).waitFor(wait);
    await page.locator("body").focus();
    await page.keyboard.press("1");
    const pitch = dialog(`Pitch to ${title}`);
    await pitch.waitFor(wait);
    assert.equal(await pitch.locator(".pitch-card").count(), 3);
    await shoot(page, "pitch-open");
    await page.keyboard.press("Escape");
    await page.mouse.click(5, 5);
    assert.equal(await pitch.count(), 1, "an open pitch stays open");

    // Play the riskiest card until the pitch ends, banking if it runs long.
    for (let turn = 0; turn < 12 && (await pitch.locator(".pitch-card").count()) > 0; turn++) {
      const risks = await pitch.locator(".pitch-card .risk-label").allTextContents();
      const worst = risks
        .map((r) => (r === "Busts" ? 101 : r === "Safe" ? 0 : parseInt(r)))
        .reduce((b, v, i, a) => (v > a[b] ? i : b), 0);
      await page.keyboard.press(turn < 8 ? String(worst + 1) : "b");
      await page.waitForTimeout(150);
    }
    if ((await pitch.locator(".pitch-card").count()) > 0) await page.keyboard.press("b");
    await pitch.getByRole("button", { name: /Done/ }).waitFor(wait);
    await shoot(page, `pitch-${(await pitch.getAttribute("class")).split(" ").pop()}`);
    await page.keyboard.press("b");
    await page.keyboard.press("Enter");
    await pitch.waitFor({ state: "detached", ...wait });

    await page.getByText(`Pitch · ${coaches[0].name}`).waitFor(wait);
    const recruits = await invoke("recruits");
    const pitched = recruits.find((r) => `${r.first_name} ${r.last_name}` === title);
    assert.ok(pitched.pitched_this_week && pitched.target, "the pitched recruit is a target");
    // The selection moves on to an unpitched target; the pitched one says so.
    await page
      .getByRole("group", { name: "Recruiting view" })
      .getByRole("button", { name: /Board/ })
      .click();
    await page.getByRole("searchbox", { name: "Search" }).fill(pitched.last_name);
    await board.locator("tbody tr").filter({ hasText: pitched.first_name }).first().click();
    await page.locator(".detail").getByText("Pitched this week").waitFor(wait);
    await page.getByRole("searchbox", { name: "Search" }).fill("");

    // With Auto-pitch on, the dialog opens finished.
    await board.locator("tbody tr").nth(5).click();
    await page.getByRole("switch", { name: "Auto-pitch" }).click();
    assert.equal(await page.evaluate(() => localStorage.getItem("autoPitch")), "1");
    await page.locator(".coach-button:not([disabled])").first().click();
    await page.locator(".pitch-dialog").getByRole("button", { name: /Done/ }).waitFor(wait);
    assert.equal(await page.locator(".pitch-dialog .pitch-card").count(), 0);
    await page.keyboard.press("Enter");
    await page.locator(".detail").getByText("Pitched this week").waitFor(wait);
  },
);

test(
  "End Week confirms unused actions; CPU Finish Week and the week report",
  { timeout: 120000 },
  async () => {
    const rs = await invoke("recruiting_state");
    const pitches = rs.coaches.reduce((s, c) => s + Math.max(0, c.max - c.used), 0);
    const scouts = rs.scouts_max - rs.scouts_used;
    const parts = [];
    if (pitches > 0) parts.push(counted(pitches, "Pitch", "Pitches"));
    if (scouts > 0) parts.push(counted(scouts, "Scout", "Scouts"));
    await main().getByRole("button", { name: "End Week 1" }).click();
    await page
      .getByRole("button", { name: `End With ${parts.join(" and ")} Unused` })
      .waitFor(wait);
    await page.getByRole("button", { name: "Cancel" }).click();

    const reply = page.waitForResponse(
      (r) => r.url().endsWith("/invoke") && r.request().postDataJSON().cmd === "auto_recruit_week",
    );
    await page.getByRole("button", { name: "CPU Finish Week" }).click();
    const week = (await (await reply).json()).value;
    const results = dialog("Week results");
    await results.waitFor(wait);
    const tiles = await results.locator(".stat-value").allTextContents();
    const gain = week.pitches.reduce((s, p) => s + p.gain, 0);
    const up = week.pitches.filter((p) => p.after < p.before).length;
    assert.deepEqual(tiles, [
      `${week.pitches.length}`,
      `+${gain}`,
      `${up}`,
      `${week.scouted.length}`,
    ]);
    await shoot(page, "week-results");
    await page.keyboard.press("Escape");

    // With nothing left End Week runs at once; week 2 opens on the week 1 report.
    const after = await invoke("recruiting_state");
    assert.ok(after.coaches.every((c) => c.used >= c.max) && after.scouts_used >= after.scouts_max);
    // The page asks for recruiting_state again after the staff's week; until it answers, End
    // Week still sees actions left and asks first.
    await page.getByRole("button", { name: "CPU Finish Week", disabled: true }).waitFor(wait);
    await main().getByRole("button", { name: "End Week 1" }).click();
    const report = dialog("Week 1 report");
    await report.waitFor(wait);
    const expected = await invoke("recruiting_week_report");
    assert.match(await report.textContent(), /Week 1 report/);
    const tileValues = await report.locator(".stat-value").allTextContents();
    assert.equal(tileValues[2], String(expected.pitches));
    assert.equal(tileValues[3], String(expected.rival_pitches));
    await report.getByText(counted(expected.open_slots, "open spot", "open spots")).waitFor(wait);
    await shoot(page, "week-report");
    await report.getByRole("button", { name: "Week 2" }).click();
  },
);

test(
  "Signing Day: the primer, the locked report, a wave and the rest",
  { timeout: 300000 },
  async () => {
    // The staff's actions of these weeks are left unused, so each End Week asks first. It knows
    // so from the week's recruiting_state, asked for again as the week turns; until that answers
    // the button (without its title) ends the week at once.
    const unused = page.getByTitle("You haven't used every action this week");
    for (const w of [2, 3, 4]) {
      await main()
        .getByRole("button", { name: `End Week ${w}` })
        .and(unused)
        .click(wait);
      await page.getByRole("button", { name: /^End With .* Unused$/ }).click(wait);
      if (w < 4) {
        await dialog(`Week ${w} report`).waitFor(wait);
        await page.keyboard.press("Escape");
      }
    }
    await page.getByRole("heading", { name: "Signing Day" }).waitFor(wait);
    const primer = dialog("How Signing Day works");
    await primer.waitFor(wait);
    assert.match(await primer.textContent(), /1\/5/);
    await shoot(page, "signing-primer");
    for (let i = 0; i < 4; i++) await primer.getByRole("button", { name: "Next" }).click();
    await primer.getByRole("button", { name: "Done" }).click();
    const locked = dialog("Week 4 report");
    await locked.waitFor(wait);
    assert.match(await locked.textContent(), /Week 4 · Lists locked/);
    await locked.getByRole("button", { name: "Signing Day" }).click();

    const rs = await invoke("recruiting_state");
    const recruits = await invoke("recruits");
    const leads = recruits.filter((r) => r.leading && r.signed_with === null);
    const view = page.getByRole("group", { name: "Signing Day view" });
    // The count settles once the screen's own replies are in.
    await view
      .getByRole("button", { name: /Your Leads/ })
      .filter({ hasText: new RegExp(`Your Leads\\s*${leads.length}(?!\\d)`) })
      .waitFor(wait);
    if (leads.length > 0) {
      // The ticks follow recruiting_state, which can answer after the leads.
      const ticked = page.locator(".lead-table [role=checkbox][aria-checked=true]");
      const want = rs.recommended_signings.length;
      assert.equal(await settled(() => ticked.count(), want), want);
    }
    await shoot(page, "signing-day");

    const sign = page.waitForResponse(
      (r) => r.url().endsWith("/invoke") && r.request().postDataJSON().cmd === "sign_recruits",
    );
    await page.locator(".wave-buttons .btn-primary").click();
    const { report } = (await (await sign).json()).value;
    const show = dialog("Signing results");
    await show.waitFor(wait);
    assert.match(
      await show.textContent(),
      new RegExp(
        report.first_wave === report.last_wave
          ? `Wave ${report.first_wave} · `
          : `Waves ${report.first_wave}–${report.last_wave} · `,
      ),
    );
    await shoot(page, "signing-show");
    await show.getByRole("button", { name: report.done ? "Done" : "Next Wave" }).click();
    if (!report.done)
      await page
        .getByText(`Wave ${report.last_wave + 1}`)
        .first()
        .waitFor(wait);

    await main().getByRole("button", { name: "Auto-Sign Rest" }).click();
    await page.getByRole("button", { name: "Staff Signs the Rest" }).click();
    await page.getByRole("heading", { name: "Recruiting" }).waitFor(wait);
    const tabs = page.getByRole("group", { name: "Recruits" });
    await tabs.waitFor(wait);
    assert.equal(
      await tabs.getByRole("button", { name: /^Signed/ }).getAttribute("aria-pressed"),
      "true",
    );
    await shoot(page, "recruiting-closed");
  },
);

test(
  "Class Rankings lists every class and opens from development",
  { timeout: 300000 },
  async () => {
    await main().getByRole("button", { name: "Continue to Class Rankings" }).click();
    await page.getByRole("heading", { name: "Class Rankings" }).waitFor(wait);
    const classes = await invoke("class_rankings");
    const mine = classes.find((c) => c.program_id === program.id);
    const hero = page.getByRole("region", { name: "Your class" });
    await hero.waitFor(wait);
    assert.match(await hero.textContent(), new RegExp(`Your class${ordinal(mine.rank)}`));
    const table = page.getByRole("table", { name: "Every class" });
    const schools = await table.locator("tbody tr td:nth-child(2)").allTextContents();
    assert.deepEqual(
      schools,
      classes.map((c) => c.school),
    );

    const other = classes.find((c) => c.program_id !== program.id && c.signees > 0);
    await table.locator("tbody tr").nth(classes.indexOf(other)).click();
    const pane = page.locator(".detail");
    await pane.getByRole("heading", { name: other.school }).waitFor(wait);
    assert.equal(await pane.locator(".class-signee-list li").count(), Math.min(12, other.signees));
    await shoot(page, "class-rankings");

    await main().getByRole("button", { name: "Continue to Development" }).click();
    await page.getByRole("button", { name: /^Start \d+ Preseason$/ }).waitFor(wait);
    await navItem(page, "Class Rankings").click();
    await page.getByRole("heading", { name: "Class Rankings" }).waitFor(wait);
    await table.locator("tbody tr").first().waitFor(wait);
    assert.equal(await table.locator("tbody tr").count(), classes.length);
    await page.close();
  },
);
