// The tables, cards and panes that a window of 1024×680 squeezes, and the Recruiting pane's log of
// the head coach's pitches, in a league of "The Fifty" whose schools stand at their bound of 48
// characters in Latin, CJK and Cyrillic script (some Latin ones a single word), with every title at
// its bound and the coach's name at its 161 characters: the preseason's swap pane and poll; a week
// into the season, the rosters, standings, leaderboards, box scores, Home, Stats, the Program's
// stats, the Conference page's programs and a one-word program's banner; in conference play, a
// span's report with its race, Home and Game Day's final; the season's review with Team Review,
// the Postseason's conference tournaments and a job offer from a CJK school; and Class Rankings.
// Each screen is read at 1280×800 and 1024×680 with the navigation on the left and across the top:
// no table scrolls sideways, no text runs past its box without "…" or over other text, what is cut
// reads whole on hover, and no name runs on over lines.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  atBound,
  boundCoach,
  eachPlace,
  explained,
  fiftyRules,
  invoker,
  changedReplies,
  nameBounds,
  newBoundsLeague,
  offerFrom,
  oneWordSchool,
  openRecruitPane,
  quietPage,
  settle,
  sidebarTo,
  staffFinishes,
  startNextGame,
  strongest,
  wait,
} from "./league.mjs";
import { cutNotWhole, layoutFaults } from "./layoutFaults.mjs";

// Scrollbars drawn in their boxes, as in the game's window: a pane that scrolls has 10 px less room.
const shared = serverAndBrowser(["--seed", "53"], { scrollbars: true });
const invoke = invoker(shared);

// A school's name at its bound in one of three scripts: Latin (every other one a single word, which
// no line can break), CJK (which breaks between any two characters) and Cyrillic, each led by its
// program's index so the names stay apart.
const cjkWords = "国立東方工科大学附属農業機械技術研究院総合学園";
const cyrillicWords = "Государственный Политехнический Аграрный Университет Имени";
function schoolInScript(program, i) {
  const lead = String(i + 1);
  if (i % 3 === 1) return (lead + cjkWords.repeat(3)).slice(0, nameBounds.school);
  if (i % 3 === 2) {
    let name = `${lead} ${cyrillicWords} ${cyrillicWords}`.slice(0, nameBounds.school);
    while (name.endsWith(" ")) name = name.slice(0, -1) + "я";
    return name;
  }
  return i % 6 === 3 ? oneWordSchool(lead) : atBound(program.school, nameBounds.school);
}

// What a look of a screen gets wrong, read in the page: layoutFaults' faults inside `within`, a
// table scrolling sideways (at any width: none of these is meant to scroll), text cut with "…"
// that hovering does not show whole, and a name set on more than two lines. A player's name cut
// in his link shows whole in the card that hovering opens (checked apart, by `cardShowsWhole`),
// and CJK, which breaks between any two characters, breaks no word where it wraps.
async function lookFaults(page, within) {
  const { faults, notes } = await page.evaluate(layoutFaults, within);
  const cut = await page.evaluate(cutNotWhole, within);
  const runOn = await page.evaluate((scope) => {
    const found = [];
    const names = document.querySelectorAll(
      `${scope} td .player-link, ${scope} .pitch-log li > span`,
    );
    for (const el of names) {
      if (!el.checkVisibility()) continue;
      // The lines its text sits on (a swatch before it stands on a line of its own height).
      const tops = new Set();
      const texts = document.createTreeWalker(el, NodeFilter.SHOW_TEXT);
      for (let t = texts.nextNode(); t; t = texts.nextNode()) {
        const range = document.createRange();
        range.selectNodeContents(t);
        for (const r of range.getClientRects()) if (r.width > 1) tops.add(Math.round(r.bottom));
      }
      if (tops.size > 2)
        found.push(`a name runs on over ${tops.size} lines: "${el.textContent.slice(0, 40)}"`);
    }
    return found;
  }, within);
  const cjk = /"[^"]*\p{Script=Han}[^"]*"$/u;
  const kept = faults.filter((f) => !(f.startsWith("breaks a word") && cjk.test(f)));
  return [...kept, ...notes, ...cut, ...runOn];
}

