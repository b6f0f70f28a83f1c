// The season's end in Chromium against corvane-serve: one league of "The Fifty" (a field of 32,
// no firing) walked through the year over /invoke, the tests in order: Rankings in the
// preseason, the Postseason as it opens and once it is played out, then Season Review.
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
  settled,
  shoot,
  strongest,
  wait,
} from "./league.mjs";

const shared = serverAndBrowser(["--seed", "23"]);
const invoke = invoker(shared);

// The league every test walks on; each test moves it to the phase it looks at.
let state;

async function openPage() {
  const page = await shared.browser.newPage({ viewport: { width: 1280, height: 900 } });
  await openSave(shared, page);
  return page;
}

const rankingsMenu = (page) => page.getByRole("main").getByRole("button", { name: "Rankings" });

async function chooseList(page, name) {
  await rankingsMenu(page).click();
  await page.getByRole("listbox", { name: "Rankings" }).getByRole("option", { name }).click();
}

// The schools of a table's rows, read from the team cell's program link.
const tableSchools = (table) =>
  table
    .locator("tbody tr")
    .evaluateAll((rows) =>
      rows.map((r) => r.querySelector("td:nth-child(2) .player-link")?.textContent?.trim()),
    );

const ordinal = (n) => {
  const s = ["th", "st", "nd", "rd"];
  const v = n % 100;
  return n + (s[(v - 20) % 10] || s[v] || s[0]);
};

const stageTabs = (page) =>
  page
    .getByRole("group", { name: "Stage" })
    .locator(".stage-tab > button:not(.infotip-trigger)")
    .allTextContents();

// A regional's or a super's name as shown: its host's school (the first seed) set apart.
const shownTitle = (b) => {
  const host = b.teams[0]?.school;
  const hosted = (b.stage === "regional" || b.stage === "super") && host && b.name.startsWith(host);
  return hosted ? `\u2068${host}\u2069${b.name.slice(host.length)}` : b.name;
};
// The run's status line draws its bracket's name through the cut pieces: its text reads plain,
// and the host's school stands in an element of its own direction.
const runStatusText = (b) => `Eliminated — ${shownTitle(b).replace(/[\u2068\u2069]/g, "")}`;
const hostSetApart = (locator, b) =>
  locator.evaluate(
    (el, host) => [...el.querySelectorAll("bdi, [dir]")].some((e) => e.textContent === host),
    b.teams[0]?.school,
  );

test("Rankings in the preseason open on the poll", { timeout: 300000 }, async () => {
  state = await newFiftyLeague(invoke, "Season End League", fiftyRules(), strongest);
  const poll = await invoke("preseason_poll", { year: null });
  const page = await openPage();
  await navItem(page, "Rankings").click(wait);
  await page.getByRole("heading", { name: "Rankings" }).waitFor(wait);
  const table = page.getByRole("table", { name: "Preseason Top 25" });
  await table.waitFor(wait);
  assert.equal(await rankingsMenu(page).textContent(), "Preseason Top 25");
  const schools = await table
    .locator("tbody tr td:nth-child(2)")
    .allTextContents()
    .then((t) => t.map((s) => s.trim()));
  assert.deepEqual(
    schools,
    poll.slice(0, 25).map((p) => p.school),
  );
  await shoot(page, "rankings-preseason-poll");

  await rankingsMenu(page).click();
  const options = page.getByRole("listbox", { name: "Rankings" }).getByRole("option");
  assert.deepEqual(await options.allTextContents(), [
    "RPI Top 25",
    "RPI, all programs",
    "Computer Poll",
    "Preseason Top 25",
    "Preseason, all programs",
  ]);
  await page.keyboard.press("Escape");
  for (const list of ["RPI Top 25", "RPI, all programs", "Computer Poll"]) {
    await chooseList(page, list);
    await page.getByText("Rankings available once games are played").waitFor(wait);
  }
  await shoot(page, "rankings-preseason-empty");
  await page.close();
});

