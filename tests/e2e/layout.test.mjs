// Every screen of the navigation and of the year's end, at 1280×800 and at the window's
// smallest, 1024×680, on one save walked through a year of the default league with its longest
// names: the shipped universes' longest conference and school names in the player's conference,
// its 13 titles at their bound (league.mjs boundNaming), and a seed whose roster draws long names
// and hometowns. Each screen is read for text that overflows its box, numbers and records that
// wrap, text that something covers and navigation out of reach (layoutFaults.mjs), and for a
// title that does not read whole or a table head over three lines (league.mjs titleFaults); the
// sidebar is read again as a raised UI scale narrows the window, and the navigation across the
// top for items out of reach. The test fails with the list of what did not fit. With
// CORVANE_SHOTS set, each look is photographed.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo as playTo,
  boundNaming,
  boundTitleFaults,
  invoker,
  navItem,
  placeNavigation,
  settler,
  windowSizes,
} from "./league.mjs";
import { layoutFaults, navigationReach } from "./layoutFaults.mjs";

const shared = serverAndBrowser(["--seed", "23"]);
// A league of 300 programs answers slower than the small leagues of the other browser tests.
const wait = { timeout: 90000 };
const invoke = invoker(shared);

// The same windows at the largest UI scale (1.3): the web view lays the page out narrower.
const scaled = windowSizes.map(([w, h]) => [Math.round(w / 1.3), Math.round(h / 1.3)]);

const longest = (names) => names.reduce((a, b) => (b.length > a.length ? b : a));

// The default league with the longest names any shipped universe holds brought to the player's
// conference: its name becomes the longest conference name, and its other schools trade names
// with the league's longest-named schools.
async function longNamedLeague(playerSchool) {
  const universes = [];
  for (const u of await invoke("list_universes")) {
    const detail = await invoke("universe_detail", { id: u.id });
    universes.push({ listed: u, universe: detail.universe ?? detail });
  }
  const conferenceName = longest(
    universes.flatMap((u) => u.universe.conferences.map((c) => c.name)),
  );
  const { universe } = universes.find((u) => u.listed.id === "builtin") ?? universes[0];
  const programs = universe.programs.map((p) => ({ ...p }));
  const own = programs.find((p) => p.school === playerSchool);
  const mates = programs.filter((p) => p.conference === own.conference && p !== own);
  const byLength = programs
    .filter((p) => p.conference !== own.conference)
    .sort((a, b) => b.school.length - a.school.length);
  mates.forEach((mate, i) => {
    const other = byLength[i];
    [mate.school, other.school] = [other.school, mate.school];
  });
  const conferences = universe.conferences.map((c) =>
    c.abbrev === own.conference ? { ...c, name: conferenceName } : c,
  );
  return { ...universe, naming: boundNaming, conferences, programs };
}

let page;
let state;
// Waits until no command is waiting for its reply and nothing shows a skeleton (league.mjs).
let quiet;
const found = [];
const scrolling = [];

const shoot = async (name, width) => {
  const shots = process.env.CORVANE_SHOTS;
  if (!shots) return;
  mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: `${shots}/layout-${name.replace(/\W+/g, "-")}-${width}.png` });
};

async function readAt([width, height], name, within = null) {
  await page.setViewportSize({ width, height });
  await quiet();
  const { faults, notes } = await page.evaluate(layoutFaults, within);
  faults.push(...(await boundTitleFaults(page, within ?? "[role=dialog]")));
  for (const fault of faults) found.push(`${name} @${width}×${height}: ${fault}`);
  for (const note of notes) scrolling.push(`${name} @${width}×${height}: ${note}`);
  await shoot(name, width);
}

// The same screen with the navigation across the top, at both sizes: every item the sidebar
// lists is in the bar or its "More" menu, and the current one is in sight. Skipped where there
// is no game's navigation, or a dialog holds the page.
async function topReach(name) {
  const sidebarItems = page.locator(".shell-nav-left .nav-item");
  if ((await sidebarItems.count()) === 0 || (await page.getByRole("dialog").count())) return;
  const listed = await sidebarItems.evaluateAll((items) =>
    items.map((i) => [i.getAttribute("aria-label"), i.getAttribute("aria-current") === "page"]),
  );
  const names = listed.map(([label]) => label);
  const current = listed.find(([, isCurrent]) => isCurrent)?.[0] ?? null;
  await placeNavigation(page, "top");
  await page.locator(".shell-nav-top").waitFor(wait);
  for (const [width, height] of windowSizes) {
    await page.setViewportSize({ width, height });
    await quiet();
    for (const fault of await page.evaluate(navigationReach, { names, current }))
      found.push(`${name} @${width}×${height}, navigation on top: ${fault}`);
    await shoot(`${name} top`, width);
  }
  await placeNavigation(page, "left");
  await page.locator(".shell-nav-left").waitFor(wait);
}