// The first player's name cut in its link inside `within`: hovering it opens his card, which
// reads the name whole.
async function cardShowsWhole(page, within) {
  const cut = page.locator(`${within} .player-link .cut-text:not([title])`);
  const names = await cut.evaluateAll((els) =>
    els.filter((el) => el.scrollWidth > el.clientWidth + 1).map((el) => el.textContent.trim()),
  );
  if (names.length === 0) return [];
  const at = await cut.evaluateAll(
    (els, name) => els.findIndex((el) => el.textContent.trim() === name),
    names[0],
  );
  await cut.nth(at).hover();
  const card = page
    .locator("[role=tooltip].player-mini-profile")
    .filter({ hasNotText: /Loading/i });
  await card.waitFor(wait);
  // Read as drawn, in whatever case the card's style sets.
  const text = (await card.innerText()).replace(/\s+/g, " ").toLowerCase();
  await page.mouse.move(1, 1);
  await page.locator("[role=tooltip].player-mini-profile").waitFor({ state: "detached", ...wait });
  const initial = /^[A-Z]\. /.test(names[0]);
  // A box score writes the initial of his first name: the card carries his surname.
  const shown = initial ? names[0].slice(3) : names[0];
  return text.includes(shown.toLowerCase())
    ? []
    : [`the cut name "${names[0]}" is not whole on hover: "${text.slice(0, 80)}"`];
}

const look = (page, name, within = ".frame-body") =>
  eachPlace(
    page,
    name,
    async ({ width, position }) => [
      ...(await lookFaults(page, within)),
      ...(width < 1280 && position === "left" ? await cardShowsWhole(page, within) : []),
    ],
    "narrow-",
  );

// Opens the item of the navigation, waits for the rows that `rows` finds and reads the screen.
async function lookAt(page, item, rows, name = item) {
  await sidebarTo(page, item);
  await page.locator(rows).first().waitFor(wait);
  return look(page, name);
}

// Presses a button of a segmented control and waits for the screen to settle.
async function pressTab(page, group, tab) {
  await page
    .locator(`.frame-body [role=group][aria-label="${group}"]`)
    .getByRole("button", { name: tab, exact: true })
    .first()
    .click(wait);
  await settle(page);
}

// A box score at the widths a game can reach: twelve innings with a ten-run inning and totals of
// two figures, every batter and pitcher under one of the longest surnames the league draws from
// (thirteen letters), a pinch runner who stayed in at first and a winning pitcher among them.
// While the box scores are read, the players' cards go by the same surnames.
const longSurnames = ["Killingsworth", "Hollingsworth", "Christopherso"];
const renamed = new Map();
const cards = { renamed: false };
function longGame(box) {
  const [away, home] = box.teams;
  Object.assign(away, {
    innings: [1, 0, 10, 0, 0, 2, 0, 0, 1, 0, 0, 0],
    runs: 14,
    hits: 19,
    errors: 3,
  });
  Object.assign(home, {
    innings: [0, 3, 0, 4, 0, 0, 5, 1, 0, 0, 0, 1],
    runs: 15,
    hits: 21,
    errors: 2,
  });
  for (const team of box.teams) {
    team.batting.forEach((l, i) => {
      renamed.set(l.player_id, longSurnames[i % 3]);
      l.name = `${l.name[0]}. ${longSurnames[i % 3]}`;
      if (i === 1) Object.assign(l, { entered: "pinch_runner", position: "1B" });
    });
    team.pitching.forEach((l, i) => {
      renamed.set(l.player_id, longSurnames[(i + 1) % 3]);
      l.name = `${l.name[0]}. ${longSurnames[(i + 1) % 3]}`;
      if (i === 0) l.decision = "W";
    });
  }
}
const longNames = changedReplies({
  box_score: longGame,
  player_profile: (card) => {
    if (cards.renamed && renamed.has(card.id)) card.last_name = renamed.get(card.id);
  },
});

// The batting order's move arrows, stacked beside each hitter: each glyph keeps to its own button,
// clear of the other.
function arrowsOverlap() {
  const glyph = (button) => {
    const range = document.createRange();
    range.selectNodeContents(button);
    return range.getBoundingClientRect();
  };
  return [...document.querySelectorAll(".order-moves")].flatMap((moves) => {
    const [up, down] = moves.querySelectorAll("button");
    const over = glyph(up).bottom - glyph(down).top;
    return over > 0.5 ? [`the move arrows overlap by ${over.toFixed(1)}px`] : [];
  });
}

