// The coaching career in Chromium against corvane-serve: a league of "The Fifty" brought to its
// first Season Review through /invoke (the seed gives the player a job offer there), then the
// Career and Evaluation screens, the coach point panel, the coach history dialog and taking a
// job; recorded evaluation replies show a fired coach and open invitations.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  fiftyRules,
  invoker,
  navItem as nav,
  newFiftyLeague,
  openSave as openIn,
  shoot as shootAt,
  tile,
  toast,
  wait,
  weakest,
} from "./league.mjs";

const shared = serverAndBrowser(["--seed", "12"]);
const invoke = invoker(shared);

// A new league of "The Fifty" with the player at its least prestigious program.
const newLeague = (name) =>
  newFiftyLeague(
    invoke,
    name,
    fiftyRules({ coach_firing: true, conference_invites: true }),
    weakest,
  );
const toSeasonReview = (state) => advanceTo(invoke, state, "postseason_wrap");
const openSave = (page) => openIn(shared, page);
// Tall enough that the scrolling page body shows whole.
const shoot = (page, name) => shootAt(page, name, 1900);
test("the career from the first preseason to a new job", { timeout: 600000 }, async () => {
  const first = await newLeague("Career League");
  const page = await shared.browser.newPage({ viewport: { width: 1280, height: 900 } });
  await openSave(page);

  // Home's mandate tile: the goal and, before the first game, the rank it needs.
  const goal = (await invoke("mandate")).goal;
  await nav(page, "Home").click(wait);
  const tileText = page.locator(".mandate-tile");
  await tileText.waitFor(wait);
  assert.match(await tileText.locator(".stat-label").textContent(), /^Mandate · /);
  assert.equal(
    await tileText.locator(".stat-sub").first().textContent(),
    `Needs RPI top ${goal.rpi}`,
  );
  assert.match(await tileText.textContent(), /Job security Stable 50 · Protected this season/);
  await shoot(page, "home-mandate");

  // Preseason: no grade yet, and the new coach is protected.
  await nav(page, "Career").click(wait);
  await page.getByRole("heading", { name: "Coach Pat Road" }).waitFor(wait);
  await page.getByText("Your first grade comes at Season Review.").waitFor(wait);
  await page.getByText("Protected this season").waitFor(wait);
  await shoot(page, "career-preseason");

  // The first Season Review.
  await page.close();
  await toSeasonReview(first);
  const view = await invoke("evaluation");
  assert.ok(view.offers.length > 0, "the seed brings an offer");
  const page2 = await shared.browser.newPage({ viewport: { width: 1280, height: 900 } });
  await openSave(page2);
  await nav(page2, "Evaluation").click(wait);
  await page2.getByRole("heading", { name: "Evaluation" }).waitFor(wait);
  const band = page2.locator(".verdict-band");
  await band.waitFor(wait);
  const labels = { exceeded: "Exceeded", met: "Met", fell_short: "Fell Short", failed: "Failed" };
  assert.equal(await band.locator("h2").textContent(), labels[view.verdict]);
  assert.equal(
    await band.locator(".eyebrow").textContent(),
    `${view.year} · ${view.school} · Season ${view.seasons}`,
  );
  assert.equal(
    await tile(page2, "Season score").locator(".stat-value").textContent(),
    `${Math.round(view.score)} / ${Math.round(view.expectation)}`,
  );
  assert.match(
    await tile(page2, "Job security").locator(".stat-value").textContent(),
    new RegExp(`^${view.security} `),
  );
  const recruiting = await tile(page2, "Recruiting").locator(".stat-value").textContent();
  if (view.class_rank === null) assert.equal(recruiting, "—");
  else assert.match(recruiting, new RegExp(`^${view.class_rank}(st|nd|rd|th) class$`));
  const mandate = await tile(page2, "Mandate").locator(".stat-sub").textContent();
  if (view.rpi !== null) assert.match(mandate, new RegExp(`RPI ${view.rpi}(st|nd|rd|th)$`));
  else if (view.finish === "none") assert.equal(mandate, "No postseason");
  await shoot(page2, "evaluation");

  // Placing one point updates the career and the badge.
  const before = (await invoke("coaching_career")).coach;
  assert.ok(before.points > 0, "an evaluation pays points");
  const badge = nav(page2, "Evaluation").locator(".nav-badge");
  assert.equal(await badge.textContent(), String(before.points));
  await page2.getByRole("button", { name: "More Scouting" }).click();
  await page2.getByRole("button", { name: "Place 1 Point" }).click();
  await page2.getByRole("button", { name: "Place Points" }).waitFor(wait);
  const after = (await invoke("coaching_career")).coach;
  assert.equal(after.points, before.points - 1);
  assert.equal(after.scouting, before.scouting + 1);
  await page2.waitForFunction(
    (n) => document.querySelector(".nav-item .nav-badge")?.textContent === String(n),
    after.points,
    wait,
  );

  // A carousel coach opens his history; Escape closes it.
  if (view.carousel.length > 0) {
    const entry = view.carousel[0];
    await page2.locator(".carousel").getByRole("button", { name: entry.coach }).click();
    await page2.getByRole("heading", { name: `Coach ${entry.coach}` }).waitFor(wait);
    // His stop there spans the seasons the carousel counts, years before the league included.
    const years = `${view.year - entry.seasons + 1}–${view.year}`;
    await page2
      .locator(".coach-history")
      .getByRole("cell", { name: years, exact: true })
      .waitFor({ timeout: 5000 });
    await shoot(page2, "coach-history");
    await page2.keyboard.press("Escape");
    await page2.getByRole("heading", { name: `Coach ${entry.coach}` }).waitFor({
      state: "detached",
      ...wait,
    });
  }

  // Taking the first offer.
  const offer = view.offers[0];
  const card = page2.locator(".offer-card").filter({ hasText: offer.school }).first();
  await card.getByRole("button", { name: "Take Job" }).click();
  await card.getByRole("button", { name: `Leave ${view.school} for ${offer.school}` }).click();
  await toast(page2, `Hired by \u2068${offer.school}\u2069`).waitFor(wait);
  await page2.locator(".verdict-band h2", { hasText: "New Job" }).waitFor(wait);
  await card.getByText("Accepted").waitFor(wait);
  for (const other of view.offers.slice(1))
    await page2
      .locator(".offer-card")
      .filter({ hasText: other.school })
      .first()
      .getByText("Declined")
      .waitFor(wait);
  await shoot(page2, "evaluation-new-job");

  // The career now holds the graded season, the stop left behind and the new job.
  await nav(page2, "Career").click();
  // The grade reads as on the Evaluation: one decimal, halves away from zero.
  const tenths = Math.sign(view.grade) * Math.round(Math.abs(view.grade) * 10);
  const signed = (tenths >= 0 ? "+" : "\u2212") + (Math.abs(tenths) / 10).toFixed(1);
  await page2.getByRole("img", { name: `Grade by season: ${view.year} ${signed}` }).waitFor(wait);
  // The season row and the best season name the Evaluation's verdict beside the grade.
  const chip = page2.locator(".verdict-chip").first();
  const named = view.fired ? "Fired" : labels[view.verdict];
  assert.equal(await chip.textContent(), `${named} ${signed}`);
  assert.match(
    await tile(page2, "Best season").locator(".stat-sub").textContent(),
    new RegExp(` · ${labels[view.verdict]}$`),
  );
  const stops = page2.locator("tbody").last();
  await stops.getByRole("row").filter({ hasText: view.school }).getByText("Left").waitFor(wait);
  await stops.getByRole("row").filter({ hasText: offer.school }).getByText("Current").waitFor(wait);
  // The new stop starts with the first season he coaches there, here and in his history.
  const next = view.year + 1;
  await page2.locator(".current-job").getByText(`Since ${next}`).waitFor(wait);
  const years = (rows, school) =>
    rows.getByRole("row").filter({ hasText: school }).locator("td").nth(1).textContent();
  assert.equal(await years(stops, offer.school), `${next}–`);
  await shoot(page2, "career-after-review");
  await nav(page2, "Evaluation").click();
  const own = (await invoke("evaluation")).carousel.find((c) => c.coach === "Pat Road");
  assert.ok(own, "the carousel shows the player's coach leaving");
  await page2.locator(".carousel").getByRole("button", { name: own.coach }).click();
  const history = page2.getByRole("dialog", { name: "Pat Road" });
  await history.getByRole("heading", { name: "Coach Pat Road" }).waitFor(wait);
  const held = history.getByRole("table").first();
  assert.equal(await years(held, offer.school), `${next}–`);
  assert.equal(await years(held, view.school), `${view.year}–${view.year}`);
  await shoot(page2, "coach-history-after-move");
  await page2.keyboard.press("Escape");

  // The review screens tell the season he coached; Home is the program he holds, heading and all.
  const left = await invoke("conference_revenue_review", { programId: first.user_program_id });
  await nav(page2, "Conference Summary").click();
  // Not "your" conference any more: the school he left is named.
  const whose = `${view.school}${view.school.endsWith("s") ? "'" : "'s"} conference`;
  const yours = page2.getByRole("region", { name: whose });
  await yours.waitFor(wait);
  assert.ok((await yours.textContent()).startsWith(`${whose}${left.name}`));
  const tables = await invoke("standings");
  const row = tables.flatMap((t) => t.rows).find((r) => r.program_id === offer.program_id);
  await nav(page2, "Home").click();
  await page2.getByRole("heading", { name: "Home" }).waitFor(wait);
  await page2
    .locator(".page-header .eyebrow", {
      hasText: `${view.year} · Season Review · ${row.w}-${row.l} (${row.conf_w}-${row.conf_l})`,
    })
    .waitFor(wait);
  await shoot(page2, "home-after-move");
  await page2.close();
});