test("the Postseason as it opens", { timeout: 600000 }, async () => {
  state = await advanceTo(invoke, state, "postseason");
  const brackets = await invoke("brackets");
  assert.ok(brackets.length > 0 && brackets.every((b) => b.stage === "conference"));
  const me = (await invoke("list_programs")).find((p) => p.id === state.user_program_id);
  const page = await openPage();
  await page.getByRole("heading", { name: "Postseason" }).waitFor(wait);
  await page.getByRole("group", { name: "Conference tournament" }).waitFor(wait);
  assert.deepEqual(await stageTabs(page), ["Conf Tourneys"]);

  const picker = page.getByRole("group", { name: "Conference tournament" }).getByRole("button");
  const picks = await picker.allTextContents();
  assert.ok(picks[0].startsWith(me.conference), `${picks[0]} first for ${me.conference}`);
  assert.equal(await picker.first().getAttribute("title"), `${me.conference} · Yours`);

  // Each conference's cards carry the names `brackets` gives, with the field still to play.
  const byConference = new Map();
  for (const b of brackets) {
    const id = Math.floor(b.number / 10);
    byConference.set(id, [...(byConference.get(id) ?? []), b]);
  }
  const lone = [...byConference.values()].find((list) => list.length === 1);
  const pods = [...byConference.values()].find((list) => list.length === 2);
  assert.ok(lone && pods, "a four-team conference and one with two pods");
  for (const list of [lone, pods]) {
    const abbrev = list[0].name.split(" ")[0];
    await picker.filter({ hasText: abbrev }).first().click();
    const left = list.length === 1 ? "4 left" : "8 left";
    assert.match(await picker.filter({ hasText: abbrev }).first().textContent(), new RegExp(left));
    const cards = page.locator(".conference-tab .bracket-card-head > h3");
    await cards.first().waitFor(wait);
    assert.deepEqual(
      await cards.allTextContents(),
      list.sort((a, b) => (a.number % 10) - (b.number % 10)).map((b) => b.name),
    );
  }
  assert.equal(lone[0].name, "LIB Tournament");
  assert.deepEqual(
    pods.map((b) => b.name.split(" ").slice(1).join(" ")),
    ["Pod 1", "Pod 2"],
  );
  await shoot(page, "postseason-opened");

  // The rules help of a pod names the championship that follows.
  await page.getByRole("button", { name: `${pods[0].name} rules` }).click();
  await page
    .getByRole("dialog", { name: pods[0].name })
    .getByText("Winner faces the other pod winner in a 1-game championship.")
    .waitFor(wait);
  await shoot(page, "postseason-pod-rules", 1200, { fullPage: false });
  await page.keyboard.press("Escape");

  // An unplayed chip previews the game.
  await page.locator(".game-chip.unplayed").first().click();
  const preview = page.getByRole("dialog", { name: "Game Preview" });
  await preview.waitFor(wait);
  await page.keyboard.press("Escape");
  await preview.waitFor({ state: "detached", ...wait });

  // After a day a played chip opens its box score in the side panel.
  state = await invoke("sim", { scope: "day" });
  await page.reload();
  await page.getByRole("button", { name: "Continue", exact: true }).click(wait);
  await page.getByRole("group", { name: "Conference tournament" }).waitFor(wait);
  const played = page.locator(".game-chip:not(.unplayed)").first();
  if ((await played.count()) === 0) {
    // The player's conference may not have played on the first day: look through the others.
    for (const button of await picker.all()) {
      await button.click();
      if ((await played.count()) > 0) break;
    }
  }
  await played.click();
  await page.locator(".detail .line-score").waitFor(wait);
  await shoot(page, "postseason-box-score");
  await page.close();
});

test("the Postseason played out", { timeout: 600000 }, async () => {
  const page = await openPage();
  await page.getByRole("heading", { name: "Postseason" }).waitFor(wait);
  await page.getByRole("button", { name: "More sims" }).click();
  await page
    .getByRole("listbox", { name: "More sims" })
    .getByRole("option", { name: "Sim to End of Postseason" })
    .click();
  const band = page.getByRole("region", { name: "National Champion" });
  await band.waitFor({ timeout: 300000 });
  state = await invoke("game_state");
  const brackets = await invoke("brackets");
  const final = brackets.find((b) => b.stage === "final");
  const champion = final.teams.find((t) => t.program_id === final.champion_id);
  assert.match(await band.textContent(), new RegExp(champion.school));
  // The field's size in its tab comes from league_rules, which can answer after the sim.
  const tabs = ["Field of 32", "Conf Tourneys", "Regionals", "Classic"];
  assert.deepEqual(await settled(() => stageTabs(page), tabs), tabs);
  await shoot(page, "postseason-classic", 1200, { hideToasts: true });

  // Every national bracket stands in the tree under its name, decided by its champion.
  await page
    .getByRole("group", { name: "Stage" })
    .getByRole("button", { name: "Field of 32", exact: true })
    .click();
  const tree = page.getByRole("group", { name: "National field" });
  await tree.waitFor(wait);
  for (const b of brackets.filter((x) => x.stage !== "conference")) {
    const slot = tree.locator(`button[title="${b.name}"]`);
    const winner = b.teams.find((t) => t.program_id === b.champion_id);
    assert.match(await slot.textContent(), new RegExp(winner.school), b.name);
  }
  assert.equal(await tree.locator(".tree-slot.empty").count(), 0);
  await shoot(page, "postseason-field", 1200, { hideToasts: true });

  // The player's run reads as his standing says.
  const mine = brackets.filter((b) => b.teams.some((t) => t.program_id === state.user_program_id));
  const latest = mine.at(-1);
  const status = page.locator(".section-head .section-actions").first();
  const text = await status.textContent();
  if (state.standing === "champion") assert.equal(text, "National Champions");
  else if (latest && latest.stage !== "conference") {
    assert.equal(text, runStatusText(latest));
    if (shownTitle(latest) !== latest.name) assert.ok(await hostSetApart(status, latest));
  } else assert.equal(text, "Missed the Field");

  // A regional row opens to its full bracket.
  await page
    .getByRole("group", { name: "Stage" })
    .getByRole("button", { name: "Regionals", exact: true })
    .click();
  const row = page.locator(".bracket-row").first();
  await row.getByRole("button", { expanded: false }).click();
  await row.locator(".full-bracket").waitFor(wait);
  await shoot(page, "postseason-regionals", 1200, { hideToasts: true });
  await page.close();
});

