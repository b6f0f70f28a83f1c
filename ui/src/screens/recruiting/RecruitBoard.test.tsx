import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import type { RecruitRow } from "../../api/replies/recruiting";
import { positionOrder } from "../../naming/playerTables";
import { WeekResults } from "./WeekReports";
import { RecruitBoard } from "./RecruitBoard";
import { boardRows, defaultFilters, passesFilters, type BoardFilters } from "./recruitingMath";
import { recruit } from "./testRecruits";

// 1,234 recruits, the nearest ones last in board order (fewest stars).
const rows: RecruitRow[] = Array.from({ length: 1234 }, (_, i) =>
  recruit({
    id: i + 1,
    last_name: `L${i + 1}`,
    stars: 5 - Math.floor((i * 5) / 1234),
    miles: 2000 - i,
    rank: i + 1,
  }),
);

function Board({ list = rows }: { list?: RecruitRow[] }) {
  const [filters, setFilters] = useState<BoardFilters>({ ...defaultFilters, pos: [] });
  const filtered = list.filter((r) => passesFilters(r, filters, false));
  return (
    <RecruitBoard
      week={2}
      school="Mine"
      filtered={filtered}
      board={boardRows(filtered, "board", "Mine", false)}
      tab="board"
      onTab={() => {}}
      filters={filters}
      onFilters={setFilters}
      error={null}
      selectedId={null}
      onSelect={() => {}}
      onTarget={() => {}}
      reveal={null}
    />
  );
}

afterEach(cleanup);

describe("RecruitBoard", () => {
  it("cuts at 400 rows after sorting, so Miles finds the nearest of all", () => {
    render(<Board />);
    expect(screen.getByText("Top 400 of 1,234")).toBeTruthy();
    const table = screen.getByRole("table", { name: "Recruits" });
    expect(within(table).getAllByRole("row")).toHaveLength(401);
    fireEvent.click(within(table).getByRole("button", { name: "Miles" }));
    const first = within(table).getAllByRole("row")[1];
    expect(first.textContent).toContain("L1234");
    // Drawing 400 rows twice is slow in jsdom on a busy machine.
  }, 120000);

  it("leaves All pressed when every position is chosen", () => {
    render(<Board list={rows.slice(0, 30)} />);
    const group = screen.getByRole("group", { name: "Position" });
    for (const p of positionOrder) fireEvent.click(within(group).getByRole("button", { name: p }));
    expect(within(group).getByRole("button", { name: "All" }).getAttribute("aria-pressed")).toBe(
      "true",
    );
    expect(screen.getByText("30 recruits")).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Clear" })).toBeNull();
  });
});

describe("WeekResults", () => {
  it("says there was nothing left to spend under four tiles of 0", () => {
    render(<WeekResults week={{ scouted: [], pitches: [] }} onClose={() => {}} />);
    expect(screen.getByText("Nothing left to spend")).toBeTruthy();
    const values = Array.from(document.querySelectorAll(".stat-value")).map((v) => v.textContent);
    expect(values).toEqual(["0", "+0", "0", "0"]);
  });
});
