// The player and program pages in Chromium against corvane-serve: the Roster page with its hover
// card and profile dialog, the hometown map, a program page opened from a link and left with
// "Back", and the Development report after a whole year. The save is played through /invoke.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  eachPlace,
  fiftyRules,
  invoker,
  navItem,
  newFiftyLeague,
  openSave,
  shoot,
  strongest,
  wait,
} from "./league.mjs";

const shared = serverAndBrowser(["--seed", "11"]);
const invoke = invoker(shared);

// Before the first game: "Recent results" holds only "No results yet" beside the games of "Next up".
test("the program page's overview sets its columns level, apart from its tiles", async () => {
  const state = await newFiftyLeague(invoke, "Program Overview", fiftyRules(), strongest);
  const page = await shared.browser.newPage();
  await openSave(shared, page);
  await navItem(page, "Program").click(wait);
  await page.getByText("No results yet").waitFor(wait);
  const { program } = await invoke("roster", { programId: state.user_program_id });
  const faults = await eachPlace(page, "program overview", () =>
    page.evaluate(() => {
      const found = [];
      const box = (el) => el.getBoundingClientRect();
      const tiles = box(document.querySelector(".program-overview > .tiles"));
      const columns = box(document.querySelector(".program-columns"));
      if (columns.top - tiles.bottom < 16)
        found.push(`the columns start ${Math.round(columns.top - tiles.bottom)}px below the tiles`);
      for (const section of document.querySelectorAll(".program-columns > .section")) {
        const head = section.querySelector(".section-head > .eyebrow");
        const below = box(head).top - box(section).top;
        if (below > 1) found.push(`"${head.textContent}" stands ${Math.round(below)}px down`);
      }
      const title = document.querySelector(".page-header h1");
      const nick = title.querySelector(".nick");
      if (!nick || getComputedStyle(nick).color === getComputedStyle(title).color)
        found.push("the nickname reads in the school's style");
      return found;
    }),
  );
  assert.deepEqual(faults, []);
  const title = await page.locator(".page-header h1").textContent();
  assert.equal(title, `${program.school} ${program.nickname}`);
  await page.close();
});

test("roster, hover card, profile and hometown map", async () => {
  let state = await newFiftyLeague(invoke, "Player Pages", fiftyRules(), strongest);
  state = await advanceTo(invoke, state, "regular_season");
  state = await invoke("sim", { scope: "week" });
  const roster = await invoke("roster", { programId: state.user_program_id });
  const pitchers = roster.players.filter((p) => p.position === "SP" || p.position === "RP");
  const hitters = roster.players.length - pitchers.length;

  const page = await shared.browser.newPage({ viewport: { width: 1280, height: 900 } });
  await openSave(shared, page);
  await navItem(page, "Roster").click(wait);
  const group = page.getByRole("group", { name: "Roster group" });
  await group.getByRole("button", { name: new RegExp(`^Hitters\\s*${hitters}$`) }).waitFor(wait);
  await group
    .getByRole("button", { name: new RegExp(`^Pitchers\\s*${pitchers.length}$`) })
    .waitFor(wait);
  await shoot(page, "players-roster");

  // Resting on a name shows the card; a click opens the dialog under his name.
  const first = roster.players.find((p) => p.position !== "SP" && p.position !== "RP");
  const name = `${first.first_name} ${first.last_name}`;
  const link = page.getByRole("table", { name: "Hitters" }).getByRole("button", { name });
  await link.hover();
  const card = page.getByRole("tooltip");
  await card.getByText("Click name for full profile").waitFor(wait);
  await shoot(page, "players-hover", 900, { fullPage: false });
  await link.click();
  const dialog = page.getByRole("dialog", { name });
  await dialog.getByRole("group", { name: "Career stats" }).waitFor(wait);
  await shoot(page, "players-profile", 900, { fullPage: false });
  await page.keyboard.press("Escape");
  await dialog.waitFor({ state: "detached", ...wait });

  // The map draws every current player; a town of one player selects him.
  await page
    .getByRole("group", { name: "Roster view" })
    .getByRole("button", { name: "Map" })
    .click();
  const map = page.getByRole("img", {
    name: `Hometowns of ${roster.players.length} ${roster.program.school} players`,
  });
  await map.waitFor(wait);
  await shoot(page, "players-map");
  const hometowns = await invoke("hometown_map", { programId: state.user_program_id });
  const current = hometowns.players.filter((x) => x.current);
  const key = (p) => `${p.hometown}|${p.home_state}`;
  // A town of one player, well away from every other town, so the click cannot land on another.
  const lone = current.find(
    (p) =>
      current.filter((q) => key(q) === key(p)).length === 1 &&
      current.every((q) => q === p || Math.hypot(q.lat - p.lat, q.lon - p.lon) > 1.5),
  );
  assert.ok(lone, "some town has a single player far from the others");
  const dot = page.locator(`circle[data-town="${key(lone)}"]`);
  const box = await dot.boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  await page
    .locator(".detail")
    .getByRole("button", { name: `${lone.first_name} ${lone.last_name}` })
    .waitFor(wait);

  await page.close();
});

test("a program link opens the program page and Back returns", async () => {
  const page = await shared.browser.newPage({ viewport: { width: 1280, height: 900 } });
  await openSave(shared, page);
  const state = await invoke("game_state");
  const roster = await invoke("roster", { programId: state.user_program_id });
  await navItem(page, "Standings").click(wait);
  // A program link in the table, not the conference link above it.
  const other = page
    .locator(".page tbody .player-link")
    .filter({ hasNotText: roster.program.school })
    .first();
  const otherName = (await other.innerText()).trim();
  await other.click();
  await page.getByRole("group", { name: "Program view" }).waitFor(wait);
  await page.getByRole("heading", { name: new RegExp(otherName) }).waitFor(wait);
  await shoot(page, "players-program");
  await page.getByRole("button", { name: "Back", exact: true }).click();
  await page.getByRole("heading", { name: "Standings" }).waitFor(wait);
  await page.close();
});

test("the Development page after a whole year", async () => {
  await advanceTo(invoke, await invoke("game_state"), "development");
  const page = await shared.browser.newPage({ viewport: { width: 1280, height: 900 } });
  await openSave(shared, page);
  await page.getByRole("heading", { name: "Development" }).waitFor(wait);
  await page.getByRole("table", { name: "Development" }).waitFor(wait);
  await page.locator(".detail svg.waterfall").waitFor(wait);
  await shoot(page, "players-development");
  await page.close();
});