test("in the preseason, the swap pane and the poll fit", { timeout: 300000 }, async () => {
  await newBoundsLeague(invoke, "Narrow", fiftyRules(), strongest, schoolInScript);
  const page = await quietPage(shared);
  const found = [];
  await explained(page, async () => {
    // The Schedule opens on its first series with the programs to swap it for.
    found.push(...(await lookAt(page, "Schedule", ".detail tbody tr", "Schedule › Swap for")));
    found.push(...(await lookAt(page, "Rankings", ".poll-table tbody tr", "Rankings › Poll")));
  });
  await page.close();
  assert.deepEqual(found, []);
});

test(
  "a week into the season, the squeezed tables, cards and box scores fit",
  { timeout: 300000 },
  async () => {
    let state = await invoke("game_state");
    state = await advanceTo(invoke, state, "regular_season");
    await invoke("sim", { scope: "week" });
    const page = await quietPage(shared, longNames);
    const found = [];
    await explained(page, async () => {
      await sidebarTo(page, "Roster");
      found.push(...(await look(page, "Roster › Hitters")));
      await pressTab(page, "Roster group", /^Pitchers/);
      found.push(...(await look(page, "Roster › Pitchers")));

      await sidebarTo(page, "Program");
      await pressTab(page, "Program view", "Roster");
      found.push(...(await look(page, "Program › Roster")));
      await pressTab(page, "Roster group", /^Pitchers/);
      found.push(...(await look(page, "Program › Roster › Pitchers")));

      await sidebarTo(page, "Standings");
      found.push(...(await look(page, "Standings")));

      await sidebarTo(page, "Lineup");
      found.push(
        ...(await eachPlace(page, "Lineup's move arrows", () => page.evaluate(arrowsOverlap))),
      );
      await pressTab(page, "Lineup card", "Pitching Staff");
      found.push(...(await look(page, "Lineup › Pitching Staff")));

      await sidebarTo(page, "Leaderboards");
      await pressTab(page, "Stat group", "Pitching");
      found.push(...(await look(page, "Leaderboards › Pitching")));

      await sidebarTo(page, "Scoreboard");
      found.push(...(await look(page, "Scoreboard", ".score-grid")));

      cards.renamed = true;
      for (const item of ["Scoreboard", "Schedule"]) {
        await sidebarTo(page, item);
        await page.locator(".detail .line-score").first().waitFor(wait);
        found.push(...(await look(page, `${item}'s box score`, ".detail")));
      }

      await sidebarTo(page, "Home");
      await page.locator(".mini-standings tbody tr").first().waitFor(wait);
      found.push(...(await look(page, "Home")));
      found.push(...(await lookAt(page, "Stats", ".frame-body tbody tr")));
      await sidebarTo(page, "Program");
      await pressTab(page, "Program view", "Stats");
      found.push(...(await look(page, "Program › Stats")));
      // The Conference page, opened from the Standings' legend, with every program's figures.
      await sidebarTo(page, "Standings");
      await page.locator(".standings-legend").getByRole("button").first().click(wait);
      await pressTab(page, "Conference view", "Programs");
      await page.locator(".frame-body tbody tr").first().waitFor(wait);
      found.push(...(await look(page, "Conference › Programs")));
      // A program of one long word, opened from its row: its banner holds the name.
      await page
        .locator(".frame-body tbody .player-link")
        .filter({ hasText: /Polytechnikums/ })
        .first()
        .click(wait);
      await page.locator(".view-program .page-header h1").waitFor(wait);
      found.push(...(await look(page, "Program banner of one word")));
    });
    await page.close();
    assert.deepEqual(found, []);
  },
);

