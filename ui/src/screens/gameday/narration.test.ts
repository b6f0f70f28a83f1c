import { describe, expect, it } from "vitest";
import type { PlayEntry, Substitution } from "../../api/replies/gameday";
import { describePlay, describeSubstitution, halfLabel } from "./narration";
import { play } from "./testView";

const names: Record<number, string> = { 1: "Able", 2: "Baker", 3: "Cole", 4: "Dunn", 5: "Egan" };
const name = (id: number) => names[id] ?? "—";
const mv = (player: number, from: number, to: number) => ({ player, from, to });

describe("describePlay", () => {
  const cases: [string, Partial<PlayEntry>, string][] = [
    [
      "fielder's choice forcing the runner from third at home",
      { event: "fielders_choice", batter: 1, zone: "SS", moves: [mv(2, 3, 0), mv(1, 0, 1)] },
      "Able reaches on a fielder's choice, Baker out at home",
    ],
    [
      "grand slam",
      {
        event: "home_run",
        batter: 1,
        runs: 4,
        moves: [mv(2, 1, 4), mv(3, 2, 4), mv(4, 3, 4), mv(1, 0, 4)],
      },
      "Able hits a grand slam, Baker, Cole and Dunn score",
    ],
    [
      "solo home run",
      { event: "home_run", batter: 1, runs: 1, moves: [mv(1, 0, 4)] },
      "Able homers",
    ],
    [
      "single, runner from first thrown out at third",
      { event: "single", batter: 1, zone: "RF", moves: [mv(2, 1, 0), mv(1, 0, 1)] },
      "Able singles to right, Baker thrown out at third",
    ],
    [
      "double, runner from first thrown out at home",
      { event: "double", batter: 1, zone: "LF", moves: [mv(2, 1, 0), mv(1, 0, 2)] },
      "Able doubles to left, Baker thrown out at home",
    ],
    [
      "sacrifice fly",
      { event: "sac_fly", batter: 1, zone: "CF", runs: 1, moves: [mv(1, 0, 0), mv(2, 3, 4)] },
      "Able hits a sacrifice fly to center, Baker scores",
    ],
    ["runs without moves", { event: "walk", batter: 1, runs: 2 }, "Able walks, 2 runs score"],
    [
      "one run without moves",
      { event: "single", batter: 1, runs: 1 },
      "Able singles, a run scores",
    ],
    [
      "error at short",
      { event: "reached_on_error", batter: 1, zone: "SS", moves: [mv(1, 0, 1)] },
      "Able reaches on an error by the shortstop",
    ],
    [
      "error without a zone",
      { event: "reached_on_error", batter: 1 },
      "Able reaches on an error by the defense",
    ],
    // The catcher's zone has no zone word: nothing dangles after the verb.
    [
      "ground out to the catcher",
      { event: "ground_out", batter: 1, zone: "C" },
      "Able grounds out",
    ],
    ["pop out to the catcher", { event: "fly_out", batter: 1, zone: "C" }, "Able flies out"],
    ["unknown batter", { event: "strikeout", batter: 99 }, "— strikes out"],
    [
      "runner advances on a single",
      { event: "single", batter: 1, zone: "CF", moves: [mv(2, 1, 3), mv(1, 0, 1)] },
      "Able singles to center, Baker to third",
    ],
    [
      "steal of second",
      { event: "stolen_base", batter: 2, moves: [mv(2, 1, 2)] },
      "Baker steals second",
    ],
    [
      "steal of home",
      { event: "stolen_base", batter: 2, runs: 1, moves: [mv(2, 3, 4)] },
      "Baker steals home, Baker scores",
    ],
    [
      "caught stealing from first",
      { event: "caught_stealing", batter: 2, moves: [mv(2, 1, 0)] },
      "Baker caught stealing second",
    ],
    [
      "caught stealing from third",
      { event: "caught_stealing", batter: 2, moves: [mv(2, 3, 0)] },
      "Baker caught stealing home",
    ],
    [
      "wild pitch",
      { event: "wild_pitch", batter: 1, moves: [mv(2, 2, 3)] },
      "Wild pitch, Baker to third",
    ],
    [
      "double play",
      { event: "double_play", batter: 1, zone: "SS", moves: [mv(2, 1, 0), mv(1, 0, 0)] },
      "Able grounds into a double play",
    ],
    [
      "two scorers on a triple",
      {
        event: "triple",
        batter: 1,
        zone: "RF",
        runs: 2,
        moves: [mv(2, 1, 4), mv(3, 2, 4), mv(1, 0, 3)],
      },
      "Able triples to right, Baker and Cole score",
    ],
  ];
  it.each(cases)("%s", (_, change, text) => {
    expect(describePlay(play(change), name)).toBe(text);
  });

  it('never ends a line in a bare "to" for any zone', () => {
    for (const zone of ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "P", null])
      for (const event of [
        "single",
        "double",
        "triple",
        "ground_out",
        "fly_out",
        "sac_fly",
        "line_out",
      ] as const)
        expect(describePlay(play({ event, zone, batter: 1 }), name)).not.toMatch(/ to$/);
  });
});

describe("describeSubstitution", () => {
  const sub = (kind: Substitution["kind"], position: string | null): Substitution => ({
    at: 0,
    inning: 1,
    top: true,
    team: 0,
    kind,
    player_in: 1,
    player_out: 2,
    position,
  });
  it.each([
    ["pitcher", null, "Able pitching for Baker"],
    ["pinch_hitter", "DH", "Able pinch hits for Baker"],
    ["pinch_runner", "1B", "Able pinch runs for Baker"],
    ["defense", "SS", "Able in at SS for Baker"],
    ["switch", "2B", "Able to 2B, Baker trades with him"],
  ] as const)("%s", (kind, position, text) => {
    expect(describeSubstitution(sub(kind, position), name)).toBe(text);
  });
});

describe("halfLabel", () => {
  it.each([
    [true, 1, "Top 1st"],
    [false, 11, "Bottom 11th"],
    [true, 12, "Top 12th"],
    [false, 13, "Bottom 13th"],
    [true, 21, "Top 21st"],
    [false, 22, "Bottom 22nd"],
  ])("%s %i", (top, inning, text) => {
    expect(halfLabel(top, inning)).toBe(text);
  });
});