test("Season Review's team and national reviews", { timeout: 300000 }, async () => {
  state = await advanceTo(invoke, state, "postseason_wrap");
  const seasons = await invoke("season_review");
  const mine = seasons.find((r) => r.program_id === state.user_program_id);
  const page = await openPage();
  await page.getByRole("heading", { name: "Team Review" }).waitFor(wait);
  const hero = page.getByRole("region", { name: "Season" });
  await hero.waitFor(wait);
  const heroText = await hero.textContent();
  assert.ok(heroText.includes(`${mine.w}-${mine.l} · ${mine.conf_w}-${mine.conf_l} in`), heroText);
  assert.ok(heroText.includes(`(${ordinal(mine.conf_rank)})`), heroText);
  if (mine.rpi_rank !== null) assert.ok(heroText.includes(`RPI ${mine.rpi_rank}`), heroText);
  assert.ok(heroText.includes(`${mine.prestige_before} → ${mine.prestige_after}`), heroText);
  await page.locator(".standout").first().waitFor(wait);
  assert.equal(await page.locator(".standout").count(), 6);
  await shoot(page, "team-review", 1200, { hideToasts: true });

  const brackets = await invoke("brackets");
  const final = brackets.find((b) => b.stage === "final");
  const champion = final.teams.find((t) => t.program_id === final.champion_id);
  await navItem(page, "National Review").click();
  await page.getByRole("heading", { name: "National Review" }).waitFor(wait);
  const banner = page.getByRole("region", { name: "National champion" });
  await banner.waitFor(wait);
  assert.match(await banner.textContent(), new RegExp(champion.school));
  await page.getByText("50 of 50 schools").waitFor(wait);
  await page.getByRole("button", { name: "Postseason finish" }).click();
  await page
    .getByRole("listbox", { name: "Postseason finish" })
    .getByRole("option", { name: "Classic teams" })
    .click();
  await page.getByText("8 of 50 schools").waitFor(wait);
  await shoot(page, "national-review", 1200, { hideToasts: true });
  await page.close();
});

test("Season Review's rankings and postseason", { timeout: 300000 }, async () => {
  const tables = await invoke("standings");
  const ranked = tables
    .flatMap((t) => t.rows)
    .filter((r) => r.rpi_rank !== null && r.rpi_rank <= 25)
    .sort((a, b) => a.rpi_rank - b.rpi_rank);
  const page = await openPage();
  await navItem(page, "Rankings").click(wait);
  const table = page.getByRole("table", { name: "RPI Top 25" });
  await table.waitFor(wait);
  assert.equal(ranked.length, 25);
  assert.deepEqual(
    await tableSchools(table),
    ranked.map((r) => r.school),
  );
  await page.locator(".detail").waitFor(wait);
  await shoot(page, "rankings-rpi");
  await chooseList(page, "Computer Poll");
  await page.getByRole("table", { name: "Computer Poll" }).waitFor(wait);
  await shoot(page, "rankings-computer-poll");

  // The Postseason stays in the League group after the postseason, and the run keeps the
  // status it ended with.
  await navItem(page, "Postseason").click(wait);
  await page.getByRole("region", { name: "National Champion" }).waitFor(wait);
  const me = state.user_program_id;
  const furthest = (await invoke("brackets"))
    .filter((b) => b.stage !== "conference" && b.teams.some((t) => t.program_id === me))
    .at(-1);
  const status = !furthest
    ? "Missed the Field"
    : furthest.stage === "final" && furthest.champion_id === me
      ? "National Champions"
      : runStatusText(furthest);
  await page.getByRole("main").getByText(status, { exact: true }).waitFor(wait);
  await page.close();
});
