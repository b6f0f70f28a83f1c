// Names at their bounds and what belongs to them, at 1280×800 and 1024×680 with the navigation on
// the left and across the top, over a season of "The Fifty" with every name at its bound: a marker
// stays on the line of its name (the Scoreboard's "your team" dot, the Standings clinch "x", an
// award card's "·" before its school), a mandate that names a long title keeps to three lines and
// a coach's 160 characters to two, the box score's batting table is drawn whole with a pinch
// hitter's italic name, Game Day's title keeps more than a stub of each school, its Stops and
// Speed labels keep to their buttons and the dugout's surnames stay whole. A title at its bound, a
// clinched berth and a pinch hitter are put into the replies on their way to the page.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  atBound,
  eachPlace,
  fiftyRules,
  invoker,
  newBoundsLeague,
  quietPage,
  sidebarTo,
  startNextGame,
  strongest,
  wait,
  windowSizes,
  settle,
} from "./league.mjs";
import { layoutFaults } from "./layoutFaults.mjs";

const shared = serverAndBrowser(["--seed", "31"]);
const invoke = invoker(shared);

const longTrip = atBound("Summer Classic", 100);
function lengthen(cmd, value) {
  if (value?.naming) value.naming = { ...value.naming, series_trip: longTrip };
  if (cmd === "standings")
    for (const table of value) if (table.rows[0]) table.rows[0].berth = "clinched";
  for (const team of value?.state?.teams ?? [])
    if (team.batting?.length) team.batting.at(-1).entered = "pinch_hitter";
  return value;
}

async function lengthened(route) {
  const { cmd } = route.request().postDataJSON();
  const response = await route.fetch();
  const reply = await response.json();
  if (reply.ok) reply.value = lengthen(cmd, reply.value);
  return route.fulfill({ response, json: reply });
}

// Runs `check` in the page at both sizes with the navigation in each place; its faults, labelled.
const eachSize = (page, name, check, arg = null) =>
  eachPlace(page, name, ({ width }) => page.evaluate(check, { ...arg, width }), "marks-");

// Markers on the line of their name: the marker's line is the name's last; a lead-in (a
// position and class before a school) ends on the school's first line.
function markersApart({ marker, leadIn }) {
  const tops = (node) => {
    const range = document.createRange();
    range.selectNodeContents(node);
    return [...range.getClientRects()].filter((r) => r.width > 0.5).map((r) => r.top);
  };
  const faults = [];
  for (const mark of document.querySelectorAll(marker ?? "none")) {
    const link = mark.closest("td, .score-line")?.querySelector(".player-link");
    if (!link || !mark.checkVisibility()) continue;
    const name = [...link.childNodes].filter((n) => n !== mark && !n.contains?.(mark));
    const last = Math.max(...name.flatMap(tops));
    const own = mark.getBoundingClientRect();
    if (Math.abs(own.top - last) > own.height / 2)
      faults.push(`"${mark.textContent.trim()}" apart from "${link.textContent.trim()}"`);
  }
  for (const line of document.querySelectorAll(leadIn ?? "none")) {
    const school = line.querySelector(".player-link");
    if (!school) continue;
    const lead = [...line.childNodes].filter((n) => n !== school);
    const end = Math.max(...lead.flatMap(tops));
    const start = Math.min(...tops(school));
    if (Math.abs(end - start) > 4)
      faults.push(`"${line.textContent.trim().slice(0, 30)}" ends a line apart from its school`);
  }
  return faults;
}

// Elements whose text takes more than `most` lines, from their height and line height.
function linesOver({ selector, most }) {
  return [...document.querySelectorAll(selector)].flatMap((el) => {
    const s = getComputedStyle(el);
    const line = parseFloat(s.lineHeight) || 1.2 * parseFloat(s.fontSize);
    const lines = Math.round(el.clientHeight / line);
    return lines > most ? [`"${el.textContent.trim().slice(0, 40)}" takes ${lines} lines`] : [];
  });
}

// The dugout's players who go by their surname alone (a narrow table) with it cut.
function surnamesCut() {
  return [...document.querySelectorAll(".detail .name-line")].flatMap((line) => {
    const given = line.querySelector(".given-name");
    const cut = line.querySelector(".cut-text");
    const alone = given && getComputedStyle(given).display === "none";
    return alone && cut && cut.scrollWidth > cut.clientWidth + 1
      ? [`the surname "${cut.textContent.trim()}" is cut`]
      : [];
  });
}

