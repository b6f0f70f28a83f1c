import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { DevelopmentEntry, GrowthBreakdown } from "../../api/replies/players";
import { installBridge } from "../../testBridge";
import { DevelopmentPage } from "./DevelopmentPage";
import { ceilingMultiplier, developmentSummary, gainOf } from "./developmentMath";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

const factors = (
  over: Partial<Omit<GrowthBreakdown, "points">> & { points?: Partial<GrowthBreakdown["points"]> },
): GrowthBreakdown => ({
  gain: 3,
  staff: 1.1,
  budget: 1,
  facility: 1.05,
  play: 1,
  roll: 1,
  facility_level: 2,
  share: 0.4,
  ...over,
  points: {
    grade: 2,
    staff: 0.5,
    budget: 0,
    facility: 0.3,
    play: 0,
    roll: 0.2,
    ceiling: 0,
    ...over.points,
  },
});

const entry = (over: Partial<DevelopmentEntry>): DevelopmentEntry => ({
  player_id: 1,
  name: "Cal Ortiz",
  position: "SS",
  class: "SO",
  potential: "B",
  expected: 2.5,
  ovr_before: 50,
  ovr_after: 53,
  ratings: [],
  factors: null,
  ...over,
});

describe("development figures", () => {
  it.each([
    [3, -0.5, 3 / 3.5],
    [3, 3, 1],
    [2, 4, 1],
  ])("gain %f with ceiling points %f multiplies by %f", (gain, ceiling, m) => {
    expect(ceilingMultiplier(factors({ gain, points: { ceiling } }))).toBeCloseTo(m, 9);
  });

  it("sums only the negative play time as bench time, and the program's three factors", () => {
    const sum = developmentSummary([
      entry({ factors: factors({ points: { play: -0.44, staff: 0.5 } }) }),
      entry({ player_id: 2, factors: factors({ points: { play: 0.9, staff: 0.25 } }) }),
      entry({ player_id: 3, factors: null, ovr_after: 60 }),
    ]);
    expect(sum.benchLost).toBe("−0.4");
    // (0.5 + 0.3) + (0.25 + 0.3): the player without factors adds nothing.
    expect(sum.programAdded).toBe("+1.4");
    expect(sum.best?.player_id).toBe(3);
    expect(
      developmentSummary([entry({ factors: factors({ points: { play: 0.5 } }) })]).benchLost,
    ).toBe("0.0");
  });

  it("takes a gain from the factors when there are some", () => {
    expect(gainOf(entry({ factors: factors({ gain: 2.34 }) }))).toBe(2.34);
    expect(gainOf(entry({ ovr_before: 50, ovr_after: 48 }))).toBe(-2);
  });
});

describe("DevelopmentPage", () => {
  const roster = {
    program: { id: 1, school: "Elm State", colors: { primary: "#224466", secondary: "#ddcc88" } },
    players: [],
  };

  it("without factors shows no Units control, no factor columns and whole gains", async () => {
    installBridge({
      development_report: {
        players: [entry({}), entry({ player_id: 2, name: "Bo Lee", ovr_after: 49 })],
        program: null,
      },
      roster,
    });
    render(<DevelopmentPage programId={1} eyebrow="" actions={null} version={0} />);
    const table = await screen.findByRole("table", { name: "Development" });
    expect(screen.queryByRole("group", { name: "Units" })).toBeNull();
    expect(within(table).queryByText("Staff")).toBeNull();
    expect(screen.getByText("Improved")).toBeTruthy();
    expect(screen.getByText("1 of 2")).toBeTruthy();
    expect(within(table).getByText("+3")).toBeTruthy();
  });

  it("with factors switches units and starts the table again sorted by gain", async () => {
    installBridge({
      development_report: {
        players: [
          entry({ ovr_after: 60, factors: factors({ gain: 1.2, points: { ceiling: 0.04 } }) }),
          entry({ player_id: 2, name: "Bo Lee", factors: factors({ gain: 2.6 }) }),
        ],
        program: {
          staff_rating: 80,
          budget: 0,
          staff: 1.14,
          money: 0.94,
          indoor: null,
          dev_center: null,
        },
      },
      roster,
    });
    render(<DevelopmentPage programId={1} eyebrow="" actions={null} version={0} />);
    const table = await screen.findByRole("table", { name: "Development" });
    const names = () =>
      within(table)
        .getAllByRole("button", { name: /Ortiz|Lee/ })
        .map((b) => b.textContent);
    expect(names()).toEqual(["Bo Lee", "Cal Ortiz"]);
    fireEvent.click(within(table).getByRole("button", { name: "Now" }));
    expect(names()).toEqual(["Cal Ortiz", "Bo Lee"]);
    fireEvent.click(screen.getByRole("button", { name: "Multipliers" }));
    const again = await screen.findByRole("table", { name: "Development" });
    expect(
      within(again)
        .getAllByRole("button", { name: /Ortiz|Lee/ })
        .map((b) => b.textContent),
    ).toEqual(["Bo Lee", "Cal Ortiz"]);
    // A 0.04 ceiling shows a dash; the program has only its staff and budget tiles.
    expect(within(again).getAllByText("—").length).toBeGreaterThan(0);
    expect(screen.getByText("Staff · 80")).toBeTruthy();
    expect(screen.queryByText(/Indoor ·/)).toBeNull();
  });
});
