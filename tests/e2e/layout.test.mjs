// Every main screen at 1280×800 and 900×700 on one save walked through a year: a small league
// with two long school names, the player at the longest. Each screen is read for text that
// overflows its box, numbers that wrap and text that something covers (layoutFaults.mjs); the
// test fails with the list of what did not fit. With CORVANE_SHOTS set, each look is photographed.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import { invoker, navItem, wait } from "./league.mjs";
import { layoutFaults } from "./layoutFaults.mjs";

const shared = serverAndBrowser(["--seed", "7"]);
const invoke = invoker(shared);

const sizes = [
  [1280, 800],
  [900, 700],
];

function layoutLeague() {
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
    ["#F2F2F2", "#C8102E"],
    ["#FF7F00", "#003366"],
  ];
  const long = {
    0: "Saint Bartholomew Polytechnic Institute of the Plains",
    4: "Atchafalaya Polytechnic University",
  };
  const programs = [];
  for (let i = 0; i < 24; i++) {
    programs.push({
      conference: conferences[i % 3].abbrev,
      school: long[i] ?? `Campus ${i + 1}`,
      nickname: i === 0 ? "Thunderhawks" : "Owls",
      city: "Springfield",
      state: ["IL", "TX", "CO", "GA", "OH", "CA"][i % 6],
      lat: 30 + (i % 12),
      lon: -118 + (i % 30),
      prestige: (17 * i) % 100,
      primary: colors[i % 6][0],
      secondary: colors[i % 6][1],
    });
  }
  return { name: "Layout League", conferences, programs };
}

let page;
let state;
let inFlight = 0;
const found = [];
const scrolling = [];

// The screen is ready when no command is waiting for its reply, nothing shows a skeleton and
// the browser has drawn a frame since.
async function quiet() {
  const drawn = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  const end = Date.now() + wait.timeout;
  for (;;) {
    await page.waitForFunction(
      () => !document.querySelector(".skeleton, [aria-busy=true]"),
      null,
      wait,
    );
    while (inFlight > 0 && Date.now() < end) await page.evaluate(drawn);
    await page.evaluate(drawn);
    const settled = await page.evaluate(
      () => !document.querySelector(".skeleton, [aria-busy=true]"),
    );
    if ((settled && inFlight === 0) || Date.now() > end) return;
  }
}

// Reads the screen at both sizes and keeps what did not fit.
async function look(name) {
  await quiet();
  for (const [width, height] of sizes) {
    await page.setViewportSize({ width, height });
    await quiet();
    const { faults, notes } = await page.evaluate(layoutFaults);
    for (const fault of faults) found.push(`${name} @${width}×${height}: ${fault}`);
    for (const note of notes) scrolling.push(`${name} @${width}×${height}: ${note}`);
    const shots = process.env.CORVANE_SHOTS;
    if (shots) {
      mkdirSync(shots, { recursive: true });
      await page.screenshot({ path: `${shots}/layout-${name.replace(/\W+/g, "-")}-${width}.png` });
    }
  }
  await page.setViewportSize({ width: sizes[0][0], height: sizes[0][1] });
}

async function open() {
  if (page) await page.close();
  page = await shared.browser.newPage({
    viewport: { width: sizes[0][0], height: sizes[0][1] },
    reducedMotion: "reduce",
  });
  inFlight = 0;
  page.on("request", () => inFlight++);
  page.on("requestfinished", () => inFlight--);
  page.on("requestfailed", () => inFlight--);
  // The Continue button is what the test waits for; the page's load event may lag under load.
  await page.goto(shared.server.url + "/", { waitUntil: "commit" });
  // Each new page shows the phase's hint again: toasts stay in view, and must cover nothing.
  await page.getByRole("button", { name: "Continue", exact: true }).click(wait);
  await page.locator(".sidebar .nav-item").first().waitFor(wait);
}

async function visit(label, name = label) {
  const item = navItem(page, label);
  if ((await item.getAttribute("aria-current")) !== "page") await item.click(wait);
  await page.locator(".nav-item[aria-current=page]", { hasText: label }).waitFor(wait);
  await look(name);
}

