// Helpers the browser tests share: commands through /invoke, a new league of "The Fifty", the
// way through the year, opening the save and screenshots at two widths.
import { mkdirSync, readFileSync } from "node:fs";

export const wait = { timeout: 30000 };

// invoke(cmd, args) against the file's server; a refused command throws its message.
export function invoker(shared) {
  return async (cmd, args = {}) => {
    const response = await fetch(shared.server.url + "/invoke", {
      method: "POST",
      body: JSON.stringify({ cmd, args }),
    });
    const reply = await response.json();
    if (!reply.ok) throw new Error(`${cmd}: ${reply.error}`);
    return reply.value;
  };
}

// Rules a league of "The Fifty" can fill (fifty programs hold a national field of 32), with
// firing and invitations off unless `changes` turns them on.
export const fiftyRules = (changes = {}) => ({
  field: 32,
  automatic_bids: true,
  conference_tournaments: "standard",
  hosting_standards: true,
  conference_weekends: 10,
  midweek_games: true,
  coach_firing: false,
  conference_invites: false,
  promotion: 0,
  ...changes,
});

export const strongest = (programs) => programs.reduce((a, b) => (b.prestige > a.prestige ? b : a));
export const weakest = (programs) => programs.reduce((a, b) => (b.prestige < a.prestige ? b : a));

// A new league of "The Fifty" (tiered first when the rules promote) with the player at the
// program `pick` chooses from list_programs.
export async function newFiftyLeague(invoke, name, rules, pick) {
  const fifty = (await invoke("list_universes")).find((u) => u.name === "The Fifty");
  const detail = await invoke("universe_detail", { id: fifty.id });
  let universe = detail.universe ?? detail;
  if (rules.promotion > 0) universe = await invoke("tier_universe", { universe });
  await invoke("create_save", { name, universe, rules });
  const program = pick(await invoke("list_programs"));
  return invoke("choose_program", {
    programId: program.id,
    firstName: "Pat",
    lastName: "Road",
    recruiting: 34,
    scouting: 33,
    development: 33,
  });
}

// Plays and advances until the save reaches `phase`: games by phase, recruiting by weeks and
// signing waves.
export async function advanceTo(invoke, state, phase) {
  while (state.phase !== phase) {
    if (state.can_advance) state = await invoke("advance");
    else if (state.phase === "recruiting")
      state = await invoke(state.recruiting_week <= 4 ? "end_recruiting_week" : "finish_signing");
    else state = await invoke("sim", { scope: "phase" });
  }
  return state;
}

export async function openSave(shared, page) {
  await page.goto(shared.server.url + "/");
  await page.getByRole("button", { name: "Continue", exact: true }).click(wait);
}

// With CORVANE_SHOTS set, screenshots at 1280 and 900 px: the whole page by default, or only the
// viewport; toasts come and go on their own clock, so `hideToasts` leaves them out.
export async function shoot(
  page,
  name,
  height = 1200,
  { fullPage = true, hideToasts = false } = {},
) {
  const shots = process.env.CORVANE_SHOTS;
  if (!shots) return;
  mkdirSync(shots, { recursive: true });
  for (const width of [1280, 900]) {
    await page.setViewportSize({ width, height });
    await settle(page);
    await page.screenshot({
      path: `${shots}/${name}-${width}.png`,
      fullPage,
      style: hideToasts ? ".toast-host { display: none; }" : undefined,
    });
  }
  await page.setViewportSize({ width: 1280, height: fullPage ? 900 : height });
}