// Reads the screen at both sizes and keeps what did not fit; with `sidebar`, the sidebar again
// at both sizes under the raised scale; then the navigation's reach across the top.
async function look(name, { sidebar = false } = {}) {
  await quiet();
  for (const size of windowSizes) await readAt(size, name);
  if (sidebar) for (const size of scaled) await readAt(size, `${name} sidebar`, ".sidebar");
  await topReach(name);
  await page.setViewportSize({ width: windowSizes[0][0], height: windowSizes[0][1] });
}

async function newPage() {
  if (page) await page.close();
  page = await shared.browser.newPage({
    viewport: { width: windowSizes[0][0], height: windowSizes[0][1] },
    reducedMotion: "reduce",
  });
  quiet = settler(page, wait.timeout);
  // The menu's buttons are what the test waits for; the page's load event may lag under load.
  await page.goto(shared.server.url + "/", { waitUntil: "commit" });
}

async function open() {
  await newPage();
  // Each new page shows the phase's hint again: toasts stay in view, and must cover nothing.
  await page.getByRole("button", { name: "Continue", exact: true }).click(wait);
  await page.locator(".sidebar .nav-item").first().waitFor(wait);
}

async function visit(label, name = label, options = {}) {
  const item = navItem(page, label);
  if ((await item.getAttribute("aria-current")) !== "page") await item.click(wait);
  await page.locator(".nav-item[aria-current=page]", { hasText: label }).waitFor(wait);
  await look(name, options);
}

const main = () => page.getByRole("main");
const tab = (name) => main().getByRole("button", { name, exact: true });

// Closes whatever dialogs the page opened by itself (primers, a locked week's report).
async function dismissDialogs() {
  await quiet();
  while (await page.getByRole("dialog").count()) {
    await page.keyboard.press("Escape");
    await quiet();
  }
}

// Plays on to the phase and opens the save there.
async function advanceTo(phase) {
  state = await playTo(invoke, state, phase);
  await open();
}

// The conference editor of League Setup, before any save exists.
async function leagueSetup() {
  await newPage();
  await page.getByRole("button", { name: "New Game" }).click(wait);
  await page.getByRole("cell", { name: /Fictional D1/ }).click(wait);
  await page.getByRole("button", { name: "Next: Rules" }).click(wait);
  await page.getByRole("button", { name: "Next: Conferences" }).click(wait);
  await page.getByRole("navigation", { name: "Conferences" }).waitFor(wait);
  await look("League Setup conferences");
}

// The Main Menu with the save picked from its list: the preview under the list.
async function mainMenu() {
  await newPage();
  await quiet();
  await page.locator(".save-row").first().click(wait);
  await page.getByText("Save preview").waitFor(wait);
  await look("Main Menu with a save selected");
}

// The longest mandate a tile names, in place of the one this save was given.
const longestMandate = (route) =>
  route.request().postDataJSON().cmd === "evaluation"
    ? route.fetch().then(async (response) => {
        const reply = await response.json();
        reply.value.goal = { ...reply.value.goal, kind: "omaha" };
        return route.fulfill({ response, json: reply });
      })
    : route.continue();

// A week simulated from the phase bar opens its report; the first one with a conference game
// shows the "Conf" badge on its game pills beside the conference's Players of the Week.
async function weekReport() {
  for (let tries = 0; tries < 6; tries++) {
    await page
      .locator(".phase-buttons")
      .getByRole("button", { name: /^Sim Week/ })
      .click(wait);
    const report = page.getByRole("dialog", { name: /^Weeks? [\d–]+ report$/ });
    await report.locator(".sr-band h2").waitFor(wait);
    await quiet();
    const conf = await report.locator(".tag", { hasText: /^Conf$/ }).count();
    if (conf > 0 || tries === 5) {
      await look("Week report");
      await page.keyboard.press("Escape");
      await report.waitFor({ state: "detached", ...wait });
      state = await invoke("game_state");
      return;
    }
    await page.keyboard.press("Escape");
    await report.waitFor({ state: "detached", ...wait });
  }
}

