import { afterEach, describe, expect, it } from "vitest";
import { setNaming } from "../../naming/naming";
import { bracket, postseasonGame } from "./bracketFixtures";
import {
  abbrevOf,
  bracketTitle,
  conferenceChampion,
  conferenceGroups,
  currentTab,
  gameLabel,
  hasGameAhead,
  isAlive,
  offeredTabs,
  ownGroup,
  pickerOrder,
  rowSummary,
  runBrackets,
  runStatus,
  stepState,
  tabLabel,
  teamsLeft,
} from "./bracketMath";
import type { BracketFormat } from "./postseason.data";
import { isolated } from "../../format/textDirection";

afterEach(() => setNaming(null));

describe("game labels and elimination", () => {
  it("labels double-elimination slots, series games and the single final", () => {
    const de = [1, 2, 3, 4, 5, 6, 7, 8].map((s) => gameLabel("double_elim", s));
    expect(de).toEqual(["G1", "G2", "Elim", "Winners", "Elim", "Final", "If Nec.", "G8"]);
    expect(gameLabel("series", 3)).toBe("G3");
    expect(gameLabel("single", 1)).toBe("Final");
  });

  it.each([
    ["double_elim", 1, true],
    ["double_elim", 2, false],
    ["series", 1, true],
    ["series", 2, false],
    ["single", 0, true],
    ["single", 1, false],
  ] as [BracketFormat, number, boolean][])("%s with %i losses: alive %s", (format, l, alive) => {
    expect(isAlive(bracket("conference", 10, { format }), l)).toBe(alive);
  });
});

describe("conference groups", () => {
  it.each([
    ["LIB Tournament", "LIB"],
    ["BIG Championship", "BIG"],
    ["BIG Pod 2", "BIG"],
    ["Pod Tournament", "Pod"],
  ])("%s stands for %s", (name, abbrev) => {
    expect(abbrevOf(name)).toBe(abbrev);
  });

  it("groups by number ÷ 10 in the order met, each sorted by the last digit", () => {
    const list = [
      bracket("conference", 32, { name: "BIG Pod 2" }),
      bracket("regional", 1),
      bracket("conference", 10, { name: "LIB Tournament" }),
      bracket("conference", 30, { name: "BIG Championship" }),
      bracket("conference", 31, { name: "BIG Pod 1" }),
    ];
    const groups = conferenceGroups(list);
    expect(groups.map((g) => [g.conferenceId, g.abbrev])).toEqual([
      [3, "BIG"],
      [1, "LIB"],
    ]);
    expect(groups[0].brackets.map((b) => b.number)).toEqual([30, 31, 32]);
  });

  it.each([
    [
      "the deciding bracket ending in 0",
      [
        [30, 5],
        [31, 6],
        [32, 7],
      ],
      5,
    ],
    ["the only bracket", [[11, 4]], 4],
    [
      "no deciding bracket among pods",
      [
        [31, 6],
        [32, 7],
      ],
      null,
    ],
    [
      "undecided",
      [
        [30, null],
        [31, 6],
      ],
      null,
    ],
  ] as [string, [number, number | null][], number | null][])("champion: %s", (_, list, champ) => {
    const group = { brackets: list.map(([n, c]) => bracket("conference", n, { champion_id: c })) };
    expect(conferenceChampion(group)).toBe(champ);
  });

  it("counts distinct teams alive across pods and the championship", () => {
    const group = {
      brackets: [
        bracket("conference", 31, {
          records: [
            [1, 2, 0],
            [2, 1, 1],
            [3, 0, 2],
            [4, 0, 2],
          ],
        }),
        bracket("conference", 32, {
          records: [
            [5, 1, 0],
            [6, 1, 1],
            [7, 0, 1],
            [8, 0, 2],
          ],
        }),
        bracket("conference", 30, { format: "single", records: [[1, 0, 0]] }),
      ],
    };
    expect(teamsLeft(group)).toBe(5);
  });

  it("puts the player's conference first, by name or else by membership", () => {
    const list = [
      bracket("conference", 20, { name: "ZED Tournament", records: [[9, 0, 0]] }),
      bracket("conference", 10, { name: "LIB Tournament" }),
      bracket("conference", 30, { name: "ACE Tournament" }),
    ];
    const groups = conferenceGroups(list);
    const byName = ownGroup(groups, "LIB", 9);
    expect(pickerOrder(groups, byName).map((g) => g.abbrev)).toEqual(["LIB", "ACE", "ZED"]);
    const byMember = ownGroup(groups, "XYZ", 9);
    expect(pickerOrder(groups, byMember).map((g) => g.abbrev)).toEqual(["ZED", "ACE", "LIB"]);
    expect(pickerOrder(groups, ownGroup(groups, "XYZ", 1)).map((g) => g.abbrev)).toEqual([
      "ACE",
      "LIB",
      "ZED",
    ]);
  });

  it("orders tiers by number", () => {
    const groups = conferenceGroups(
      [2, 10, 1, 20, 11].map((t) => bracket("conference", t * 10, { name: `T${t} Tournament` })),
    );
    const own = ownGroup(groups, "T11", 9);
    expect(pickerOrder(groups, own).map((g) => g.abbrev)).toEqual([
      "T11",
      "T1",
      "T2",
      "T10",
      "T20",
    ]);
  });
});

