import { describe, expect, it } from "vitest";
import type { SaveState, ScheduleGame } from "./GameShell.data";
import { testState } from "./testState";
import { phaseActions, resultsToast, simToMenu, type ActionInputs } from "./phaseActions";
import {
  backPlace,
  eyebrow,
  homeWeek,
  navItemName,
  navItems,
  openProgramPlace,
  openConferencePlace,
  conferenceAbbrev,
  parseSeenTasks,
  prestigeRank,
  shownView,
  type NavInputs,
  type Place,
} from "./shellMath";

const state = testState;

function game(id: number, week: number, change: Partial<ScheduleGame> = {}): ScheduleGame {
  return {
    id,
    day: week * 7,
    week,
    weekday: "Fri",
    stage: "regular",
    home: true,
    opponent_id: id,
    opponent: `Team ${id}`,
    managed: false,
    rival: false,
    conference: false,
    runs_for: null,
    runs_against: null,
    ...change,
  };
}

const navInputs: NavInputs = {
  view: "home",
  seenTasks: [],
  picksLeft: 0,
  lineupSet: false,
  coachPoints: 0,
};

const actionInputs: ActionInputs = {
  view: "home",
  picksLeft: 0,
  lineupSet: true,
  seenTasks: [],
  budgetDirty: false,
  coachPoints: 0,
  schedule: [],
  recruitingUnused: { pitches: 0, scouts: 0 },
};

describe("the shell's heading and weeks", () => {
  it.each([
    [{}, null, "2026 · Regular Season"],
    [{}, { w: 0, l: 0, conf_w: 0, conf_l: 0 }, "2026 · Regular Season"],
    [{}, { w: 5, l: 3, conf_w: 2, conf_l: 1 }, "2026 · Regular Season · 5-3 (2-1)"],
    [{ phase: "recruiting", recruiting_week: 3 }, null, "2026 · Recruiting · Week 3"],
    [
      { phase: "recruiting", recruiting_week: 5, signing_wave: 1 },
      null,
      "2026 · Recruiting · Wave 2",
    ],
  ] as const)("%j with %j reads %s", (change, row, text) => {
    expect(eyebrow(state(change as Partial<SaveState>), row)).toBe(text);
  });

  it.each([
    [{ week: null, phase: "preseason" }, 1],
    [{ week: null, phase: "postseason" }, 14],
    [{ week: 1 }, 1],
    [{ week: 6 }, 5],
    [{ week: 20 }, 14],
  ] as const)("home week of %j is %i", (change, week) => {
    expect(homeWeek(state(change as Partial<SaveState>))).toBe(week);
  });

  it("ranks prestige among all programs", () => {
    expect(prestigeRank(70, [{ prestige: 80 }, { prestige: 70 }, { prestige: 90 }])).toEqual({
      rank: 3,
      of: 3,
    });
  });
});

