import { describe, expect, it } from "vitest";
import type { Books, BooksLines, Facility } from "./Finances.data";
import {
  affordableCount,
  budgetDirty,
  chartTicks,
  conditionTag,
  effectText,
  moneyLeft,
  nextLevelText,
  nowNotes,
  programsHeading,
  shouldAutoSave,
  shownCostLines,
  tickMoney,
} from "./financesMath";

const lines = (over: Partial<BooksLines> = {}): BooksLines => ({
  year: 2029,
  conference: 0,
  tickets: 0,
  postseason: 0,
  boosters: 0,
  donors: 0,
  camps: 0,
  university: 0,
  salaries: 0,
  scholarships: 0,
  upkeep: 0,
  travel: 0,
  operations: 0,
  exit_fee: 0,
  development: 0,
  recruiting: 0,
  projects: 0,
  home_games: 0,
  demand: 0,
  fans: 0,
  ticket_price: 0,
  ...over,
});

const books = (over: Partial<Books> = {}): Books => ({
  reserves: 100_000,
  current: lines({ development: 400_000, recruiting: 200_000 }),
  previous: null,
  history: [],
  grant: null,
  development_input: 62,
  bonus_pitches: 2,
  bonus_scouts: 1,
  facilities: [],
  boosters: [],
  departed: [],
  staff: [],
  staff_development: 50,
  ...over,
});

const facility = (over: Partial<Facility> = {}): Facility => ({
  kind: "stadium",
  label: "Stadium",
  level: 2,
  opened_year: 2020,
  condition: "good",
  effective: 2,
  capacity: 4_000,
  upkeep: 111_000,
  effect: { growth: null, appeal: null, ticket: null },
  earned: null,
  payback: null,
  building: null,
  renovating: false,
  decay_year: null,
  next: null,
  renovation: null,
  ...over,
});

const next = (
  over: Partial<NonNullable<Facility["next"]>> = {},
): NonNullable<Facility["next"]> => ({
  level: 3,
  cost: 5_000_000,
  ready_year: 2031,
  upkeep: 200_000,
  capacity: 6_000,
  effect: { growth: null, appeal: null, ticket: null },
  new_fans: null,
  gain: null,
  payback_seasons: null,
  ...over,
});

describe("chart ticks", () => {
  it.each([
    [3_400_000, [0, 1_000_000, 2_000_000, 3_000_000, 4_000_000]],
    [400_000, [0, 100_000, 200_000, 300_000, 400_000]],
    [400_001, [0, 250_000, 500_000]],
    [1_000_000, [0, 250_000, 500_000, 750_000, 1_000_000]],
    [0, [0]],
    [
      900_000_000,
      [
        0, 100_000_000, 200_000_000, 300_000_000, 400_000_000, 500_000_000, 600_000_000,
        700_000_000, 800_000_000, 900_000_000,
      ],
    ],
  ])("%d", (max, ticks) => expect(chartTicks(max)).toEqual(ticks));

  it.each([
    [0, "$0"],
    [250_000, "$250K"],
    [1_000_000, "$1M"],
    [2_500_000, "$2.5M"],
    [-1_000_000, "\u2212$1M"],
    [-250_000, "\u2212$250K"],
  ])("labels %d as %s", (v, text) => expect(tickMoney(v)).toBe(text));
});