describe("stage tabs", () => {
  it.each([
    [["conference"], ["conference"], "conference"],
    [["conference", "regional"], ["field", "conference", "regional"], "regional"],
    [["conference", "regional", "super"], ["field", "conference", "regional", "super"], "super"],
    [["super", "cws"], ["field", "super", "cws"], "cws"],
    [["regional", "final"], ["field", "regional", "cws"], "cws"],
    [[], [], "conference"],
  ])("with %j offers %j and opens on %s", (stages, tabs, tab) => {
    const list = stages.map((s, i) => bracket(s as never, i + 1));
    expect(offeredTabs(list)).toEqual(tabs);
    expect(currentTab(null, list)).toBe(tab);
    expect(currentTab("field", list)).toBe("field");
  });

  it("names the field by its size and the CWS tab through the naming", () => {
    setNaming({ series_short: "Classic" });
    expect(tabLabel("field", 32)).toBe("Field of 32");
    expect(tabLabel("cws", 32)).toBe("Classic");
  });
});

describe("the player's run", () => {
  const me = 4;
  const regional = bracket("regional", 3, { name: "Austin Regional", records: [[me, 1, 2]] });
  const conf = bracket("conference", 20, { name: "LIB Tournament", records: [[me, 3, 0]] });

  it("orders his brackets by stage, then by id", () => {
    const cws = bracket("cws", 1, { records: [[me, 0, 0]] });
    const other = bracket("regional", 1, { records: [[9, 0, 0]] });
    expect(runBrackets([cws, regional, other, conf], me)).toEqual([conf, regional, cws]);
  });

  it.each([
    ["his program won", { champion_id: me }, "Won"],
    ["another program won", { champion_id: 9 }, "Out"],
    ["losses at the limit", { records: [[me, 1, 2]] }, "Out"],
    ["still playing", { records: [[me, 1, 1]] }, "Live"],
  ] as const)("a step reads %s", (_, change, word) => {
    const b = bracket("regional", 1, { records: [[me, 2, 0]], ...change } as never);
    expect(stepState(b, me)).toBe(word);
  });

  it.each([
    ["champion", "champion", [regional], [], { kind: "champion" }],
    [
      "out after a regional",
      "out",
      [conf, regional],
      [],
      { kind: "eliminated", bracket: "Austin Regional" },
    ],
    ["out in the conference tournament", "out", [conf], [], { kind: "missed" }],
    ["out without any bracket of his own", "out", [], [], { kind: "missed" }],
    [
      "a next game",
      "alive",
      [conf, regional],
      [postseasonGame()],
      { kind: "next", game: postseasonGame() },
    ],
    [
      "won his conference tournament",
      "alive",
      [{ ...conf, champion_id: me }],
      [],
      { kind: "won", bracket: "LIB Tournament" },
    ],
    ["a national bracket exists", "alive", [conf, bracket("regional", 1)], [], { kind: "tbd" }],
    ["waiting for the opponent in a live bracket", "alive", [conf], [], { kind: "tbd" }],
    [
      "his bracket decided and nothing national yet",
      "alive",
      [{ ...conf, champion_id: 9 }],
      [],
      { kind: "awaiting" },
    ],
  ] as const)("status when %s", (_, standing, list, schedule, status) => {
    expect(runStatus(standing, list as never, schedule as never, me)).toEqual(status);
  });

  it.each([
    ["no bracket of his before the field", [], false],
    ["his conference bracket lost", [bracket("conference", 21, { records: [[me, 1, 2]] })], false],
    [
      "his pod lost to another",
      [bracket("conference", 21, { records: [[me, 2, 1]], champion_id: 9 })],
      false,
    ],
    ["still live in his pod", [bracket("conference", 21, { records: [[me, 1, 1]] })], true],
    [
      "his pod won, the conference final still to come",
      [
        bracket("conference", 21, { records: [[me, 3, 0]], champion_id: me }),
        bracket("conference", 22, { records: [[9, 3, 0]] }),
      ],
      true,
    ],
    ["his conference title won, the field not drawn", [{ ...conf, champion_id: me }], false],
    ["the field drawn", [conf, bracket("regional", 1, { records: [[me, 0, 0]] })], true],
  ] as const)("a game ahead when %s: %s", (_, list, ahead) => {
    expect(hasGameAhead(list as never, me)).toBe(ahead);
  });

  it("takes the first unplayed game off the regular season as the next one", () => {
    const games = [
      postseasonGame({ id: 1, stage: "regular" }),
      postseasonGame({ id: 2, stage: "conference", runs_for: 3, runs_against: 2 }),
      postseasonGame({ id: 3, stage: "conference" }),
    ];
    expect(runStatus("alive", [conf], games, me)).toEqual({ kind: "next", game: games[2] });
  });
});

