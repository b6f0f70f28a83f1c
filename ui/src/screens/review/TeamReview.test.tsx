import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { installBridge } from "../../testBridge";
import type { EvaluationView } from "../career/career.data";
import { evaluation } from "../career/evaluationFixture";
import { season } from "../history/historyFixtures";
import { TeamReview } from "./TeamReview";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

const seasons = [
  season(2027, { program_id: 1, school: "Harbor", w: 40, l: 16 }),
  season(2027, { program_id: 2, school: "Ridge", w: 5, l: 51 }),
];

function show(programId: number, view: EvaluationView) {
  const asked: number[] = [];
  const program = (id: number) => ({
    program: {
      school: id === 1 ? "Harbor" : "Ridge",
      nickname: "Owls",
      conference: "C1",
      colors: { primary: "#224466", secondary: "#ffcc00" },
      prestige: 50,
    },
    players: [],
  });
  installBridge({
    season_review: seasons,
    evaluation: view,
    team_stats: (a: Record<string, unknown>) => {
      asked.push(Number(a.programId));
      return { batting: [], pitching: [], fielding: [] };
    },
    team_ranks: [],
    roster: (a: Record<string, unknown>) => program(Number(a.programId)),
    rushmore_carvings: [],
  });
  render(<TeamReview programId={programId} year={2027} eyebrow="" actions={null} version={0} />);
  return asked;
}

// After accepting an offer the coach holds the new program until the year turns, but the review
// tells the season he coached: its record, its mandate and its players.
describe("Team Review", () => {
  it.each([
    ["the program he holds when he stayed", 1, null],
    ["the program he coached after taking a new job", 2, "Ridge"],
  ])("tells the season of %s", async (_, holds, movedTo) => {
    const asked = show(holds, evaluation({ moved_to: movedTo }));
    const band = await screen.findByRole("region", { name: "Season" });
    expect(band.textContent).toContain("40-16");
    expect(band.textContent).not.toContain("5-51");
    expect(asked).toEqual([1]);
  });
});
