import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { GamePreview, PreviewTeam } from "../../api/replies/results";
import { installBridge } from "../../testBridge";
import { boxScore, starter } from "../testFixtures";
import { BoxScorePane } from "./BoxScorePane";
import { GamePreviewProvider } from "./GamePreviewProvider";
import { useOpenGamePreview } from "./previewContext";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

const team = (id: number, last: string): PreviewTeam => ({
  program_id: id,
  school: `School ${id}`,
  w: 5,
  l: 2,
  conf_w: 1,
  conf_l: 1,
  rpi_rank: null,
  last10: [5, 2],
  streak: -2,
  starter: starter(id * 10, last),
  units: [61.4, 55, null, 48.6],
  lineup: [
    {
      player_id: id * 100,
      name: "Lead Off",
      position: "CF",
      bats: "L",
      pa: 0,
      avg: 0,
      ops: 0,
      hr: 0,
    },
    {
      player_id: id * 100 + 1,
      name: "Two Hole",
      position: "SS",
      bats: "R",
      pa: 20,
      avg: 0.3125,
      ops: 0.9,
      hr: 2,
    },
  ],
});
const preview: GamePreview = {
  id: 7,
  week: 4,
  weekday: "Sat",
  stage: "regular",
  conference: true,
  rival: false,
  teams: [team(1, "Away"), team(2, "Home")],
  home_win: 0.62,
  meetings: [],
};

function Opener({ id }: { id: number }) {
  const open = useOpenGamePreview();
  return <button onClick={() => open(id)}>open {id}</button>;
}

function show(navigationKey = "home") {
  return render(
    <GamePreviewProvider version={0} navigationKey={navigationKey}>
      <Opener id={7} />
      <Opener id={8} />
    </GamePreviewProvider>,
  );
}

describe("game preview", () => {
  it("shows both probable starters, the chances and the lineups, and closes on Escape", async () => {
    installBridge({
      game_preview: (a: Record<string, unknown>) => (a.gameId === 7 ? preview : null),
    });
    show();
    fireEvent.click(screen.getByText("open 7"));
    const dialog = await screen.findByRole("dialog", { name: "Game Preview" });
    expect(await screen.findAllByText("Probable starter")).toHaveLength(2);
    expect(screen.getByText("Week 4 · Sat · Conference · Preview")).toBeTruthy();
    expect(screen.getByText("38%")).toBeTruthy();
    expect(screen.getByText("62%")).toBeTruthy();
    expect(screen.getAllByText("3.00")).toHaveLength(2);
    expect(screen.getAllByText("5-2 · L2")).toHaveLength(2);
    // No plate appearances: no rate.
    expect(screen.getAllByText("---").length).toBe(4);
    expect(screen.getAllByText(".313")).toHaveLength(2);
    expect(dialog.textContent).not.toContain("Series");
    fireEvent.keyDown(document, { key: "Escape" });
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("reads Final for a game already played, and closes when the view changes", async () => {
    installBridge({ game_preview: null });
    const { rerender } = show();
    fireEvent.click(screen.getByText("open 8"));
    expect(await screen.findByText("Final")).toBeTruthy();
    rerender(
      <GamePreviewProvider version={0} navigationKey="standings">
        <Opener id={7} />
      </GamePreviewProvider>,
    );
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("shows the back end's refusal in the dialog", async () => {
    installBridge({
      game_preview: () => {
        throw "that game isn't on this season's slate";
      },
    });
    show();
    fireEvent.click(screen.getByText("open 7"));
    expect(await screen.findByText("that game isn't on this season's slate")).toBeTruthy();
    expect(screen.getByRole("dialog")).toBeTruthy();
  });
});

describe("box score pane", () => {
  it("opens on the given program's side and switches teams", async () => {
    installBridge({ box_score: boxScore(3, 1, 2) });
    await act(async () => {
      render(<BoxScorePane gameId={3} programId={2} />);
    });
    expect(await screen.findByRole("button", { name: "Batter 2" })).toBeTruthy();
    expect(screen.getByText("Week 3 · Sat · Final")).toBeTruthy();
    expect(screen.getByRole("group", { name: "School 1 2, School 2 5" })).toBeTruthy();
    const teams = screen.getByRole("group", { name: "Team" });
    fireEvent.click(within(teams).getByRole("button", { name: "School 1" }));
    expect(await screen.findByRole("button", { name: "Batter 1" })).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Batter 2" })).toBeNull();
    expect(screen.queryByText("Close")).toBeNull();
  });

  it("shows the failure alone", async () => {
    installBridge({
      box_score: () => {
        throw "that game has no result";
      },
    });
    render(<BoxScorePane gameId={3} programId={2} onClose={() => {}} />);
    expect(await screen.findByText("that game has no result")).toBeTruthy();
    expect(screen.queryByRole("table")).toBeNull();
  });
});
