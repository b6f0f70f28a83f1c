import { isolated } from "../../format/textDirection";
import { describe, expect, it } from "vitest";
import { setNaming } from "../../naming/naming";
import type { CoachEffects, CoachStop, EvaluationView, Mandate, Verdict } from "./career.data";
import {
  bestSeason,
  currentJob,
  carouselTenure,
  effectLine,
  firingLine,
  goalText,
  gradeChart,
  gradeScale,
  placeLabel,
  placement,
  signedOne,
  trackPosition,
  verdictSentence,
  winPct,
  type ChartSeason,
} from "./careerMath";
import { evaluationBand, mandateSub, moneyChange, recruitingTile } from "./evaluationMath";

type SentenceInput = Parameters<typeof verdictSentence>[0];
const review = (change: Partial<SentenceInput>): SentenceInput => ({
  moved_to: null,
  fired: false,
  seasons: 3,
  school: "Alder",
  verdict: "met",
  status: "stable",
  firing: true,
  ...change,
});

describe("verdict sentence", () => {
  it.each([
    [{ moved_to: "Birch", fired: true }, `Hired by ${isolated("Birch")}.`],
    [{ fired: true, seasons: 1, school: "X" }, `Fired after 1 season at ${isolated("X")}.`],
    [{ fired: true, seasons: 4 }, `Fired after 4 seasons at ${isolated("Alder")}.`],
    [{ verdict: "exceeded", status: "danger" }, "Beat the mandate. Next miss is a firing."],
    [
      { verdict: "failed", status: "danger", firing: false },
      "Well short of the mandate. Security at the bottom.",
    ],
    [{ verdict: "met", status: "hot_seat" }, "Met the mandate. On the hot seat."],
    [{ verdict: "fell_short", status: "secure" }, "Short of the mandate."],
    [{ verdict: "met", status: "stable" }, "Met the mandate."],
  ] as [Partial<SentenceInput>, string][])("%o", (change, text) => {
    expect(verdictSentence(review(change))).toBe(text);
  });
});

describe("firing line and goal texts", () => {
  it.each([
    [{ firing: false, grace: 2, seasons: 1 }, "Firing off"],
    [{ firing: true, grace: 1, seasons: 2 }, "Protected this season"],
    [{ firing: true, grace: 0, seasons: 3 }, "Season 3"],
  ])("%o", (m, text) => expect(firingLine(m)).toBe(text));

  it("names each goal long and short, the postseason ones through the naming", () => {
    expect(goalText({ kind: "rpi", rpi: 45 })).toBe("Finish in the RPI top 45");
    expect(goalText({ kind: "rpi", rpi: 45 }, true)).toBe("RPI top 45");
    expect(goalText({ kind: "super", rpi: 16 })).toBe("Reach a Super Regional");
    expect(goalText({ kind: "super", rpi: 16 }, true)).toBe("Super Regional");
    setNaming({ playoff: "Big Dance", series_trip: "the Finals" });
    try {
      expect(goalText({ kind: "tournament", rpi: 40 })).toBe("Make the Big Dance");
      expect(goalText({ kind: "tournament", rpi: 40 }, true)).toBe("Big Dance");
      expect(goalText({ kind: "omaha", rpi: 8 })).toBe("Reach the Finals");
      expect(goalText({ kind: "omaha", rpi: 8 }, true)).toBe("the Finals");
    } finally {
      setNaming(null);
    }
  });
});

describe("signed numbers and percentages", () => {
  it.each([
    [0, "+0.0"],
    [0.04, "+0.0"],
    [3.25, "+3.3"],
    [-1, "\u22121.0"],
    [-0.4, "\u22120.4"],
    [-12.5, "\u221212.5"],
    [-0.05, "\u22120.1"],
    [2.5, "+2.5"],
  ])("%d", (g, one) => {
    expect(signedOne(g)).toBe(one);
  });

  it.each([
    [0, 0, "—"],
    [17, 13, ".567"],
    [10, 0, "1.000"],
    [0, 4, ".000"],
  ])("%d-%d", (w, l, text) => expect(winPct(w, l)).toBe(text));
});

