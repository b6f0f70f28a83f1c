import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { Roster } from "../../api/replies/programs";
import type { SeasonBattingRow, SeasonPitchingRow } from "../../api/replies/weekReport";
import type { ProgramLoads } from "./program.data";
import { ProgramOverview } from "./ProgramOverview";

afterEach(cleanup);

const roster = {
  program: { id: 3, school: "Alder", conference: "AAA", team_ovr: 55 },
  players: [],
  roster_limit: 35,
} as unknown as Roster;

const loads = (
  batting: Partial<SeasonBattingRow>[],
  pitching: Partial<SeasonPitchingRow>[],
): ProgramLoads => ({
  roster,
  schedule: [],
  stats: {
    batting: batting as SeasonBattingRow[],
    pitching: pitching as SeasonPitchingRow[],
    fielding: [],
  },
  standings: [],
});

const sectionText = (label: string) =>
  screen.getByText(label, { selector: ".eyebrow" }).closest("section")!.textContent;

describe("the program overview's leaders", () => {
  it("says so before any game instead of two empty lists", () => {
    render(
      <ProgramOverview loads={loads([], [])} programId={3} own year={2027} onGame={() => {}} />,
    );
    expect(sectionText("Batting leaders")).toBe("Batting leadersNo games played yet");
    expect(sectionText("Pitching leaders")).toBe("Pitching leadersNo games played yet");
  });

  it("lists the leaders once lines exist; a pitcher without outs is no leader", () => {
    render(
      <ProgramOverview
        loads={loads(
          [{ player_id: 7, name: "Sam Reed", h: 12, hr: 2, ab: 40 }],
          [{ player_id: 8, name: "Lou Park", outs: 0, w: 0, l: 0, er: 0, so: 0 }],
        )}
        programId={3}
        own
        year={2027}
        onGame={() => {}}
      />,
    );
    expect(sectionText("Batting leaders")).toContain("12 H · 2 HR · .300 AVG");
    expect(sectionText("Pitching leaders")).toBe("Pitching leadersNo games played yet");
  });
});