test("in conference play, a span's report and its race fit", { timeout: 300000 }, async () => {
  for (let week = 0; week < 6; week++) await invoke("sim", { scope: "week" });
  const page = await quietPage(shared);
  const found = [];
  await explained(page, async () => {
    // Two weeks simmed at once from Home report their span, with the conference's race.
    await sidebarTo(page, "Home");
    await page.getByRole("button", { name: "More sims" }).click(wait);
    await page
      .getByRole("listbox", { name: "More sims" })
      .getByRole("option", { name: /^Sim to Week/ })
      .nth(1)
      .click(wait);
    const report = page.getByRole("dialog", { name: /^Weeks [\d–]+ report$/ });
    await report.locator(".sr-race").waitFor(wait);
    found.push(...(await look(page, "Span report", "[role=dialog]")));
    await page.keyboard.press("Escape");
    await page.locator(".mini-standings tbody tr").first().waitFor(wait);
    found.push(...(await look(page, "Home in conference play")));

    // The next game's final: each school, a short one beside one of a single long word, keeps
    // its words whole in its half of the line.
    await startNextGame(page);
    await staffFinishes(page);
    const wordsBroken = () =>
      page.locator(".gd-final-school").evaluateAll((els) =>
        els.flatMap((el) => {
          const range = document.createRange();
          range.selectNodeContents(el);
          const lines = new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size;
          // Words as a line breaker finds them, so CJK may break between its own.
          const segments = new Intl.Segmenter(undefined, { granularity: "word" }).segment(
            el.textContent,
          );
          const words = [...segments].filter((w) => w.isWordLike).length;
          return lines > words ? [`a school's word is broken: "${el.textContent.trim()}"`] : [];
        }),
      );
    found.push(
      ...(await eachPlace(
        page,
        "Game Day's final",
        async () => [...(await lookFaults(page, ".gd-final")), ...(await wordsBroken())],
        "narrow-",
      )),
    );
  });
  await page.close();
  assert.deepEqual(found, []);
});

test(
  "at the season's review, the national table, the ledger and a job offer fit",
  { timeout: 300000 },
  async () => {
    const state = await advanceTo(invoke, await invoke("game_state"), "postseason_wrap");
    const cjk = (await invoke("list_programs")).find(
      (p) => /\p{Script=Han}/u.test(p.school) && p.id !== state.user_program_id,
    );
    assert.equal(cjk.school.length, nameBounds.school);
    const page = await quietPage(shared, offerFrom(cjk, "CJK"));
    const found = [];
    await explained(page, async () => {
      found.push(...(await lookAt(page, "National Review", ".national-table tbody tr")));
      found.push(...(await lookAt(page, "Team Review", ".frame-body tbody tr")));
      await sidebarTo(page, "Postseason");
      await pressTab(page, "Stage", "Conf Tourneys");
      found.push(...(await look(page, "Postseason › Conf Tourneys")));

      await sidebarTo(page, "History");
      await pressTab(page, "History view", "League");
      await page.locator(".ledger-table tbody tr").first().waitFor(wait);
      found.push(...(await look(page, "History › League")));

      // The card read as it stands and once Take Job asks to confirm the move, naming the school.
      await sidebarTo(page, "Evaluation");
      const card = page.locator(".offer-card").first();
      await card.waitFor(wait);
      found.push(...(await look(page, "Evaluation › Take Job", ".offer-card")));
      const take = card.getByRole("button", { name: "Take Job" });
      const armed = async () => {
        if (await take.count()) await take.click(wait);
        await card.locator(".confirm-go").waitFor(wait);
        return lookFaults(page, ".offer-card");
      };
      found.push(...(await eachPlace(page, "Evaluation › Take Job, confirming", armed, "narrow-")));
    });
    await page.close();
    assert.deepEqual(found, []);
  },
);

test(
  "the head coach's pitches keep his name to a line in the recruit's pane",
  { timeout: 600000 },
  async () => {
    let state = await invoke("game_state");
    state = await advanceTo(invoke, state, "recruiting");
    const head = (await invoke("recruiting_state")).coaches.find((c) => c.role === "head");
    assert.equal(head.name.length, boundCoach.firstName.length + 1 + boundCoach.lastName.length);
    const recruit = (await invoke("recruits"))[0];
    await invoke("pitch_auto", { recruitId: recruit.id, coachId: head.coach_id });
    const page = await quietPage(shared);
    const found = [];
    await explained(page, async () => {
      await sidebarTo(page, "Recruiting");
      await pressTab(page, "Recruiting view", "Board");
      const log = await openRecruitPane(page, recruit);
      assert.equal(await log.locator("li .cut-text").first().getAttribute("title"), head.name);
      found.push(
        ...(await eachPlace(
          page,
          "Recruiting › Your pitches",
          async () => {
            await log.scrollIntoViewIfNeeded();
            return lookFaults(page, ".detail");
          },
          "narrow-",
        )),
      );
    });
    await page.close();
    assert.deepEqual(found, []);
  },
);

test("at Class Rankings, every class fits", { timeout: 300000 }, async () => {
  await advanceTo(invoke, await invoke("game_state"), "class_rankings");
  const page = await quietPage(shared);
  const found = [];
  await explained(page, async () => {
    found.push(...(await lookAt(page, "Class Rankings", ".frame-body tbody tr")));
  });
  await page.close();
  assert.deepEqual(found, []);
});