describe("facility texts", () => {
  it.each([
    ["indoor", { growth: 0.92, appeal: null, ticket: null }, "Hitters \u22128% growth"],
    ["dev_center", { growth: 1.0, appeal: null, ticket: null }, "Pitchers standard growth"],
    ["dev_center", { growth: 1.24, appeal: null, ticket: null }, "Pitchers +24% growth"],
    ["clubhouse", { growth: null, appeal: 9, ticket: null }, "+9 with every recruit"],
    ["field", { growth: null, appeal: null, ticket: 2.5 }, "+$2.50 a ticket"],
    ["stadium", { growth: null, appeal: null, ticket: null }, ""],
  ] as const)("%s %o", (kind, effect, text) => expect(effectText(kind, effect)).toBe(text));

  it.each([
    ["no gate figures", facility({ next: next() }), ""],
    [
      "no seats sell",
      facility({ next: next({ new_fans: 0 }) }),
      "No new seats would sell at today's crowds",
    ],
    [
      "fans but no payback",
      facility({ next: next({ new_fans: 1_200 }) }),
      "Sells 1,200 more a game",
    ],
    [
      "one season",
      facility({ next: next({ new_fans: 800, payback_seasons: 1 }) }),
      "Sells 800 more a game · pays back in 1 season",
    ],
    [
      "seasons",
      facility({ next: next({ new_fans: 800, payback_seasons: 4 }) }),
      "Sells 800 more a game · pays back in 4 seasons",
    ],
    ["top level", facility({ level: 5, next: null }), ""],
    [
      "field",
      facility({
        kind: "field",
        next: next({ effect: { growth: null, appeal: null, ticket: 3.75 }, payback_seasons: 2 }),
      }),
      "+$3.75 a ticket · pays back in 2 seasons",
    ],
    [
      "clubhouse",
      facility({
        kind: "clubhouse",
        next: next({ effect: { growth: null, appeal: 12, ticket: null }, payback_seasons: 2 }),
      }),
      "+12 with every recruit",
    ],
  ])("next level: %s", (_, f, text) => expect(nextLevelText(f)).toBe(text));

  it("tags only built facilities out of good condition", () => {
    expect(conditionTag(facility({ condition: "good" }))).toBeNull();
    expect(conditionTag(facility({ level: 0, condition: "new" }))).toBeNull();
    expect(conditionTag(facility({ condition: "new" }))?.title).toBe("Draws 10% bigger crowds");
    expect(conditionTag(facility({ kind: "indoor", condition: "worn", effective: 1 }))).toEqual({
      label: "Worn",
      title: "Plays at level 1",
    });
  });

  it("joins the stadium's crowd, earnings, payback and decay", () => {
    const stadium = facility({
      earned: 162_500,
      payback: { cost: 1_000_000, returned: -5_000, paid_year: null },
      decay_year: 2033,
    });
    expect(nowNotes(stadium, { demand: 4_800, fans: 4_000 }).map((n) => n.text)).toEqual([
      "4,000 a game",
      "800 turned away",
      "$163K last season",
      "$0 of $1.00M back",
      "Level 1 in 2033",
    ]);
    const paid = facility({ payback: { cost: 1, returned: 5, paid_year: 2030 } });
    expect(nowNotes(paid, null).map((n) => n.text)).toEqual(["Paid back 2030"]);
  });
});

describe("allocation", () => {
  const saved = { development: 400_000, recruiting: 200_000 };

  it("saves only a change the reserves cover", () => {
    const b = books();
    expect(budgetDirty(true, b, saved)).toBe(false);
    expect(shouldAutoSave(true, b, saved)).toBe(false);
    const more = { development: 450_000, recruiting: 200_000 };
    expect(moneyLeft(b, more)).toBe(50_000);
    expect(shouldAutoSave(true, b, more)).toBe(true);
    expect(shouldAutoSave(false, b, more)).toBe(false);
    expect(budgetDirty(false, b, more)).toBe(false);
    const exact = { development: 500_000, recruiting: 200_000 };
    expect(shouldAutoSave(true, b, exact)).toBe(true);
    const past = { development: 525_000, recruiting: 200_000 };
    expect(moneyLeft(b, past)).toBe(-25_000);
    expect(budgetDirty(true, b, past)).toBe(true);
    expect(shouldAutoSave(true, b, past)).toBe(false);
    expect(programsHeading(moneyLeft(b, past), past)).toEqual({ short: true, text: "Short $25K" });
    expect(programsHeading(0, exact)).toEqual({ short: false, text: "$700K" });
  });

  it("has nothing to save without books", () => {
    const b = books({ current: null, reserves: 80_000 });
    const moved = { development: 25_000, recruiting: 0 };
    expect(budgetDirty(true, b, moved)).toBe(false);
    expect(shouldAutoSave(true, b, moved)).toBe(false);
    expect(moneyLeft(b, moved)).toBe(80_000);
  });
});

describe("books", () => {
  it.each([
    ["neither year", 0, 0, false],
    ["this year", 200_000, 0, true],
    ["last year", 0, 150_000, true],
  ])("the exit fee row in %s", (_, now, before, shown) => {
    const keys = shownCostLines(lines({ exit_fee: now }), lines({ exit_fee: before })).map(
      (l) => l.key,
    );
    expect(keys.includes("exit_fee")).toBe(shown);
    expect(keys.length).toBe(shown ? 6 : 5);
  });

  it("counts the affordable next levels", () => {
    const list = [
      facility({ next: next({ cost: 100_000 }) }),
      facility({ next: next({ cost: 100_001 }) }),
      facility({ next: next({ cost: 50_000 }), building: [3, 2031] }),
      facility({ next: null }),
    ];
    expect(affordableCount(list, 100_000)).toBe(1);
    expect(affordableCount(list, 0)).toBe(0);
  });
});