describe("views and navigation", () => {
  it.each([
    ["phase", "regular_season", 0, "home"],
    ["phase", "preseason", 0, "phase"],
    ["cuts", "recruiting", 0, "home"],
    ["training", "regular_season", 0, "home"],
    ["lineup", "preseason", 0, "lineup"],
    ["class-rankings", "recruiting", 0, "home"],
    ["awards", "development", 0, "home"],
    ["promotion", "postseason_wrap", 0, "home"],
    ["promotion", "postseason_wrap", 2, "promotion"],
  ] as const)("%s in %s (promotion %i) shows %s", (view, phase, promotion, shown) => {
    expect(shownView(view, state({ phase, promotion }))).toBe(shown);
  });

  it("lists the preseason tasks with their done marks and badge", () => {
    const items = navItems(state({ phase: "preseason" }), {
      ...navInputs,
      seenTasks: ["positions"],
      picksLeft: 2,
    });
    expect(items.slice(0, 6).map((i) => [i.key, i.done, i.badge])).toEqual([
      ["phase", false, undefined],
      ["positions", true, undefined],
      ["training", false, 2],
      ["lineup", false, undefined],
      ["schedule", false, undefined],
      ["home", false, undefined],
    ]);
    expect(items.filter((i) => i.key === "lineup")).toHaveLength(1);
    expect(navItemName(items[2])).toBe("Training, 2 needing attention");
    expect(navItemName(items[1])).toBe("Positions, done");
  });

  it("offers the season review tasks and hides promotion without it", () => {
    const keys = (promotion: number) =>
      navItems(state({ phase: "postseason_wrap", promotion }), navInputs)
        .filter((i) => i.task)
        .map((i) => i.key);
    expect(keys(0)).toEqual(["phase", "national", "conference-summary", "awards", "evaluation"]);
    expect(keys(1)).toContain("promotion");
  });

  it("shows Postseason under League only after the postseason", () => {
    const league = (phase: SaveState["phase"]) =>
      navItems(state({ phase }), navInputs)
        .filter((i) => i.group === "League")
        .map((i) => i.key);
    expect(league("regular_season")).not.toContain("postseason");
    expect(league("recruiting")).toContain("postseason");
    expect(league("development")).toContain("class-rankings");
  });

  it("reads stored seen tasks leniently", () => {
    expect(parseSeenTasks('["training","bogus",3]')).toEqual(["training"]);
    expect(parseSeenTasks("{}")).toEqual([]);
    expect(parseSeenTasks("not json")).toEqual([]);
    expect(parseSeenTasks(null)).toEqual([]);
  });
});

describe("the sim-to menu", () => {
  it("offers conference play, each week with its weekend opponent, and the season's end", () => {
    const schedule = [
      game(1, 2, { weekday: "Tue", home: false }),
      game(2, 3, { weekday: "Sat", home: false, opponent: "Hill" }),
      game(3, 4, { conference: true, opponent: "Lake" }),
      game(4, 5, { stage: "conference", conference: true }),
    ];
    const menu = simToMenu(1, schedule);
    expect(menu.map((o) => [o.label, o.sub])).toEqual([
      ["Sim to Conference Play", "Week 4"],
      ["Sim to Week 2", "Bye"],
      ["Sim to Week 3", "at Hill"],
      ["Sim to Week 4", "vs Lake"],
      ["Sim to End of Season", undefined],
    ]);
    expect(menu[0].run).toEqual({ command: "sim", scope: { to_week: 4 } });
    expect(menu[4].run).toEqual({ command: "sim", scope: "phase" });
  });

  it("drops conference play once it is next week, and holds only the end without a schedule", () => {
    expect(simToMenu(3, [game(3, 4, { conference: true })]).map((o) => o.label)).toEqual([
      "Sim to Week 4",
      "Sim to End of Season",
    ]);
    expect(simToMenu(1, []).map((o) => o.label)).toEqual(["Sim to End of Season"]);
  });
});