test("every screen fits at 1280×800 and 1024×680", { timeout: 540000 }, async () => {
  await leagueSetup();
  const school = "Brazos State";
  await invoke("create_save", { name: "Layout", universe: await longNamedLeague(school) });
  const programs = await invoke("list_programs");
  state = await invoke("choose_program", {
    programId: programs.find((p) => p.school === school).id,
    firstName: "Sam",
    lastName: "Layout",
    recruiting: 34,
    scouting: 33,
    development: 33,
  });
  await mainMenu();

  await open();
  for (const label of ["Preview", "Positions", "Lineup & Staff", "Schedule"])
    await visit(label, label, { sidebar: label === "Lineup & Staff" });
  await visit("Training");
  // A rating picked: the pane's foot holds "N of N picks left" beside the button that names it.
  await page.locator(".train-grid button").first().click(wait);
  await look("Training with a rating picked");

  state = await invoke("advance");
  for (let week = 0; week < 5; week++) state = await invoke("sim", { scope: "week" });
  await open();
  await weekReport();
  await open();
  for (const label of ["Home", "Program", "Schedule", "Roster", "Lineup", "Stats", "Finances"])
    await visit(label, label, { sidebar: label === "Home" });
  for (const label of ["Scoreboard", "Standings", "Rankings", "Leaderboards", "Career"])
    await visit(label);
  await visit("History", "History timeline");
  await tab("League").click(wait);
  await look("History league");
  await visit("Standings");
  await page.locator(".standings-legend").getByRole("button").first().click(wait);
  await page.getByRole("group", { name: "Conference view" }).waitFor(wait);
  await look("Conference page");
  await page.locator(".phase-buttons").getByRole("button", { name: "Play Next Game" }).click(wait);
  await page.getByRole("button", { name: "Play Ball" }).waitFor(wait);
  await look("Game Day before the game");
  await page.getByRole("button", { name: "Play Ball" }).click(wait);
  await page.getByRole("button", { name: "Next Batter" }).click(wait);
  await page.locator(".gd-last-text").filter({ hasNotText: "First pitch" }).waitFor(wait);
  await look("Game Day");
  await invoke("game_sim", { until: "end" });

  await advanceTo("postseason_wrap");
  for (const label of ["Team Review", "National Review", "Conference Summary", "Awards"])
    await visit(label, label, { sidebar: label === "Conference Summary" });
  await page.route("**/invoke", longestMandate);
  await visit("Evaluation");
  await page.getByRole("main").getByText(boundNaming.series_trip).first().waitFor(wait);
  await page.unroute("**/invoke", longestMandate);
  await visit("Postseason");
  await page
    .getByRole("group", { name: "Stage" })
    .getByRole("button", { name: /^Field of \d+$/ })
    .click(wait);
  await look("Postseason field");
  await visit("Leaderboards");
  await visit("History", "History timeline after a year");
  await tab("League").click(wait);
  await look("History league after a year");
  await tab("Program History").click(wait);
  await main().getByRole("button", { name: "Sam Layout" }).first().click(wait);
  await page.getByRole("heading", { name: "Coach Sam Layout" }).waitFor(wait);
  await look("Coach history");
  await page.keyboard.press("Escape");

  await advanceTo("program_investment");
  await visit("Budget");
  await advanceTo("roster_attrition");
  await visit("Departing Players", "Departing Players", { sidebar: true });
  await visit("Cut Players");
  await advanceTo("recruiting");
  // The first visit opens the recruiting primer over the page.
  await page.getByRole("dialog").waitFor(wait);
  await look("Recruiting primer");
  await dismissDialogs();
  await visit("Recruiting");
  await main().getByRole("button", { name: "Add Suggested" }).first().click(wait);
  await main().locator("tbody tr").first().waitFor(wait);
  await look("Recruiting targets");
  await tab("Roster").click(wait);
  await look("Recruiting roster");
  await tab("Board").click(wait);
  await main().locator("tbody tr").first().click(wait);
  // A scouting lengthens the detail pane, so its interest table runs under the pitch list.
  await page.getByRole("button", { name: "Scout (S)" }).click(wait);
  await page.getByText("Report in").waitFor(wait);
  await look("Recruiting board");
  while (state.recruiting_week <= 4) state = await invoke("end_recruiting_week");
  await open();
  await dismissDialogs();
  await visit("Recruiting", "Signing Day");
  await page
    .getByRole("group", { name: "Signing Day view" })
    .getByRole("button", { name: "Board" })
    .click(wait);
  await main().locator("tbody tr").first().click(wait);
  await look("Signing Day board");
  await advanceTo("class_rankings");
  await visit("Class Rankings");
  await advanceTo("development");
  await visit("Development");

  if (scrolling.length) console.log(`narrow tables left to scroll:\n${scrolling.join("\n")}`);
  assert.ok(found.length === 0, `text that did not fit:\n${found.join("\n")}`);
});
