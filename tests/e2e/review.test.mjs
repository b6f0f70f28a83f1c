// Season Review's conference screens in Chromium against corvane-serve: two leagues of "The
// Fifty" played to their first Season Review through /invoke, one without promotion (Conference
// Summary only) and one with two programs moving across each tier boundary.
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
} from "./league.mjs";

const shared = serverAndBrowser(["--seed", "9"]);
const invoke = invoker(shared);

const rules = (promotion) => fiftyRules({ promotion });

const ordinal = (n) => {
  const s = ["th", "st", "nd", "rd"];
  const v = n % 100;
  return n + (s[(v - 20) % 10] || s[v] || s[0]);
};
const cellTexts = (page, table, column) =>
  page
    .getByRole("table", { name: table })
    .locator(`tbody tr td:nth-child(${column})`)
    .allTextContents();

test("Conference Summary without promotion", { timeout: 300000 }, async () => {
  const state = await advanceTo(
    invoke,
    await newFiftyLeague(invoke, "Summary League", rules(0), strongest),
    "postseason_wrap",
  );
  const rows = await invoke("conference_summary");
  const review = await invoke("conference_revenue_review", {
    programId: state.user_program_id,
  });
  const page = await shared.browser.newPage({ viewport: { width: 1280, height: 900 } });
  await openSave(shared, page);
  await navItem(page, "Conference Summary").waitFor(wait);
  assert.equal(await navItem(page, "Promotion & Relegation").count(), 0);
  await navItem(page, "Conference Summary").click();
  await page.getByRole("heading", { name: "Conference Summary" }).waitFor(wait);
  const board = page.getByRole("table", { name: "Conference rankings" });
  await board.waitFor(wait);
  assert.equal(rows.length, 4);
  const names = await cellTexts(page, "Conference rankings", 2);
  names.forEach((text, i) => assert.ok(text.startsWith(rows[i].name), `${text} / ${rows[i].name}`));

  const mine = rows.find((r) => r.conference_id === review.conference_id);
  const band = page.getByRole("region", { name: "Your conference" });
  const bandText = await band.textContent();
  assert.match(bandText, new RegExp(`Ranked ${ordinal(mine.rank)} of 4`));
  assert.match(bandText, new RegExp(`${mine.members} schools`));
  assert.equal(review.previous_payout, null, "a first season has no earlier books");
  assert.match(bandText, /Per school, at Budget/);

  await page.getByRole("button", { name: "How conference revenue works" }).click();
  const tip = page.getByRole("dialog", { name: "Conference distribution" });
  await tip.waitFor(wait);
  assert.equal(await tip.locator("p").count(), 3);
  assert.match(await tip.locator("p").first().textContent(), /^Annual payout per school/);
  await shoot(page, "conference-summary-tip");
  await page.keyboard.press("Escape");
  // The action bar's next task, not the navigation item of the same name.
  await page.getByRole("main").getByRole("button", { name: "Awards", exact: true }).waitFor(wait);
  await shoot(page, "conference-summary");

  // A failing summary shows its message and a Retry that asks for both replies again.
  let fail = true;
  const asked = [];
  await page.route("**/invoke", (route) => {
    const cmd = route.request().postDataJSON().cmd;
    asked.push(cmd);
    return fail && cmd === "conference_summary"
      ? route.fulfill({
          contentType: "application/json",
          body: JSON.stringify({ ok: false, error: "database error: disk I/O error" }),
        })
      : route.continue();
  });
  await navItem(page, "Home").click();
  await navItem(page, "Conference Summary").click();
  await page.getByText("database error: disk I/O error").waitFor(wait);
  await shoot(page, "conference-summary-failed");
  fail = false;
  asked.length = 0;
  await page.getByRole("button", { name: "Retry" }).click();
  await board.waitFor(wait);
  assert.ok(asked.includes("conference_summary") && asked.includes("conference_revenue_review"));
  await page.close();
});

test("Promotion & Relegation with two moving", { timeout: 300000 }, async () => {
  const state = await advanceTo(
    invoke,
    await newFiftyLeague(invoke, "Ladder League", rules(2), strongest),
    "postseason_wrap",
  );
  const moves = await invoke("promotions", { programId: state.user_program_id });
  const page = await shared.browser.newPage({ viewport: { width: 1280, height: 900 } });
  await openSave(shared, page);
  await navItem(page, "Conference Summary").click(wait);
  await navItem(page, "Promotion & Relegation").click(wait);
  await page.getByRole("heading", { name: "Promotion & Relegation" }).waitFor(wait);
  const board = page.getByRole("table", { name: "Promotion and relegation" });
  await board.waitFor(wait);
  const tiers = await cellTexts(page, "Promotion and relegation", 1);
  assert.deepEqual(tiers, ["Tier 1", "Tier 2", "Tier 3", "Tier 4", "Tier 5"]);
  const promoted = await cellTexts(page, "Promotion and relegation", 2);
  const relegated = await cellTexts(page, "Promotion and relegation", 3);
  assert.equal(promoted[0], "—");
  assert.equal(relegated[4], "—");
  const section = page.locator(".section").filter({ hasText: "Moves" }).first();
  assert.match(await section.locator(".section-head").textContent(), /16/);

  const home = moves.tiers.find((t) => t.conference_id === moves.home);
  const me = state.user_program_id;
  const up = home.promoted.find((m) => m.program_id === me);
  const down = home.relegated.find((m) => m.program_id === me);
  const title = up
    ? `Promoted to ${up.to}`
    : down
      ? `Relegated to ${down.to}`
      : `Staying in ${home.abbrev}`;
  const hero = page.getByRole("region", { name: "Your program" });
  assert.match(await hero.textContent(), new RegExp(title));
  await shoot(page, "promotion");
  await page.close();
});
