// The team screens in Chromium against corvane-serve: a league of "The Fifty" saves its card
// through /invoke before the Lineup task is opened; a second, in its first preseason, moves a
// shortstop and back, spends a training pick and saves a lineup, then is brought to roster
// turnover, where the seniors depart and a returning player is cut.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  fiftyRules,
  invoker,
  navItem,
  newFiftyLeague,
  settled,
  shoot,
  strongest,
  tile,
  toast,
  wait,
} from "./league.mjs";

const shared = serverAndBrowser(["--seed", "12"]);
const invoke = invoker(shared);

const newLeague = (name) => newFiftyLeague(invoke, name, fiftyRules(), strongest);
const ids = (order) => order.map((s) => s.player_id);
const pane = (page) => page.locator(".detail");

// Two saves share the server: the one named is opened from the list unless it is the newest.
async function openNamed(page, name) {
  await page.goto(shared.server.url + "/");
  const continued = page.getByRole("button", { name: "Continue", exact: true });
  await continued.waitFor(wait);
  const row = page.locator(".save-row", { hasText: name });
  if ((await row.count()) === 0) return continued.click();
  await row.click();
  await page.getByRole("button", { name: "Load game" }).click();
}

async function positions(page) {
  const board = await invoke("position_board");
  const ss = board.find((r) => r.listed === "SS" && !r.trained);
  const at2b = ss.ovr_at[2];
  await navItem(page, "Positions").click(wait);
  await page.getByRole("heading", { name: "Positions" }).waitFor(wait);
  const strip = page.getByRole("group", { name: "Players listed at each position" });
  assert.match(await strip.textContent(), /No changes/);
  await page.getByRole("table", { name: "Hitters" }).getByRole("row", { name: ss.name }).click();
  await pane(page).getByRole("heading", { name: ss.name }).waitFor(wait);
  await shoot(page, "positions");

  await pane(page)
    .getByRole("group", { name: "Position" })
    .getByRole("button", { name: /^2B/ })
    .click();
  const moved = toast(page, "Moved to 2B");
  await moved.waitFor(wait);
  assert.match(await moved.textContent(), new RegExp(`${ss.name} · ${at2b} OVR there`));
  await strip.filter({ hasText: "1 moved" }).waitFor(wait);
  const row = page.getByRole("table", { name: "Hitters" }).getByRole("row", { name: ss.name });
  assert.match(await row.textContent(), /SS →\s*2B/);
  assert.equal((await invoke("position_board")).find((r) => r.id === ss.id).listed, "2B");

  await pane(page).getByRole("button", { name: "Back to SS" }).click();
  await toast(page, "Back to SS").waitFor(wait);
  await strip.filter({ hasText: "No changes" }).waitFor(wait);
  const change = await row.locator("td").nth(4).textContent();
  assert.equal(change.includes("→"), false, `change cell after moving back: ${change}`);
}

async function training(page) {
  const before = await invoke("training");
  const left = before.max - before.used;
  await navItem(page, "Training").click(wait);
  await page.getByRole("heading", { name: "Training" }).waitFor(wait);
  await page
    .locator(".meter")
    .filter({ hasText: `${before.used} / ${before.max}` })
    .waitFor(wait);
  const grid = pane(page).getByRole("group", { name: "Rating to train" });
  const contact = grid.getByRole("button", { name: /^Con/ });
  await contact.click();
  await shoot(page, "training");
  await pane(page).getByRole("button", { name: "Train Contact" }).click();

  // The pick is saved when its request returns, which the click does not wait for.
  let after = null;
  const used = await settled(async () => (after = await invoke("training")).used, before.used + 1);
  assert.equal(used, before.used + 1);
  const gain = after.picks.at(-1).gain;
  const title = `Contact ${gain < 0 ? "\u2212" + -gain : "+" + gain}`;
  await toast(page, title).waitFor(wait);
  await page
    .locator(".meter")
    .filter({ hasText: `${after.used} / ${after.max}` })
    .waitFor(wait);
  await page
    .getByRole("button", { name: `Training, ${left - 1} needing attention` })
    .or(page.getByRole("button", { name: "Training, done" }))
    .waitFor(wait);
  await grid.getByRole("button", { name: `Con ✓ ${title.slice(8)}`, exact: false }).waitFor(wait);
  assert.equal(await grid.getByRole("button", { name: /^Con/ }).isDisabled(), true);
}

async function lineup(page) {
  const saved = (await invoke("lineup")).card;
  await navItem(page, "Lineup & Staff").click(wait);
  await page.getByRole("heading", { name: "Lineup" }).waitFor(wait);
  const state = page.locator(".lineup-state");
  await state.filter({ hasText: "Staff lineup" }).waitFor(wait);
  const first = page.locator(".order-row:not(.order-head)").first();
  await first.getByRole("button", { name: /down$/ }).click();
  await state.filter({ hasText: "Unsaved changes" }).waitFor(wait);
  await shoot(page, "lineup-batting");
  await page.getByRole("button", { name: "Undo" }).click();
  await state.filter({ hasText: "Staff lineup" }).waitFor(wait);
  assert.equal(await page.getByRole("button", { name: "Save Lineup" }).isDisabled(), true);

  await first.getByRole("button", { name: /down$/ }).click();
  await page.getByRole("button", { name: "Save Lineup" }).click();
  await toast(page, "Lineup saved").waitFor(wait);
  await state.filter({ hasText: "Your lineup" }).waitFor(wait);
  const reply = await invoke("lineup");
  const expected = ids(saved.order);
  [expected[0], expected[1]] = [expected[1], expected[0]];
  assert.equal(reply.custom, true);
  assert.deepEqual(ids(reply.card.order), expected);

  await page.getByRole("button", { name: "Depth Chart" }).click();
  await page.locator(".depth-grid").waitFor(wait);
  await shoot(page, "lineup-depth");
  await page.getByRole("button", { name: "Pitching Staff" }).click();
  await page.getByText("Weekend rotation").waitFor(wait);
  await shoot(page, "lineup-pitching");
}

