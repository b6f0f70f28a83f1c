import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { EvaluationView } from "./career.data";
import { VerdictChip } from "./careerTables";
import { EvaluationSummary } from "./EvaluationSummary";
import { evaluation as metSeason } from "./evaluationFixture";

afterEach(cleanup);

// Alder's season in the hunt for Omaha, with the firing already under way.
const evaluation = (change: Partial<EvaluationView>): EvaluationView =>
  metSeason({
    school: "Alder",
    expectation: 90,
    score: 92,
    goal: { kind: "omaha", rpi: 8 },
    rpi: 12,
    finish: "super",
    l: 20,
    firing: true,
    ...change,
  });

describe("the evaluation's verdict", () => {
  // The verdict arrives already read against the mandate; the band, its sentence and the grade's
  // tone all tell that one verdict, and the grade keeps its own number.
  it.each([
    ["exceeded", 3.5, "Exceeded", "Beat the mandate.", "+3.5 grade", "good"],
    ["met", -6, "Met", "Met the mandate.", "−6.0 grade", ""],
    ["fell_short", 2, "Fell Short", "Short of the mandate.", "+2.0 grade", "bad"],
    ["failed", -14, "Failed", "Well short of the mandate.", "−14.0 grade", "bad"],
  ] as const)("%s with grade %d", (verdict, grade, heading, sentence, gradeText, tone) => {
    render(<EvaluationSummary view={evaluation({ verdict, grade })} />);
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe(heading);
    expect(screen.getByText(sentence)).toBeTruthy();
    expect(screen.getByText(gradeText).className).toBe(tone);
  });

  it("sets the school apart in the band, cut at its own end", () => {
    const school = "מכללת אבגדה Tel Aviv 2";
    render(<EvaluationSummary view={evaluation({ school })} />);
    const shown = screen.getByTitle(school);
    expect(shown.closest(".eyebrow")?.textContent).toMatch(/ · Season /);
    expect(shown.getAttribute("dir")).toBe("rtl");
  });

  it("keeps the season's own score", () => {
    render(<EvaluationSummary view={evaluation({ verdict: "exceeded", grade: 9, score: 99 })} />);
    expect(screen.getByText("99", { exact: false })).toBeTruthy();
  });
});

describe("one grade, one number", () => {
  // Career's verdict chip and grade chart write the season's grade as the Evaluation does.
  it.each([
    [0.7, "+0.7"],
    [-0.4, "\u22120.4"],
    [12.46, "+12.5"],
  ])("grade %d reads %s on both screens", (grade, text) => {
    render(<EvaluationSummary view={evaluation({ grade, grades: [grade] })} />);
    expect(screen.getByText(`${text} grade`)).toBeTruthy();
    cleanup();
    const { container } = render(<VerdictChip season={{ fired: false, verdict: "met", grade }} />);
    expect(container.textContent).toBe(`Met ${text}`);
    cleanup();
    const fired = render(<VerdictChip season={{ fired: true, verdict: "failed", grade }} />);
    expect(fired.container.textContent).toBe(`Fired ${text}`);
  });
});

describe("the score against the mark", () => {
  // Rounded apart, a score a few tenths under the mark read as reaching it while the grade beside
  // it said it was missed: where whole points would put it on the wrong side, both read in tenths.
  it.each([
    [39.6, 40, "39.6 / 40.0"],
    [40.4, 39.6, "40.4 / 39.6"],
    [41.4, 40.6, "41.4 / 40.6"],
    [40, 40, "40 / 40"],
    [92.3, 90.4, "92 / 90"],
    [39.4, 40.2, "39 / 40"],
  ])("score %d against %d reads %s", (score, expectation, text) => {
    render(
      <EvaluationSummary view={evaluation({ score, expectation, grade: score - expectation })} />,
    );
    const tile = screen.getByText("Season score").closest(".stat")!;
    expect(tile.querySelector(".stat-value")!.textContent).toBe(text);
  });
});