describe("best season", () => {
  const s = (year: number, grade: number) => ({ year, grade });
  it("is the newest of the highest grades", () => {
    expect(bestSeason([s(2030, 3), s(2029, 7), s(2028, 7), s(2027, -2)])?.year).toBe(2029);
    expect(bestSeason([s(2030, 7), s(2029, 7)])?.year).toBe(2030);
    expect(bestSeason([s(2030, -9), s(2029, -3)])?.year).toBe(2029);
    expect(bestSeason([])).toBeNull();
  });
});

describe("coach point placement", () => {
  const coach = { recruiting: 98, scouting: 40, development: 60, points: 3 };
  it("stops a row at 99 and the whole at the points held", () => {
    const start = placement(coach, [0, 0, 0]);
    expect(start.left).toBe(3);
    expect(start.rows[0]).toEqual({ after: 98, canAdd: true, canRemove: false });
    const one = placement(coach, [1, 0, 0]);
    expect(one.rows[0]).toEqual({ after: 99, canAdd: false, canRemove: true });
    const all = placement(coach, [1, 2, 0]);
    expect(all.left).toBe(0);
    expect(all.rows.map((r) => r.canAdd)).toEqual([false, false, false]);
    expect(all.rows.map((r) => r.canRemove)).toEqual([true, true, false]);
  });

  it.each([
    [0, "Place Points"],
    [1, "Place 1 Point"],
    [2, "Place 2 Points"],
  ])("%d placed", (n, text) => expect(placeLabel(n)).toBe(text));
});

describe("effect line", () => {
  const effects = (change: Partial<CoachEffects>): CoachEffects => ({
    pitches: 2,
    budget: 10,
    scouts: 1,
    picks: 1,
    next: [null, null, null],
    ...change,
  });
  it("words each row's effects, marks gains and names the next step", () => {
    const now = effects({});
    const then = effects({ pitches: 3, picks: 2, next: [50, null, 61] });
    const text = (row: number) => {
      const line = effectLine(row, now, then);
      return line.parts.map((p) => p.text).join(" · ") + (line.next ?? "");
    };
    expect(text(0)).toBe("3 pitches a week · 10-point budget · next pitch at 50");
    expect(text(1)).toBe("1 scouting a week");
    expect(text(2)).toBe("2 training picks · player growth · next pick at 61");
    expect(effectLine(0, now, then).parts.map((p) => p.better)).toEqual([true, false]);
    const single = effectLine(0, now, effects({ pitches: 1, scouts: 2 }));
    expect(single.parts[0].text).toBe("1 pitch a week");
    expect(effectLine(1, now, effects({ scouts: 2 })).parts[0]).toEqual({
      text: "2 scoutings a week",
      better: true,
    });
    expect(effectLine(2, now, effects({})).parts[0].text).toBe("1 training pick");
  });
});

describe("grade chart", () => {
  const season = (
    i: number,
    grade: number,
    program = 1,
    verdict: Verdict = "met",
  ): ChartSeason => ({
    year: 2000 + i,
    program_id: program,
    school: `School ${program}`,
    grade,
    verdict,
    fired: false,
  });

  it.each([
    [[3, -14.9, 12], 15],
    [[15], 15],
    [[-23, 4], 25],
    [[30.5], 35],
    [[], 15],
  ])("scale of %o is %d", (grades, c) => expect(gradeScale(grades)).toBe(c));

  it("places grades between 26 and 150 with zero in the middle", () => {
    const g = gradeChart([season(0, -23), season(1, 25), season(2, 0)], 600);
    expect(g.scale).toBe(25);
    expect(g.zero).toBe(88);
    expect(g.y(25)).toBe(26);
    expect(g.y(-25)).toBe(150);
    expect(g.y(99)).toBe(26);
    // Fewer than 12 seasons still take a twelfth of the plot each.
    expect(g.column).toBeCloseTo(488 / 12);
    expect(g.bars[0].centre).toBeCloseTo(40 + 488 / 24);
    expect(g.bars[1].y).toBe(26);
    expect(g.bars[1].height).toBe(62);
    // A zero grade is a 2-pixel sliver on the zero line.
    expect(g.bars[2]).toMatchObject({ y: 87, height: 2 });
  });

  it("labels every third of 30 seasons in 600 pixels, the newest included", () => {
    const seasons = Array.from({ length: 30 }, (_, i) => season(i, i - 15));
    const g = gradeChart(seasons, 600);
    const labelled = g.yearLabels.map((l) => l.i);
    expect(labelled).toContain(29);
    expect(labelled).toHaveLength(10);
    expect(labelled.every((i) => (29 - i) % 3 === 0)).toBe(true);
    expect(g.yearLabels.at(-1)?.text).toBe("’29");
  });

  it("marks each change of school and tones bars by verdict", () => {
    const g = gradeChart(
      [
        season(0, 9, 1, "exceeded"),
        season(1, -5, 1, "fell_short"),
        season(2, 1, 2, "met"),
        { ...season(3, -13, 2, "failed") },
      ],
      500,
    );
    expect(g.schoolMarks.map((m) => [m.i, m.school])).toEqual([
      [0, "School 1"],
      [2, "School 2"],
    ]);
    expect(g.bars.map((b) => b.tone)).toEqual(["good", "bad", "faint", "bad"]);
    expect(g.label).toBe("Grade by season: 2000 +9.0, 2001 \u22125.0, 2002 +1.0, 2003 \u221213.0");
  });
});