// Reads until the screen shows what is expected (or the wait runs out) and returns the last read,
// for the test to assert: a table can redraw between the first row appearing and its reading.
export async function settled(read, expected, timeout = wait.timeout) {
  const want = JSON.stringify(expected);
  const end = Date.now() + timeout;
  for (;;) {
    const got = await read();
    if (JSON.stringify(got) === want || Date.now() > end) return got;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Runs a test's steps; a failure also says what the page showed, for runs that leave no picture.
export async function explained(page, steps) {
  try {
    await steps();
  } catch (error) {
    const text = await page
      .locator("body")
      .innerText({ timeout: 2000 })
      .catch(() => "(the page did not answer)");
    error.message += `\n--- the page showed:\n${text.slice(0, 1500)}`;
    throw error;
  }
}

// The window sizes every layout look is read at: the usual one and the smallest the game allows.
export const windowSizes = [
  [1280, 800],
  [1024, 680],
];

// Puts the navigation on the left or across the top, as the Settings dialog does.
export const placeNavigation = (page, position) =>
  page.evaluate((value) => {
    const key = "corvane.navigationPosition";
    localStorage.setItem(key, value);
    dispatchEvent(new StorageEvent("storage", { key }));
  }, position);

// Runs `check` at both sizes with the navigation in each place and returns its faults (a list, one
// or none), each labelled with the look; with CORVANE_SHOTS set and a name, photographs each look
// as `${prefix}${name}-${position}-${width}.png`. Leaves the page on the left at the usual size.
export async function eachPlace(page, name, check, prefix = "") {
  const shots = process.env.CORVANE_SHOTS;
  const found = [];
  for (const position of ["left", "top"]) {
    await placeNavigation(page, position);
    for (const [width, height] of windowSizes) {
      await page.setViewportSize({ width, height });
      // Redrawn at the new size: names are cut in the frame that lays them out.
      await settle(page);
      const faults = [(await check({ width, height, position })) ?? []].flat();
      for (const fault of new Set(faults))
        found.push(`${name} @${width} nav ${position}: ${fault}`);
      if (shots && name) {
        mkdirSync(shots, { recursive: true });
        const file = `${prefix}${name.replace(/\W+/g, "-")}-${position}-${width}.png`;
        await page.screenshot({ path: `${shots}/${file}` });
      }
    }
  }
  await placeNavigation(page, "left");
  await page.setViewportSize({ width: windowSizes[0][0], height: windowSizes[0][1] });
  return found;
}

export const navItem = (page, name) => page.locator(".nav-item").filter({ hasText: name }).first();

export const toast = (page, title) =>
  page.locator(".toast", { has: page.locator(".toast-title", { hasText: title }) });

export const tile = (page, label) =>
  page.locator(".stat").filter({ has: page.locator(".stat-label", { hasText: label }) });

/** The season week report that a simulated week opens ("Week 3 report", "Weeks 2–4 report"). */
export const weekReport = (page, name = /^Weeks? [\d–]+ report$/) =>
  page.getByRole("dialog", { name });

/** Waits for the week report a simulation opens and closes it with Escape. */
export async function closeWeekReport(page, name) {
  const dialog = weekReport(page, name);
  await dialog.waitFor(wait);
  await page.keyboard.press("Escape");
  await dialog.waitFor({ state: "detached", ...wait });
}

// The longest names a universe may hold: a school, nickname, city, state and conference name
// each at its bound, and a coach whose first and last names are at theirs.
export const nameBounds = { school: 48, nickname: 24, city: 32, state: 24, conference: 40 };
export const boundCoach = {
  firstName: "Maximilian Bartholomew Alexander Christopher Montgomery Fitzgerald Wellington Jr",
  lastName: "Vandenberghe-Castellanos Featherstonehaugh Wolfeschlegel Montmorency Ashworthyes",
};

// `text` made exactly `length` characters long from real words, so it wraps as a name does.
export function atBound(text, length) {
  const words = "Saint Bartholomew Polytechnic Agricultural Mechanical Institute of Technology";
  let full = `${text} ${words} ${words}`.slice(0, length);
  while (full.endsWith(" ")) full = full.slice(0, -1) + "x";
  return full;
}

// A school's name of one word at its bound, which no line can break; led by `i` to keep it apart.
export const oneWordSchool = (i) =>
  `${i}Polytechnikumsuniversitätsforschungsgemeinschaftsverbund`.slice(0, nameBounds.school);

// "The Fifty" with every school, nickname, city, state and conference name at its bound, as are
// its 13 titles (boundNaming); tiered when `promotion` is on. `school`, `nickname` and `city`
// (program, index) and `conference` (conference, index) may give a name at its bound in another
// script, `naming` other titles, and `base` another shipped universe to start from.
export async function boundsUniverse(
  invoke,
  {
    promotion = 0,
    school = (p) => atBound(p.school, nameBounds.school),
    nickname = (p) => atBound(p.nickname, nameBounds.nickname),
    city = (p) => atBound(p.city, nameBounds.city),
    conference = (c) => atBound(c.name, nameBounds.conference),
    naming = boundNaming,
    base = "The Fifty",
  } = {},
) {
  const fifty = (await invoke("list_universes")).find((u) => u.name === base);
  const detail = await invoke("universe_detail", { id: fifty.id });
  let universe = detail.universe ?? detail;
  if (promotion > 0) universe = await invoke("tier_universe", { universe });
  return {
    ...universe,
    naming,
    conferences: universe.conferences.map((c, i) => ({ ...c, name: conference(c, i) })),
    programs: universe.programs.map((p, i) => ({
      ...p,
      school: school(p, i),
      nickname: nickname(p, i),
      city: city(p, i),
      state: atBound(p.state, nameBounds.state),
    })),
  };
}

// A league of boundsUniverse; the coach's names are at their bounds too. Otherwise as
// newFiftyLeague; `naming` may give other titles at their bound.
export async function newBoundsLeague(invoke, name, rules, pick, school, nickname, naming) {
  const universe = await boundsUniverse(invoke, {
    promotion: rules.promotion,
    school,
    nickname,
    naming,
  });
  return leagueOf(invoke, universe, name, rules, pick);
}

// Choose a Program as the new save opens it, the coach named at his bounds and the pane scrolled
// to its foot, where Take Over names the school picked.
export async function chooseProgramForm(page) {
  if (!(await page.getByRole("heading", { name: "Choose a Program" }).count()))
    await page.getByRole("button", { name: "Continue", exact: true }).click(wait);
  await page.locator(".choose-form .rating-heads").first().waitFor(wait);
  await page.getByLabel("First name").fill(boundCoach.firstName);
  await page.getByLabel("Last name").fill(boundCoach.lastName);
  await page.locator(".detail").evaluate((pane) => (pane.scrollTop = pane.scrollHeight));
}

// League Setup's third step with the saved universe of that name, its first conference open.
export const conferenceEditor = (name) => async (page) => {
  if (!(await page.getByRole("navigation", { name: "Conferences" }).count())) {
    await page.getByRole("button", { name: "New Game" }).click(wait);
    await page.getByRole("cell", { name }).click(wait);
    await page.getByRole("button", { name: "Next: Rules" }).click(wait);
    await page.getByRole("button", { name: "Next: Conferences" }).click(wait);
  }
  await page.locator(".conf-detail tbody tr").first().waitFor(wait);
};

// A new save of `universe` with the player, his names at their bounds, at the program `pick`
// chooses from list_programs.
export async function leagueOf(invoke, universe, name, rules, pick) {
  await invoke("create_save", { name, universe, rules });
  const program = pick(await invoke("list_programs"));
  return invoke("choose_program", {
    programId: program.id,
    ...boundCoach,
    recruiting: 34,
    scouting: 33,
    development: 33,
  });
}

// The 13 naming titles at their bound of 100 characters, each holding the game's own words as
// real titles do ("Road to Omaha", "Rawlings Gold Glove"); each begins with a lead of its own, so
// a lead found on a screen is a title, to be read whole or cut with "…".
export const titleBound = 100;
const bound = JSON.parse(
  readFileSync(new URL("../../ui/src/naming/boundTitles.json", import.meta.url), "utf8"),
);
export const boundNaming = bound.titles;
// The titles and the lead each begins with, as titleFaults reads them.
export const boundTitles = { titles: bound.titles, leads: bound.leads };

// What the titles at their bound do to a screen (runs in the page, given { titles, leads, within }):
// a title that does not read whole (renamed a second time inside, or cut with no "…") in a text,
// a title or a label, and a table's column head set on more than three lines.
export function titleFaults({ titles, leads, within }) {
  const scope = document.querySelector(within) ?? document.querySelector("#root");
  const faults = new Set();
  const texts = [scope.innerText];
  for (const el of scope.querySelectorAll("[title], [aria-label]"))
    texts.push(el.getAttribute("title") ?? "", el.getAttribute("aria-label") ?? "");
  // A name cut in runs of one direction each is read by innerText a run to a line: the spaces
  // between a title's words are read as one.
  for (const text of texts.map((t) => t.replace(/\s+/g, " ")))
    for (const [key, title] of Object.entries(titles)) {
      // innerText shows the case a style sets: compared without it.
      const lower = text.toLowerCase();
      const whole = title.toLowerCase();
      const lead = leads[key].toLowerCase();
      for (let at = lower.indexOf(lead); at >= 0; at = lower.indexOf(lead, at + 1)) {
        let same = 0;
        while (same < whole.length && lower[at + same] === whole[same]) same++;
        // A cut name may end where its box does: innerText keeps the whole text of a box cut by
        // its style, so a short read here is a cut made in the text itself.
        if (same < whole.length && text[at + same] !== "…")
          faults.add(`a ${key} title does not read whole: "${text.slice(at, at + 70)}"`);
      }
    }
  for (const th of scope.querySelectorAll("thead th")) {
    if (!th.checkVisibility()) continue;
    const style = getComputedStyle(th);
    const line = parseFloat(style.lineHeight) || 1.2 * parseFloat(style.fontSize);
    // The height of the head's own text (a row's heads share the tallest one's height); lines that
    // a box inside hides, a clamp to two lines, are not drawn.
    const range = document.createRange();
    range.selectNodeContents(th);
    let height = range.getBoundingClientRect().height;
    for (const el of th.querySelectorAll("*"))
      if (getComputedStyle(el).overflowY !== "visible") height = Math.min(height, el.clientHeight);
    if (height > 3.5 * line)
      faults.add(
        `the head "${th.textContent.slice(0, 40)}" takes ${Math.round(height / line)} lines`,
      );
  }
  return [...faults];
}

/** titleFaults of the page's screen (or of `within`) under `naming`'s titles and leads. */
export const boundTitleFaults = (page, within = ".frame-body", naming = boundTitles) =>
  page.evaluate(titleFaults, { ...naming, within });

// Goes to a sidebar item and waits for it to be the current one, and for its screen to settle.
export async function sidebarTo(page, label) {
  await page
    .locator(".sidebar .nav-item")
    .filter({ hasText: new RegExp(`^${label}\\d*$`) })
    .first()
    .click(wait);
  await page.locator(".nav-item[aria-current=page]").filter({ hasText: label }).waitFor(wait);
  await settle(page);
}

// Lets the staff finish the game from Game Day's buttons, which then shows the final.
export async function staffFinishes(page) {
  await page
    .locator(".page-header-actions")
    .getByRole("button", { name: "Sim to End", exact: true })
    .click(wait);
  await page.getByRole("button", { name: "Staff Finishes It" }).click(wait);
  await page.locator(".page-header h1").filter({ hasText: "Final" }).waitFor(wait);
}

// On Recruiting's Board, opens the recruit's pane and returns his pitch log in it.
export async function openRecruitPane(page, recruit) {
  await page.getByRole("searchbox", { name: "Search" }).fill(recruit.last_name);
  await page
    .getByRole("table", { name: "Recruits" })
    .locator("tbody tr")
    .filter({ hasText: recruit.first_name })
    .first()
    .click(wait);
  const log = page.locator(".detail .pitch-log");
  await log.waitFor(wait);
  return log;
}

// The first settler of each page: the one harness.mjs gives every page as it opens.
const pageSettlers = new WeakMap();

// Counts the page's commands in flight, so a view is read once its replies have come and drawn.
export function settler(page, timeout = wait.timeout) {
  let inFlight = 0;
  page.on("request", () => inFlight++);
  page.on("requestfinished", () => inFlight--);
  page.on("requestfailed", () => inFlight--);
  const drawn = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  const busy = () => !!document.querySelector(".skeleton, [aria-busy=true]");
  // Settled once no command is in flight, nothing shows it is loading and a frame has been drawn
  // since: a cut name is cut in the frame that lays it out. A page still busy when the wait runs
  // out is a fault of its own, never taken as settled.
  const quiet = async () => {
    const end = Date.now() + timeout;
    for (;;) {
      await page.waitForFunction(
        () => !document.querySelector(".skeleton, [aria-busy=true]"),
        null,
        {
          timeout,
        },
      );
      while (inFlight > 0 && Date.now() < end) await page.evaluate(drawn);
      await page.evaluate(drawn);
      if (!(await page.evaluate(busy)) && inFlight === 0) return;
      if (Date.now() > end)
        throw new Error(
          `the page did not settle in ${timeout} ms: ${inFlight} commands still in flight`,
        );
    }
  };
  if (!pageSettlers.has(page)) pageSettlers.set(page, quiet);
  return quiet;
}

/** Waits until the page's replies have come and drawn, by the settler it opened with. */
export const settle = (page) => (pageSettlers.get(page) ?? settler(page))();

// Closes the dialogs a screen opens by itself (a phase's primer); a dialog that stays open after
// its Escape is a fault, not a reason to press again for ever.
export async function dismissDialogs(page, quiet = () => settle(page)) {
  await quiet();
  for (let pressed = 0; await page.getByRole("dialog").count(); pressed++) {
    if (pressed === 4) {
      const name = await page.getByRole("dialog").first().getAttribute("aria-label");
      throw new Error(`a dialog would not close with Escape: ${name ?? "(unnamed)"}`);
    }
    await page.keyboard.press("Escape");
    await quiet();
  }
}

// A new page on the save at the usual size, with reduced motion, toasts hidden, Game Day at its
// instant speed and the dialogs a phase opens by itself closed; `route`, if given, sees every
// command on its way.
export async function quietPage(shared, route = null) {
  const page = await shared.browser.newPage({
    viewport: { width: windowSizes[0][0], height: windowSizes[0][1] },
    reducedMotion: "reduce",
  });
  if (route) await page.route("**/invoke", route);
  await openSave(shared, page);
  await page.addStyleTag({ content: ".toast-host { display: none !important; }" });
  await page.evaluate(() => localStorage.setItem("gameday.speed", "instant"));
  await dismissDialogs(page);
  return page;
}

// A route that passes each reply of a command named in `changes` through its function on its way
// to the page (the function changes the value in place and may return a new one).
export const changedReplies = (changes) => async (route) => {
  const { cmd } = route.request().postDataJSON();
  if (!changes[cmd]) return route.continue();
  const response = await route.fetch();
  const reply = await response.json();
  if (reply.ok) reply.value = changes[cmd](reply.value) ?? reply.value;
  return route.fulfill({ response, json: reply });
};

// The review's first job offer made by `program` (in `conference` where it names none); the rest
// of the review is the server's.
export const offerFrom = (program, conference) =>
  changedReplies({
    evaluation: (view) => {
      const offer = {
        program_id: program.id,
        school: program.school,
        nickname: program.nickname,
        conference: program.conference ?? conference,
        prestige: 71,
        team_ovr: 68,
        w: 38,
        l: 21,
        finish: "none",
        opened: "fired",
        status: "open",
      };
      view.offers = [offer, ...view.offers.slice(1)];
    },
  });

// Opens the next game from the phase's buttons and plays ball: resolves once its first batter is up.
export async function startNextGame(page) {
  await page.locator(".phase-buttons").getByRole("button", { name: "Play Next Game" }).click(wait);
  await page.locator(".view-game h1", { hasText: " at " }).waitFor(wait);
  const playBall = page.getByRole("button", { name: "Play Ball" });
  if (await playBall.count()) await playBall.click(wait);
  await page
    .locator(".page-header-actions")
    .getByRole("button", { name: "Next Batter", exact: true })
    .waitFor(wait);
}