async function turnover(page, state) {
  await advanceTo(invoke, state, "roster_attrition");
  const roster = await invoke("roster", { programId: state.user_program_id });
  const seniors = roster.players.filter((p) => p.class === "SR");
  await openNamed(page, "Team League");
  await page.getByRole("heading", { name: "Departing Players" }).waitFor(wait);
  const departing = page.getByRole("table", { name: "Departing players" });
  await departing.locator("tbody tr").first().waitFor(wait);
  const names = await departing.locator("tbody tr .player-link").allTextContents();
  assert.deepEqual([...names].sort(), seniors.map((p) => `${p.first_name} ${p.last_name}`).sort());
  await shoot(page, "departing");

  await page.getByRole("button", { name: "Continue to Cut Players" }).click();
  await page.getByRole("heading", { name: "Cut Players" }).waitFor(wait);
  const returning = roster.players.filter((p) => p.class !== "SR");
  const open = roster.roster_limit - returning.length;
  await tile(page, "Open Slots")
    .filter({ hasText: String(Math.max(0, open)) })
    .waitFor(wait);
  const cutTable = page.getByRole("table", { name: "Returning players" });
  const firstName = await cutTable.locator("tbody tr .player-link").first().textContent();
  const player = returning.find((p) => `${p.first_name} ${p.last_name}` === firstName);

  // Unconfirmed, the cut lapses on its own and nothing is sent.
  await pane(page).getByRole("button", { name: "Cut Player" }).click();
  const confirm = pane(page).getByRole("button", { name: `Cut ${firstName}` });
  await confirm.waitFor(wait);
  await shoot(page, "cuts", 1200, { hideToasts: true });
  await confirm.waitFor({ state: "detached", timeout: 15000 });
  assert.equal(
    (await invoke("roster", { programId: state.user_program_id })).players.length,
    roster.players.length,
  );

  // The release is held at the server's door to see the phase action wait for it.
  let letGo;
  const held = new Promise((resolve) => (letGo = resolve));
  await page.route("**/invoke", async (route) => {
    if (route.request().postData()?.includes('"release_player"')) await held;
    await route.continue();
  });
  await pane(page).getByRole("button", { name: "Cut Player" }).click();
  await confirm.click();
  await page
    .locator(".phase-buttons button:disabled", { hasText: "Start Recruiting" })
    .waitFor(wait);
  letGo();
  const released = toast(page, `Released ${firstName}`);
  await released.waitFor(wait);
  assert.match(
    await released.textContent(),
    new RegExp(`${player.position} · ${player.class} · ${player.ovr} OVR`),
  );
  await tile(page, "Open Slots")
    .filter({ hasText: String(Math.max(0, open + 1)) })
    .waitFor(wait);
  const after = await invoke("roster", { programId: state.user_program_id });
  assert.equal(
    after.players.some((p) => p.id === player.id),
    false,
  );
  await page
    .locator(".phase-buttons button:enabled", { hasText: "Start Recruiting" })
    .waitFor(wait);
  await page.unroute("**/invoke");
}

test("a card saved before the task is opened counts as set", { timeout: 300000 }, async () => {
  await newLeague("Card League");
  const view = await invoke("lineup");
  const page = await shared.browser.newPage({ viewport: { width: 1280, height: 900 } });
  await openNamed(page, "Card League");
  await page.getByRole("heading", { name: "Season Preview" }).waitFor(wait);
  await page.getByRole("button", { name: "Start Season" }).click();
  await page.getByRole("button", { name: /^Start With .*Staff Lineup/ }).waitFor(wait);
  await page.keyboard.press("Escape");

  await invoke("save_lineup", { card: view.card });
  assert.equal((await invoke("lineup")).custom, true);
  await openNamed(page, "Card League");
  await page.getByRole("heading", { name: "Season Preview" }).waitFor(wait);
  // The bar's warning follows the training and lineup replies: clicked before the picks are
  // known, with the lineup set, Start Season starts the season without asking.
  await page.getByRole("button", { name: /^Training, \d+ needing attention$/ }).waitFor(wait);
  await page.getByRole("button", { name: "Lineup & Staff, done" }).waitFor(wait);
  await page.getByRole("button", { name: "Start Season" }).click();
  // Only the unused picks are left to warn of.
  await page.getByRole("button", { name: /^Start With \d+ Picks? Unused$/ }).waitFor(wait);
});

test("team screens through the preseason and roster turnover", { timeout: 600000 }, async () => {
  const state = await newLeague("Team League");
  const page = await shared.browser.newPage({ viewport: { width: 1280, height: 900 } });
  await openNamed(page, "Team League");
  await page.getByRole("heading", { name: "Season Preview" }).waitFor(wait);
  await positions(page);
  await training(page);
  await lineup(page);
  await turnover(page, state);
});