describe("evaluation tiles", () => {
  const view = (change: Partial<EvaluationView>) =>
    ({
      moved_to: null,
      fired: false,
      verdict: "met",
      finish: "none",
      rpi: null,
      class_rank: null,
      expected_class_rank: null,
      recruiting: null,
      ...change,
    }) as EvaluationView;

  it("bands a move before a firing before the verdict", () => {
    expect(evaluationBand(view({ moved_to: "Birch", fired: true }))).toEqual({
      heading: "New Job",
      tone: "good",
    });
    expect(evaluationBand(view({ fired: true })).heading).toBe("Fired");
    expect(evaluationBand(view({ verdict: "fell_short" }))).toEqual({
      heading: "Fell Short",
      tone: "bad",
    });
  });

  it("joins the finish and the rank, leaving out what is empty", () => {
    expect(mandateSub(view({}))).toBe("No postseason");
    expect(mandateSub(view({ rpi: 21 }))).toBe("RPI 21st");
    expect(mandateSub(view({ finish: "super", rpi: 12 }))).toBe("Super Regional · RPI 12th");
  });

  it("shows the class against the expected one and a grade that is not zero", () => {
    expect(recruitingTile(view({})).expected).toBeNull();
    expect(recruitingTile(view({ class_rank: 3, expected_class_rank: 11, recruiting: 0 }))).toEqual(
      {
        expected: "Expected 11th",
        grade: null,
      },
    );
    expect(
      recruitingTile(view({ class_rank: 30, expected_class_rank: 2, recruiting: -6 })).grade,
    ).toEqual({ text: "\u22126.0", tone: "bad" });
  });

  it("shows a money change only when there is one", () => {
    expect(moneyChange(0)).toBeNull();
    expect(moneyChange(45_000)).toBe("+$45K");
    expect(moneyChange(-1_250_000)).toBe("\u2212$1.25M");
  });
});

describe("home mandate track", () => {
  it.each([
    [1, 300, 100],
    [300, 300, 0],
    [400, 300, 0],
    [1, 1, 100],
  ])("rank %d of %d", (r, t, p) => expect(trackPosition(r, t)).toBeCloseTo(p));
});

describe("the current job", () => {
  const stop = (first: number, last: number | null, ended: CoachStop["ended"]): CoachStop => ({
    program_id: first,
    school: `S${first}`,
    first,
    last,
    w: 0,
    l: 0,
    titles: 0,
    omaha: 0,
    tournaments: 0,
    prestige_start: 50,
    prestige_end: 50,
    ended,
  });

  const held = [stop(2024, 2026, "left"), stop(2027, null, null)];
  const mandate = { security: 60 } as Mandate;

  it.each([
    ["in the season", held, mandate, 2027, mandate],
    ["in the offseason, without a mandate", held, null, 2027, null],
    ["after a firing", [stop(2024, 2026, "fired")], null, null, null],
    ["before any stop", [], null, null, null],
  ] as const)("is the open stop %s", (_, stops, m, first, shownMandate) => {
    const job = currentJob(stops, m);
    expect(job?.stop.first ?? null).toBe(first);
    expect(job?.mandate ?? null).toBe(shownMandate);
  });
});

describe("the carousel's tenure", () => {
  it.each([
    [1, "1 season at the school"],
    [10, "10 seasons at the school"],
  ])("%i reads %s, years before the league began included", (n, text) => {
    expect(carouselTenure(n)).toBe(text);
  });
});