describe("phase actions", () => {
  const labels = (s: SaveState, inputs: Partial<ActionInputs> = {}) =>
    phaseActions(s, { ...actionInputs, ...inputs }).map((a) => a.label);

  it("lets a pending game day override everything", () => {
    expect(labels(state({ game_day: { game_id: 3, started: false } }))).toEqual(["Game Day"]);
    expect(labels(state({ game_day: { game_id: 3, started: true } }))).toEqual(["Resume Game"]);
  });

  it("names the preseason blockers in the confirm step", () => {
    const confirm = (picksLeft: number, lineupSet: boolean, seenTasks: ActionInputs["seenTasks"]) =>
      phaseActions(state({ phase: "preseason", week: null }), {
        ...actionInputs,
        view: "phase",
        picksLeft,
        lineupSet,
        seenTasks,
      })[0].confirm;
    expect(confirm(1, false, [])).toBe("Start With 1 Pick Unused, Staff Lineup");
    expect(confirm(3, true, [])).toBe("Start With 3 Picks Unused");
    expect(confirm(0, false, ["lineup"])).toBeUndefined();
  });

  it("walks the preseason tasks with the next-task button", () => {
    const next = (view: ActionInputs["view"], extra: Partial<ActionInputs> = {}) =>
      phaseActions(state({ phase: "preseason" }), { ...actionInputs, view, ...extra }).map((a) => [
        a.label,
        a.primary ?? false,
      ]);
    expect(next("phase")).toEqual([
      ["Start Season", false],
      ["Positions", true],
    ]);
    expect(next("training")).toEqual([
      ["Start Season", false],
      ["Lineup & Staff", true],
    ]);
    expect(next("schedule")).toEqual([["Start Season", true]]);
    expect(next("home", { seenTasks: ["positions"], picksLeft: 1 })[1][0]).toBe("Training");
    expect(next("home", { seenTasks: ["positions", "schedule"] })[1][0]).toBe("Schedule");
  });

  it("sims the regular season by the week and ends it with Start Postseason", () => {
    const actions = phaseActions(state({ week: 3 }), actionInputs);
    expect(actions.map((a) => [a.label, a.primary ?? false, a.sim ?? false])).toEqual([
      ["Play Next Game", false, true],
      ["Sim Week 3", true, true],
    ]);
    expect(actions[0].run).toEqual({ command: "play_next_game" });
    expect(actions[1].menu?.at(-1)?.label).toBe("Sim to End of Season");
    expect(labels(state({ can_advance: true }))).toEqual(["Start Postseason"]);
  });

  it("splits the postseason by whether the program is alive", () => {
    const alive = phaseActions(state({ phase: "postseason", standing: "alive" }), actionInputs);
    expect(alive.map((a) => [a.label, a.primary ?? false, a.sim ?? false])).toEqual([
      ["Sim Day", false, true],
      ["Play Next Game", true, true],
    ]);
    expect(labels(state({ phase: "postseason", standing: "eliminated" }))).toEqual([
      "Sim this Round",
    ]);
  });

  it("offers an alive program with no game ahead what a program that is out sees", () => {
    const postseason = state({ phase: "postseason", standing: "alive" });
    expect(
      phaseActions(postseason, { ...actionInputs, gameAhead: false }).map((a) => [
        a.label,
        a.primary ?? false,
      ]),
    ).toEqual([["Sim this Round", true]]);
    expect(labels(postseason, { gameAhead: true })).toEqual(["Sim Day", "Play Next Game"]);
  });

  it("steps through the season review by view", () => {
    const review = (view: ActionInputs["view"], change: Partial<SaveState> = {}, points = 0) =>
      phaseActions(state({ phase: "postseason_wrap", ...change }), {
        ...actionInputs,
        view,
        coachPoints: points,
      })[0];
    expect(review("phase").label).toBe("National Review");
    expect(review("conference-summary", { promotion: 2 }).label).toBe("Promotion & Relegation");
    expect(review("promotion", { promotion: 2 }).label).toBe("Awards");
    expect(review("conference-summary").label).toBe("Awards");
    expect(review("evaluation")).toMatchObject({ label: "Take a Job to Continue", disabled: true });
    expect(review("home").label).toBe("Choose Your Next Job");
    expect(review("home", { can_advance: true }, 1).confirm).toBe("Continue With 1 Point Unplaced");
  });

  it("confirms unused recruiting actions, singular and plural", () => {
    const end = phaseActions(state({ phase: "recruiting", recruiting_week: 2 }), {
      ...actionInputs,
      recruitingUnused: { pitches: 1, scouts: 2 },
    })[0];
    expect(end.label).toBe("End Week 2");
    expect(end.confirm).toBe("End With 1 Pitch and 2 Scouts Unused");
    expect(labels(state({ phase: "recruiting", recruiting_week: 5 }))).toEqual(["Auto-Sign Rest"]);
  });

  it.each([
    ["program_investment", "Continue to Roster Turnover"],
    ["roster_attrition", "Continue to Cut Players"],
    ["class_rankings", "Continue to Development"],
    ["development", "Start 2027 Preseason"],
  ] as const)("%s offers %s", (phase, label) => {
    expect(labels(state({ phase }))).toEqual([label]);
  });
});