test("recorded replies: a fired coach and open invitations", async () => {
  const page = await shared.browser.newPage({ viewport: { width: 1280, height: 900 } });
  const real = await invoke("evaluation");
  const fired = { ...real, fired: true, moved_to: null, offers: [] };
  const inviting = {
    ...real,
    fired: false,
    moved_to: null,
    invites: {
      on: true,
      next: null,
      champion: true,
      from: "HOME",
      invites: [
        {
          conference_id: 901,
          abbrev: "BIG",
          name: "Big Conference",
          members: 10,
          prestige: 72.25,
          payout: 1_545_000,
          current_payout: 1_200_000,
          travel: 190_000,
          current_travel: 120_000,
          exit_fee: 500_000,
          swap_id: real.offers[0]?.program_id ?? 1,
          swap_school: "Swap U",
          status: "open",
        },
      ],
    },
  };
  let reply = fired;
  await page.route("**/invoke", (route) =>
    route.request().postDataJSON().cmd === "evaluation"
      ? route.fulfill({
          contentType: "application/json",
          body: JSON.stringify({ ok: true, value: reply }),
        })
      : route.continue(),
  );
  await openSave(page);
  await nav(page, "Evaluation").click(wait);
  await page.getByText("Offers · Take one to continue").waitFor(wait);
  await page.getByText("No offers.").waitFor(wait);
  assert.equal(await page.getByText("Conference invites").count(), 0);
  await shoot(page, "evaluation-fired");

  reply = inviting;
  await nav(page, "Career").click(wait);
  await nav(page, "Evaluation").click(wait);
  const join = page.locator(".invite-card").getByRole("button", { name: "Join" });
  await join.click(wait);
  await page.getByRole("button", { name: "Leave the HOME for the BIG" }).waitFor(wait);
  await shoot(page, "evaluation-invites");
  await page.close();
});
