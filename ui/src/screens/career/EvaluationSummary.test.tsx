import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { EvaluationView } from "./career.data";
import { EvaluationSummary } from "./EvaluationSummary";

afterEach(cleanup);

const evaluation = (change: Partial<EvaluationView>): EvaluationView => ({
  year: 2027,
  school: "Alder",
  expectation: 90,
  score: 92,
  goal: { kind: "omaha", rpi: 8 },
  rpi: 12,
  finish: "super",
  w: 40,
  l: 20,
  class_rank: null,
  expected_class_rank: null,
  recruiting: null,
  grade: 2,
  verdict: "met",
  grades: [2],
  security_before: 50,
  security: 52,
  status: "stable",
  seasons: 3,
  fired: false,
  firing: true,
  moved_to: null,
  offers: [],
  invites: { on: false, next: null, champion: false, from: "EAST", invites: [] },
  carousel: [],
  points: 8,
  coach: { recruiting: 50, scouting: 50, development: 50, points: 0 },
  ...change,
});

describe("the evaluation's verdict against the mandate", () => {
  it.each([
    [
      "a missed mandate is short of it, whatever the grade",
      {},
      "Fell Short",
      "Short of the mandate.",
    ],
    [
      "a missed mandate with a failing grade",
      { verdict: "failed", grade: -14 },
      "Failed",
      "Well short of the mandate.",
    ],
    ["the mandate reached", { finish: "cws" }, "Met", "Met the mandate."],
    [
      "a national title past the goal beats it",
      { finish: "champion", rpi: 3 },
      "Exceeded",
      "Beat the mandate.",
    ],
    [
      "the mandate reached with a falling grade",
      { finish: "cws", verdict: "fell_short", grade: -6 },
      "Met",
      "Met the mandate.",
    ],
    [
      "an RPI goal met with a grade that exceeded",
      { goal: { kind: "rpi", rpi: 40 }, rpi: 40, finish: "none", verdict: "exceeded", grade: 9 },
      "Exceeded",
      "Beat the mandate.",
    ],
    [
      "an RPI goal missed by one rank",
      { goal: { kind: "rpi", rpi: 40 }, rpi: 41, finish: "none", verdict: "exceeded", grade: 9 },
      "Fell Short",
      "Short of the mandate.",
    ],
  ] as [string, Partial<EvaluationView>, string, string][])(
    "%s",
    (_, change, heading, sentence) => {
      render(<EvaluationSummary view={evaluation(change)} />);
      expect(screen.getByRole("heading", { level: 2 }).textContent).toBe(heading);
      expect(screen.getByText(sentence)).toBeTruthy();
    },
  );

  it("keeps the season's own score and grade", () => {
    render(<EvaluationSummary view={evaluation({ verdict: "exceeded", grade: 9, score: 99 })} />);
    expect(screen.getByText("+9.0 grade").className).toBe("good");
    expect(screen.getByText("99", { exact: false })).toBeTruthy();
  });
});