describe("collapsible row summaries", () => {
  it("sums up a decided series, a decided bracket, one under way and one unplayed", () => {
    const series = bracket("super", 1, {
      champion_id: 2,
      records: [
        [1, 1, 2],
        [2, 2, 1],
      ],
    });
    expect(rowSummary(series)).toMatchObject({
      kind: "series",
      champion: "S2",
      other: "S1",
      score: "2-1",
    });
    const decided = bracket("regional", 1, {
      champion_id: 1,
      records: [
        [1, 3, 0],
        [2, 1, 2],
      ],
    });
    expect(rowSummary(decided)).toMatchObject({ kind: "decided", champion: "S1", record: "3-0" });
    const played = { home_runs: 5, away_runs: 2, id: 1, slot: 1, day: 1, home_id: 1, away_id: 2 };
    const live = bracket("regional", 2, {
      records: [
        [1, 1, 0],
        [2, 0, 2],
        [3, 1, 1],
      ],
      games: [played],
    });
    expect(rowSummary(live)).toEqual({
      kind: "alive",
      parts: [
        { name: "S1", after: "1-0" },
        { name: "S3", after: "1-1" },
      ],
    });
    const fresh = bracket("regional", 3, {
      records: [
        [1, 0, 0],
        [2, 0, 0],
      ],
    });
    expect(rowSummary(fresh)).toEqual({
      kind: "unplayed",
      parts: [{ name: "S1" }, { name: "S2" }],
    });
  });
});

describe("a bracket's title", () => {
  const hosted = (stage: "regional" | "super" | "cws", name: string, school: string) => ({
    ...bracket(stage, 1, {
      name,
      records: [
        [4, 0, 0],
        [5, 0, 0],
      ],
    }),
    teams: [
      { seed: 1, program_id: 4, school, w: 0, l: 0 },
      { seed: 2, program_id: 5, school: "Lake State", w: 0, l: 0 },
    ],
  });
  it.each([
    [
      "a regional",
      hosted("regional", "אוניברסיטת הצפון Regional", "אוניברסיטת הצפון"),
      `${isolated("אוניברסיטת הצפון")} Regional`,
    ],
    [
      "a super",
      hosted("super", "Tel Aviv 2 אוניברסיטת Super Regional", "Tel Aviv 2 אוניברסיטת"),
      `${isolated("Tel Aviv 2 אוניברסיטת")} Super Regional`,
    ],
    ["a name not led by its host", hosted("regional", "Austin Regional", "S4"), "Austin Regional"],
    ["a bracket of the final site", hosted("cws", "Bracket 1", "Bracket"), "Bracket 1"],
  ])("%s sets its host's school apart", (_, b, title) => {
    expect(bracketTitle(b)).toBe(title);
  });

  it("carries the school set apart into the run's status", () => {
    const lost = hosted("regional", "جامعة نيو Regional", "جامعة نيو");
    lost.teams[0].program_id = 1;
    lost.teams[0].l = 2;
    expect(runStatus("out", [lost], [], 1)).toEqual({
      kind: "eliminated",
      bracket: `${isolated("جامعة نيو")} Regional`,
    });
  });
});
