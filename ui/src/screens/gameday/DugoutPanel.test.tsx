import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { DugoutPanel } from "./DugoutPanel";
import type { Focus } from "./GameField";
import { battingLine, makeView } from "./testView";

afterEach(cleanup);

// The player's side is home (1); in the bottom half he bats with runners on first and second.
const batting = () => makeView({ top: false, bases: [205, 206, null] });

function show(view = batting(), focus: Focus | null = null) {
  const onAct = vi.fn();
  const utils = render(<DugoutPanel view={view} busy={false} focus={focus} onAct={onAct} />);
  return { onAct, ...utils };
}

const pickRow = (name: string) =>
  fireEvent.click(screen.getByRole("button", { name }).closest("tr")!);
const foot = () => within(document.querySelector(".detail-foot") as HTMLElement);

describe("dugout panel", () => {
  it("offers a pinch hitter and a runner for each base while batting", () => {
    const { onAct } = show();
    pickRow("First220 P220");
    expect(
      foot()
        .getAllByRole("button")
        .map((b) => b.textContent),
    ).toEqual(["Pinch Hit for P200", "Run for P205 (1B)", "Run for P206 (2B)"]);
    fireEvent.click(foot().getByRole("button", { name: "Run for P206 (2B)" }));
    expect(onAct).toHaveBeenCalledWith({ kind: "pinch_run", base: 1, id: 220 });
  });

  it("limits a runner focus on second to that runner and hides the pinch hitter", () => {
    show(batting(), { kind: "runner", base: 1 });
    pickRow("First220 P220");
    expect(
      foot()
        .getAllByRole("button")
        .map((b) => b.textContent),
    ).toEqual(["Run for P206 (2B)"]);
    expect(screen.getByText("Pinch run for P206 · 2B")).toBeTruthy();
  });

  it("keeps Bring In disabled while the player's team bats", () => {
    show();
    fireEvent.click(screen.getByRole("button", { name: /Bullpen/ }));
    pickRow("First260 P260");
    const bring = foot().getByRole("button", { name: "Bring In P260" }) as HTMLButtonElement;
    expect(bring.disabled).toBe(true);
    expect(bring.title).toBe("Change pitchers when you take the field");
  });

  it("shows Reach columns only when the view has odds", () => {
    show();
    expect(screen.queryByRole("columnheader", { name: "Reach" })).toBeNull();
    cleanup();
    const view = batting();
    view.state.bench_odds = [{ id: 220, odds: { reach: 0.412, k: 0.2, hr: 0.03 } }];
    show(view);
    expect(screen.getByRole("columnheader", { name: "Reach" })).toBeTruthy();
    expect(screen.getByText("41%")).toBeTruthy();
  });

  // The same half-inning goes on after the change, so the pane keeps its tab and its pick.
  it.each([
    {
      change: "a pinch hitter",
      tab: null,
      row: "First220 P220",
      after: (v: ReturnType<typeof batting>) => {
        const t = v.state.teams[1];
        t.bench = [221];
        t.lineup[0] = { id: 220, position: "C" };
      },
    },
    {
      change: "a reliever",
      tab: /Bullpen/,
      row: "First260 P260",
      after: (v: ReturnType<typeof batting>) => {
        const t = v.state.teams[1];
        t.bullpen = [261];
        t.pitcher = { ...t.pitcher, id: 260 };
      },
    },
  ])("offers nothing for $change who has just come in", ({ tab, row, after }) => {
    const { rerender } = show();
    if (tab) fireEvent.click(screen.getByRole("button", { name: tab }));
    pickRow(row);
    expect(foot().getAllByRole("button").length).toBeGreaterThan(0);
    const next = batting();
    after(next);
    rerender(<DugoutPanel view={next} busy={false} focus={null} onAct={() => {}} />);
    expect(document.querySelector(".detail-foot")?.querySelectorAll("button").length ?? 0).toBe(0);
  });

  // The box score panes elsewhere write the same marks for the same game.
  it("marks a substitute in the Box tab with how he came in and where he stayed", () => {
    const view = batting();
    const line = (player_id: number, position: string, entered: string | null) =>
      battingLine({ player_id, position, entered });
    view.state.teams[1].batting = [
      line(204, "3B", null),
      line(220, "3B", "pinch_hitter"),
      line(221, "DH", "pinch_hitter"),
      line(222, "1B", "pinch_runner"),
    ];
    show(view);
    fireEvent.click(screen.getByRole("button", { name: "Box" }));
    const notes = [...document.querySelectorAll("tbody tr")].map(
      (tr) => tr.querySelector("td .faint")?.textContent,
    );
    expect(notes).toEqual(["3B", "PH-3B", "PH", "PR-1B"]);
  });

  it("replaces a fielder while fielding, defaulting to the one focused on the field", () => {
    const view = makeView({ top: true });
    const { onAct } = show(view, { kind: "fielder", id: 203 });
    expect(screen.getByText("Replace P203 · SS")).toBeTruthy();
    pickRow("First220 P220");
    fireEvent.click(foot().getByRole("button", { name: "Put In P220" }));
    expect(onAct).toHaveBeenCalledWith({ kind: "defense", id: 220, out: 203 });
  });
});