test("marks and lines hold beside names at their bounds", { timeout: 600000 }, async (t) => {
  let state = await newBoundsLeague(invoke, "Marks", fiftyRules(), strongest);
  state = await advanceTo(invoke, state, "regular_season");
  for (let week = 0; week < 3; week++) state = await invoke("sim", { scope: "week" });
  let page;
  const reopen = async () => {
    await page?.close();
    page = await quietPage(shared, lengthened);
  };
  await reopen();

  await t.test("the Scoreboard's dot and the Standings' x keep to their school", async () => {
    await sidebarTo(page, "Scoreboard");
    await page.locator(".score-line.mine").first().waitFor(wait);
    // The dot of the player's line: the school's box is no taller than its link.
    const found = await eachSize(page, "scoreboard", () =>
      [...document.querySelectorAll(".score-line.mine .score-school")].flatMap((school) => {
        const link = school.querySelector(".player-link").getBoundingClientRect();
        const box = school.getBoundingClientRect();
        return box.height > link.height + 2
          ? [`the dot takes a line below "${school.textContent}"`]
          : [];
      }),
    );
    await sidebarTo(page, "Standings");
    await page.locator(".clinch").first().waitFor(wait);
    found.push(...(await eachSize(page, "standings", markersApart, { marker: ".clinch" })));
    assert.deepEqual(found, []);
  });

  await t.test("Program: the game lists are drawn in the game's font", async () => {
    await sidebarTo(page, "Program");
    await page.locator("button.game-line").first().waitFor(wait);
    const found = await eachSize(page, "program", () => {
      const game = getComputedStyle(document.body).fontFamily;
      return [...document.querySelectorAll("button.game-line")]
        .filter((b) => getComputedStyle(b).fontFamily !== game)
        .map((b) => `"${b.textContent.slice(0, 30)}" in ${getComputedStyle(b).fontFamily}`);
    });
    assert.deepEqual(found, []);
  });

  await t.test("Game Day: the title, the pace row and the box score", async () => {
    await startNextGame(page);
    const header = (name) =>
      page.locator(".page-header-actions").getByRole("button", { name, exact: true });
    const found = await eachSize(page, "game day", ({ width }) => {
      const faults = [];
      // At 1280 each school keeps more than a stub: nine letters' widths or more.
      for (const school of document.querySelectorAll(".view-game h1 .cut-text")) {
        const ems = school.clientWidth / parseFloat(getComputedStyle(school).fontSize);
        if (width >= 1280 && ems < 9)
          faults.push(`"${school.title}" is cut to ${ems.toFixed(1)} em`);
      }
      // A label shares its line with its buttons.
      for (const label of document.querySelectorAll(".gd-pace-row .eyebrow")) {
        const l = label.getBoundingClientRect();
        const b = label.nextElementSibling.getBoundingClientRect();
        const middle = l.top + l.height / 2;
        if (middle < b.top || middle > b.bottom)
          faults.push(`"${label.textContent}" apart from its buttons`);
      }
      return faults;
    });
    // The bench goes by surnames where it is narrow: a surname is whole, not cut to a stub.
    await page
      .getByRole("group", { name: "Dugout" })
      .getByRole("button", { name: /^Bench/ })
      .click(wait);
    found.push(...(await eachSize(page, "bench", surnamesCut)));
    await header("Sim to End").click(wait);
    await page.getByRole("button", { name: "Staff Finishes It" }).click(wait);
    await page.locator(".page-header h1").filter({ hasText: "Final" }).waitFor(wait);
    await page
      .getByRole("group", { name: "Dugout" })
      .getByRole("button", { name: "Box" })
      .click(wait);
    await page.locator(".gd-sub").first().waitFor(wait);
    found.push(
      ...(await eachSize(page, "final box", () => {
        const faults = [];
        const wrap = document.querySelector(".detail .dt-wrap");
        if (wrap.scrollHeight > wrap.clientHeight + 1)
          faults.push(`the batting table scrolls in a box of ${wrap.clientHeight}px`);
        return faults;
      })),
    );
    found.push(...(await eachSize(page, "final box surnames", surnamesCut)));
    // The pinch hitter's italic name keeps its last letter.
    for (const [width, height] of windowSizes) {
      await page.setViewportSize({ width, height });
      await settle(page);
      const { faults } = await page.evaluate(layoutFaults, ".detail");
      found.push(...faults.filter((f) => f.includes("italic")).map((f) => `@${width}: ${f}`));
    }
    assert.deepEqual(found, []);
  });

  state = await invoke("game_state");
  state = await advanceTo(invoke, state, "postseason_wrap");
  await reopen();

  await t.test("Team Review: a long mandate keeps to three lines", async () => {
    await sidebarTo(page, "Team Review");
    await page.locator(".review-figure strong").first().waitFor(wait);
    const found = await eachSize(page, "team review", linesOver, {
      selector: ".review-figure strong",
      most: 3,
    });
    assert.deepEqual(found, []);
  });

  state = await advanceTo(invoke, state, "program_investment");
  await reopen();

  await t.test("Budget: the head coach's 160 characters keep to two lines", async () => {
    await page.locator(".coach-name strong").first().waitFor(wait);
    const found = await eachSize(page, "budget", linesOver, {
      selector: ".coach-name strong",
      most: 2,
    });
    assert.deepEqual(found, []);
  });
  await t.test("History's award cards keep the position and class with the school", async () => {
    // The closed year's award cards.
    await sidebarTo(page, "History");
    await page.getByRole("main").getByRole("button", { name: "Awards", exact: true }).click(wait);
    await page.locator(".award-card .player-link").first().waitFor(wait);
    const found = await eachSize(page, "awards", markersApart, { leadIn: ".award-card .muted" });
    assert.deepEqual(found, []);
  });

  await page.close();
});
