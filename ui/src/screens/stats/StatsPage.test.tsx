import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type {
  SeasonBattingRow,
  SeasonFieldingRow,
  SeasonPitchingRow,
  TeamStats,
} from "../../api/replies/weekReport";
import { installBridge } from "../../testBridge";
import { StatsPage } from "./StatsPage";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

const batter = (
  player_id: number,
  name: string,
  l: Partial<SeasonBattingRow>,
): SeasonBattingRow => ({
  player_id,
  name,
  position: "CF",
  g: 5,
  pa: 0,
  ab: 0,
  r: 0,
  h: 0,
  doubles: 0,
  triples: 0,
  hr: 0,
  rbi: 0,
  bb: 0,
  so: 0,
  hbp: 0,
  sb: 0,
  cs: 0,
  sf: 0,
  war: 0.2,
  ...l,
});
const pitcher = (
  player_id: number,
  name: string,
  l: Partial<SeasonPitchingRow>,
): SeasonPitchingRow => ({
  player_id,
  name,
  position: "RP",
  g: 1,
  gs: 0,
  w: 0,
  l: 0,
  sv: 0,
  outs: 0,
  h: 0,
  r: 0,
  er: 0,
  bb: 0,
  so: 0,
  hr: 0,
  hbp: 0,
  fip_base: 10,
  war: 0,
  ...l,
});
const fielder = (player_id: number, position: string, outs: number): SeasonFieldingRow => ({
  player_id,
  name: `Fielder ${player_id}`,
  year: 2026,
  program_id: 1,
  position,
  g: 3,
  pa: 10,
  outs,
  po: 5,
  a: 2,
  e: 0,
  oaa: 0.4,
  fld: 1.2,
  rng: 0.5,
  arm: null,
  frm: 0.8,
});

const lines: TeamStats = {
  batting: [
    batter(1, "Ann Walker", { pa: 12, ab: 10, h: 3, bb: 2 }),
    batter(2, "Ben Bench", {}),
    batter(3, "Cal Slugger", { pa: 30, ab: 28, h: 10, hr: 3, bb: 1, so: 4, sf: 1 }),
  ],
  pitching: [
    pitcher(10, "Dan Mopup", { h: 2, er: 2 }),
    pitcher(11, "Eli Ace", { position: "SP", gs: 3, outs: 60, er: 4, so: 25, bb: 5, h: 15 }),
    pitcher(12, "Fay Setup", { outs: 9, er: 3, h: 4 }),
  ],
  fielding: [fielder(3, "1B", 30), fielder(5, "C", 90), fielder(3, "LF", 60)],
};

const namesInOrder = () =>
  Array.from(document.querySelectorAll("tbody tr td:nth-child(2)")).map((td) => td.textContent);
const cellsOf = (name: string) =>
  Array.from(screen.getByText(name).closest("tr")!.querySelectorAll("td")).map(
    (td) => td.textContent,
  );
// A sorted header's name carries its sort mark.
const header = (label: string) =>
  screen.getByRole("button", { name: (n) => n.replace(/[▾▴]$/, "") === label });

function show(reply: TeamStats = lines) {
  installBridge({ team_stats: reply });
  render(<StatsPage programId={1} eyebrow="" actions={null} version={0} />);
}

describe("StatsPage", () => {
  it("opens on standard batting by plate appearances, and shows every rate --- without a plate appearance", async () => {
    show();
    await screen.findByText("Cal Slugger");
    expect(namesInOrder()).toEqual(["Cal Slugger", "Ann Walker", "Ben Bench"]);
    const ben = cellsOf("Ben Bench");
    // AVG, OBP, SLG, OPS, WAR are the last five cells.
    expect(ben.slice(-5)).toEqual(["---", "---", "---", "---", "0.2"]);
  });

  it("sorts advanced columns with no value below every number", async () => {
    show();
    await screen.findByText("Cal Slugger");
    fireEvent.click(screen.getByRole("button", { name: "Advanced" }));
    const bb = header("BB%");
    expect(bb.closest("th")!.title).toBe("Walks / plate appearances; higher is better");
    fireEvent.click(bb);
    expect(namesInOrder()).toEqual(["Ann Walker", "Cal Slugger", "Ben Bench"]);
    expect(cellsOf("Ann Walker")).toContain("16.7%");
    expect(cellsOf("Ben Bench")).toContain("---");
  });

  it("puts a reliever without outs last by innings and by ERA", async () => {
    show();
    await screen.findByText("Cal Slugger");
    fireEvent.click(screen.getByRole("button", { name: "Pitching" }));
    expect(namesInOrder()).toEqual(["Eli Ace", "Fay Setup", "Dan Mopup"]);
    const dan = cellsOf("Dan Mopup");
    // ERA, WHIP, K/9, WAR close the standard table.
    expect(dan.slice(-4)).toEqual(["---", "---", "---", "0.0"]);
    fireEvent.click(header("ERA"));
    fireEvent.click(header("ERA"));
    expect(header("ERA").closest("th")!.getAttribute("aria-sort")).toBe("ascending");
    expect(namesInOrder()).toEqual(["Eli Ace", "Fay Setup", "Dan Mopup"]);
  });

  it("lists a player at two positions on two fielding rows, framing only behind the plate", async () => {
    show();
    await screen.findByText("Cal Slugger");
    fireEvent.click(screen.getByRole("button", { name: "Pitching" }));
    fireEvent.click(header("IP"));
    fireEvent.click(screen.getByRole("button", { name: "Fielding" }));
    expect(screen.queryByRole("group", { name: "Stat detail" })).toBeNull();
    // A switch starts in the group's default sort: innings, most first.
    expect(namesInOrder()).toEqual(["Fielder 5", "Fielder 3", "Fielder 3"]);
    const rows = Array.from(document.querySelectorAll("tbody tr"));
    const frm = (tr: Element) => tr.querySelectorAll("td")[11].textContent;
    expect(rows.map(frm)).toEqual(["0.8", "", ""]);
  });

  it("shows No games played before the first game even with other lines", async () => {
    show({ ...lines, batting: [] });
    expect(await screen.findByText("No games played")).toBeTruthy();
    expect(screen.queryByText("Eli Ace")).toBeNull();
  });
});