describe("the results toast", () => {
  const played = (id: number, f: number, a: number, change: Partial<ScheduleGame> = {}) =>
    game(id, 1, { runs_for: f, runs_against: a, ...change });

  it("reports one game with its score, a run of games as a record, none without new results", () => {
    const before = [played(1, 5, 2), game(2, 1), game(3, 2), game(4, 2)];
    const one = [played(1, 5, 2), played(2, 1, 4, { home: false, opponent: "Hill" }), game(3, 2)];
    expect(resultsToast(before, one)).toEqual({
      title: "L 1-4 at Hill",
      body: "1-1 overall",
      tone: "bad",
    });
    const week = [played(1, 5, 2), played(2, 6, 1), played(3, 2, 3), played(4, 9, 0)];
    expect(resultsToast(before, week)).toEqual({
      title: "Went 2-1",
      body: "3-1 overall",
      tone: "good",
    });
    const even = [played(1, 5, 2), played(2, 6, 1), played(3, 2, 3), game(4, 2)];
    expect(resultsToast(before, even)?.tone).toBeUndefined();
    expect(resultsToast(before, before)).toBeNull();
  });
});

describe("program pages and the back stack", () => {
  const at = (
    view: Place["view"],
    programTarget: number | null = null,
    conferenceTarget: string | null = null,
    conferenceTab: Place["conferenceTab"] = "overview",
  ): Place => ({ view, programTarget, conferenceTarget, conferenceTab });
  const mine = 1;

  it.each([
    // From another view the stack becomes that one place.
    [at("standings"), [at("home")], 5, at("program", 5), [at("standings")]],
    // From a program page the place is appended.
    [at("program", 5), [at("home")], 6, at("program", 6), [at("home"), at("program", 5)]],
    [at("program", 5), [], mine, at("my-program", mine), [at("program", 5)]],
  ])("from %j opening %i goes to %j", (here, stack, id, place, after) => {
    expect(openProgramPlace(here, stack, id, mine)).toEqual({ place, stack: after });
  });

  it("does nothing when the program is already shown", () => {
    expect(openProgramPlace(at("program", 5), [], 5, mine)).toBeNull();
    expect(openProgramPlace(at("my-program", mine), [], mine, mine)).toBeNull();
  });

  it("opens a conference on its overview, pushing the place it was opened from", () => {
    const onStandings = at("conference", null, "SEC", "standings");
    // From a program page the place is appended; the tab the page was on comes back with it.
    expect(openConferencePlace(at("program", 5), [at("home")], "ACC")).toEqual({
      place: at("conference", 5, "ACC"),
      stack: [at("home"), at("program", 5)],
    });
    expect(openConferencePlace(onStandings, [], "ACC")).toEqual({
      place: at("conference", null, "ACC"),
      stack: [onStandings],
    });
    expect(openConferencePlace(at("scoreboard"), [at("program", 5)], "ACC")?.stack).toEqual([
      at("scoreboard"),
    ]);
    expect(openConferencePlace(onStandings, [], "SEC")).toBeNull();
    expect(backPlace([at("home"), onStandings])).toEqual({
      place: onStandings,
      stack: [at("home")],
    });
  });

  it.each([
    ["SEC", "SEC"],
    [2, "ACC"],
    [9, null],
  ])("a conference link to %j opens %j", (target, abbrev) => {
    const known = [
      { id: 1, abbrev: "SEC" },
      { id: 2, abbrev: "ACC" },
    ];
    expect(conferenceAbbrev(target, known)).toBe(abbrev);
  });

  it("goes back to the last place, and Home from an empty stack", () => {
    expect(backPlace([at("home"), at("program", 5)])).toEqual({
      place: at("program", 5),
      stack: [at("home")],
    });
    expect(backPlace([])).toEqual({ place: at("home"), stack: [] });
  });
});