// Plays on to the phase: games by phase, recruiting by weeks and signing waves, else advancing.
async function advanceTo(phase) {
  while (state.phase !== phase) {
    if (state.can_advance) state = await invoke("advance");
    else if (state.phase === "recruiting")
      state = await invoke(state.recruiting_week <= 4 ? "end_recruiting_week" : "finish_signing");
    else state = await invoke("sim", { scope: "phase" });
  }
  await open();
}

// The conference editor of League Setup, before any save exists.
async function leagueSetup() {
  page = await shared.browser.newPage({
    viewport: { width: sizes[0][0], height: sizes[0][1] },
    reducedMotion: "reduce",
  });
  await page.goto(shared.server.url + "/", { waitUntil: "commit" });
  await page.getByRole("button", { name: "New Game" }).click(wait);
  await page.getByRole("cell", { name: /The Fifty/ }).click(wait);
  await page.getByRole("button", { name: "Next: Rules" }).click(wait);
  await page.getByRole("button", { name: "Next: Conferences" }).click(wait);
  await page.getByRole("navigation", { name: "Conferences" }).waitFor(wait);
  await look("League Setup conferences");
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

test("every main screen fits at 1280×800 and 900×700", { timeout: 540000 }, async () => {
  await leagueSetup();
  await invoke("create_save", { name: "Layout", universe: layoutLeague(), rules: { field: 8 } });
  const programs = await invoke("list_programs");
  state = await invoke("choose_program", {
    programId: programs.find((p) => p.school.startsWith("Saint Bartholomew")).id,
    firstName: "Sam",
    lastName: "Layout",
    recruiting: 34,
    scouting: 33,
    development: 33,
  });

  await open();
  for (const label of ["Preview", "Positions", "Training", "Lineup & Staff", "Schedule"])
    await visit(label);

  state = await invoke("advance");
  for (let week = 0; week < 6; week++) state = await invoke("sim", { scope: "week" });
  await open();
  for (const label of ["Home", "Program", "Schedule", "Roster", "Lineup", "Stats", "Finances"])
    await visit(label);
  for (const label of ["Scoreboard", "Standings", "Rankings", "Leaderboards", "Career", "History"])
    await visit(label);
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
    await visit(label);
  await page.route("**/invoke", longestMandate);
  await visit("Evaluation");
  await page.getByRole("main").getByText("Championship Series").first().waitFor(wait);
  await page.unroute("**/invoke", longestMandate);
  for (const label of ["Postseason", "Leaderboards", "History"]) await visit(label);
  await page.getByRole("button", { name: "Program History" }).click(wait);
  await page.getByRole("main").getByRole("button", { name: "Sam Layout" }).first().click(wait);
  await page.getByRole("heading", { name: "Coach Sam Layout" }).waitFor(wait);
  await look("Coach history");
  await page.keyboard.press("Escape");

  await advanceTo("program_investment");
  await visit("Budget");
  await advanceTo("roster_attrition");
  await visit("Departing Players");
  await visit("Cut Players");
  await advanceTo("recruiting");
  // The first visit opens the recruiting primer over the page.
  await page.getByRole("dialog").waitFor(wait);
  await look("Recruiting primer");
  await page.keyboard.press("Escape");
  await page.getByRole("dialog").waitFor({ state: "detached", ...wait });
  await visit("Recruiting");
  const main = page.getByRole("main");
  await main.getByRole("button", { name: "Add Suggested" }).first().click(wait);
  await main.locator("tbody tr").first().waitFor(wait);
  await look("Recruiting targets");
  await main.getByRole("button", { name: "Board", exact: true }).click(wait);
  await main.locator("tbody tr").first().click(wait);
  // A scouting lengthens the detail pane, so its interest table runs under the pitch list.
  await page.getByRole("button", { name: "Scout (S)" }).click(wait);
  await page.getByText("Report in").waitFor(wait);
  await look("Recruiting board");
  await advanceTo("class_rankings");
  await visit("Class Rankings");
  await advanceTo("development");
  await visit("Development");

  if (scrolling.length) console.log(`narrow tables left to scroll:\n${scrolling.join("\n")}`);
  assert.ok(found.length === 0, `text that did not fit:\n${found.join("\n")}`);
});
