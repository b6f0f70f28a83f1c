import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { installBridge } from "../../testBridge";
import type { RecordBook } from "../records/records.data";
import { leaderRow, recordBook } from "../records/recordsFixtures";
import { TeamLeaders, teamLeaderBoards } from "./TeamLeaders";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

describe("Team leaders", () => {
  it("keeps AVG, HR, RBI, ERA, SO and SV in that order when they have rows", () => {
    const book = recordBook(3);
    expect(teamLeaderBoards(book).map((b) => b.stat)).toEqual([
      "AVG",
      "HR",
      "RBI",
      "ERA",
      "SO",
      "SV",
    ]);
    const empty: RecordBook = {
      ...book,
      batting: book.batting.map((b) => (b.stat === "HR" ? { ...b, rows: [] } : b)),
    };
    expect(teamLeaderBoards(empty).map((b) => b.stat)).toEqual(["AVG", "RBI", "ERA", "SO", "SV"]);
  });

  it("shows each board's top value and name for the program's season", async () => {
    let asked: unknown = null;
    const book = recordBook(2);
    book.batting[1].rows[0] = leaderRow(1, { name: "Lee Top", value: 0.3125 });
    installBridge({
      leaders: (a: Record<string, unknown>) => {
        asked = a;
        return book;
      },
    });
    render(<TeamLeaders programId={7} year={2028} roster={null} loadKey="k" />);
    expect(await screen.findByText("Team leaders")).toBeTruthy();
    expect(asked).toEqual({
      span: { kind: "season", year: 2028 },
      scope: { kind: "program", id: 7 },
    });
    expect(screen.getByText(".313")).toBeTruthy();
    expect(screen.getByText("Lee Top")).toBeTruthy();
  });
});
