import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { installBridge } from "../../testBridge";
import { LeadersPanel } from "./LeadersPanel";
import { meta, oneBoard, recordBook } from "./recordsFixtures";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

function show(mode: "leaderboards" | "records", sent: string[] = [], years = meta.years) {
  const args: Record<string, unknown>[] = [];
  installBridge(
    {
      leaders: (a: Record<string, unknown>) => {
        args.push(a);
        return recordBook();
      },
      leaderboard: (a: Record<string, unknown>) => {
        args.push(a);
        return oneBoard(String(a.stat), Boolean(a.pitching));
      },
    },
    sent,
  );
  render(
    <LeadersPanel
      meta={{ ...meta, years }}
      programId={1}
      conferenceId={4}
      version={0}
      mode={mode}
    />,
  );
  return args;
}

const boardHeads = () => document.querySelectorAll(".leader-board");

describe("LeadersPanel", () => {
  it("shows five rows a board of the newest season with the qualification note", async () => {
    const args = show("leaderboards");
    await screen.findAllByText("Player 1");
    expect(args[0]).toEqual({
      span: { kind: "season", year: 2028 },
      scope: { kind: "national" },
    });
    expect(boardHeads()).toHaveLength(18);
    expect(boardHeads()[0].querySelectorAll("li")).toHaveLength(5);
    expect(boardHeads()[0].querySelector("li")!.className).toBe("mine");
    expect(screen.getByText("Rates: 2 PA or 1 IP per team game")).toBeTruthy();
    // The board without rows.
    expect(within(boardHeads()[17] as HTMLElement).getByText("No qualifiers")).toBeTruthy();
  });

  it("opens a board's full ranking and follows a group switch to pitching WAR", async () => {
    const args = show("leaderboards");
    await screen.findAllByText("Player 1");
    fireEvent.click(screen.getByRole("button", { name: "OBP title: full ranking" }));
    await screen.findByText("Page 1 of 2");
    expect(args.at(-1)).toMatchObject({ stat: "OBP", pitching: false });
    fireEvent.click(screen.getByRole("button", { name: "Pitching" }));
    await screen.findByText("Page 1 of 2");
    expect(args.at(-1)).toMatchObject({ stat: "WAR", pitching: true });
    expect(screen.getByRole("columnheader", { name: "IP" })).toBeTruthy();
  });

  it("finds no entries without hiding the search, and hides the pager", async () => {
    show("leaderboards");
    await screen.findAllByText("Player 1");
    fireEvent.click(screen.getByRole("button", { name: "Wins above replacement: full ranking" }));
    await screen.findByText("Page 1 of 2");
    fireEvent.change(screen.getByRole("searchbox", { name: "Player, school, or year" }), {
      target: { value: "nobody" },
    });
    expect(screen.getByText("No matching entries")).toBeTruthy();
    expect(screen.queryByText(/Page \d of/)).toBeNull();
    expect(screen.getByText("0 of 30")).toBeTruthy();
    // One listed position: no position filter.
    expect(screen.queryByRole("group", { name: "Listed position" })).toBeNull();
  });

  it("in records mode ranks best seasons ten deep, careers on demand", async () => {
    const args = show("records");
    await screen.findAllByText("Player 1");
    expect(args[0]).toEqual({ span: { kind: "best_seasons" }, scope: { kind: "national" } });
    expect(boardHeads()[0].querySelectorAll("li")).toHaveLength(10);
    expect(screen.queryByRole("button", { name: "Ratings" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Career" }));
    await screen.findByText("Rates: 300 PA or 100 IP");
    expect(args.at(-1)).toEqual({ span: { kind: "career" }, scope: { kind: "national" } });
  });

  it("picks the user's conference for a conference scope", async () => {
    const args = show("leaderboards");
    await screen.findAllByText("Player 1");
    fireEvent.click(screen.getByRole("button", { name: "Conference" }));
    await screen.findAllByText("Player 1");
    expect(args.at(-1)).toMatchObject({ scope: { kind: "conference", id: 4 } });
  });

  it("has nothing to rank before the first game", () => {
    show("records", [], []);
    expect(screen.getByText("No games played")).toBeTruthy();
  });
});
