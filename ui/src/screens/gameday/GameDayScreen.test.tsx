import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ToastHost } from "../../components/Toasts";
import { installBridge, type Answer } from "../../testBridge";
import { GameDayScreen } from "./GameDayScreen";
import { after, makeView, play } from "./testView";

beforeEach(() => localStorage.setItem("gameday.speed", "instant"));
afterEach(() => {
  cleanup();
  delete window.__corvane__;
  localStorage.clear();
});

const pending = { phase: "regular_season", game_day: { game_id: 7, started: false } };
const cleared = { phase: "regular_season", game_day: null };

function show(answers: Record<string, Answer>) {
  const sent: string[] = [];
  const args: Record<string, unknown>[] = [];
  installBridge(
    Object.fromEntries(
      Object.entries(answers).map(([k, a]) => [
        k,
        (x: Record<string, unknown>) => {
          args.push({ command: k, ...x });
          return typeof a === "function" ? (a as (x: unknown) => unknown)(x) : a;
        },
      ]),
    ),
    sent,
  );
  const onGame = vi.fn();
  const onDone = vi.fn();
  render(
    <ToastHost>
      <GameDayScreen eyebrow="2027 · Regular season" onGame={onGame} onDone={onDone} />
    </ToastHost>,
  );
  return { sent, args, onGame, onDone };
}

const pregame = () => {
  const v = makeView({}, { started: false, starters: [250, 260] });
  v.card = v.state.teams[1].lineup.map((e) => ({ player_id: e.id, position: e.position }));
  return v;
};

describe("Game Day screen", () => {
  it("shows No game today when the first load fails", async () => {
    show({});
    expect(await screen.findByText("No game today")).toBeTruthy();
  });

  it("hands the game to the staff: unmanaged, the day simmed, the box score's result toasted", async () => {
    const { sent, onGame, onDone } = show({
      game_day: pregame(),
      set_managed: pending,
      sim: cleared,
      box_score: { teams: [{ runs: 3 }, { runs: 5 }] },
    });
    fireEvent.click(await screen.findByRole("button", { name: "Sim Game" }));
    fireEvent.click(screen.getByRole("button", { name: "Staff Plays It" }));
    expect(await screen.findByText("W 5-3 vs Away U")).toBeTruthy();
    expect(sent.filter((c) => c !== "game_day")).toEqual(["set_managed", "sim", "box_score"]);
    expect(onGame).toHaveBeenCalledWith(cleared);
    expect(onDone).toHaveBeenCalledOnce();
  });

  it("reloads the state when the sim fails after the game was unmanaged", async () => {
    const { sent, onGame, onDone } = show({
      game_day: pregame(),
      set_managed: pending,
      sim: () => {
        throw "the season is over";
      },
      game_state: cleared,
    });
    fireEvent.click(await screen.findByRole("button", { name: "Sim Game" }));
    fireEvent.click(screen.getByRole("button", { name: "Staff Plays It" }));
    expect(await screen.findByText("the season is over")).toBeTruthy();
    await waitFor(() => expect(onGame).toHaveBeenCalledWith(cleared));
    expect(sent).toContain("game_state");
    expect(onDone).not.toHaveBeenCalled();
    expect(screen.getByRole("button", { name: "Play Ball" })).toBeTruthy();
  });

  it("keeps the game managed and the state alone when unmanaging fails", async () => {
    const { sent, onGame } = show({ game_day: pregame() });
    fireEvent.click(await screen.findByRole("button", { name: "Sim Game" }));
    fireEvent.click(screen.getByRole("button", { name: "Staff Plays It" }));
    expect(await screen.findByText("set_managed failed")).toBeTruthy();
    expect(sent).not.toContain("sim");
    expect(onGame).not.toHaveBeenCalled();
  });

  it("reloads the view with each edit of the pick and returns to the card", async () => {
    const { args } = show({
      game_day: (x: { pick: unknown }) => {
        const v = pregame();
        const pick = x.pick as { order: { player_id: number; position: string }[] | null };
        if (pick.order)
          v.state.teams[1].lineup = pick.order.map((s) => ({
            id: s.player_id,
            position: s.position,
          }));
        return v;
      },
    });
    fireEvent.click(await screen.findByRole("button", { name: "Move First200 P200 down" }));
    await waitFor(() => expect(args).toHaveLength(2));
    const order = (args[1].pick as { order: { player_id: number }[] }).order;
    expect(order.slice(0, 2).map((s) => s.player_id)).toEqual([201, 200]);
    fireEvent.click(await screen.findByRole("button", { name: /Card Lineup/ }));
    await waitFor(() => expect(args).toHaveLength(3));
    expect(args[2].pick).toEqual({ starter: null, order: null });
  });

  it("shows a refused decision above the line score and keeps the view", async () => {
    show({
      game_day: makeView(),
      game_action: () => {
        throw "your team is batting";
      },
    });
    fireEvent.click(await screen.findByRole("button", { name: /Next Batter/ }));
    expect(await screen.findByText("your team is batting")).toBeTruthy();
    expect(screen.getByRole("heading", { name: "Away U at Home U" })).toBeTruthy();
  });

  it("narrates each new play and finishes with the result toast and a fresh state", async () => {
    const start = makeView({ inning: 9, top: false, outs: 2 });
    start.state.teams[0].runs = 2;
    start.state.teams[0].innings = [0, 0, 0, 0, 0, 0, 0, 0, 2];
    start.state.teams[1].innings = [0, 0, 0, 0, 0, 0, 0, 0];
    const walkOff = after(
      start,
      [
        play({
          inning: 9,
          top: false,
          batter: 200,
          event: "home_run",
          runs: 3,
          moves: [
            { player: 205, from: 1, to: 4 },
            { player: 206, from: 2, to: 4 },
            { player: 200, from: 0, to: 4 },
          ],
        }),
      ],
      { over: true },
    );
    walkOff.state.teams[1].runs = 3;
    walkOff.state.teams[1].innings = [0, 0, 0, 0, 0, 0, 0, 0, 3];
    const { onGame } = show({ game_day: start, game_action: walkOff, game_state: cleared });
    fireEvent.click(await screen.findByRole("button", { name: /Next Batter/ }));
    expect(await screen.findByText("W 3-2 vs Away U")).toBeTruthy();
    expect(screen.getByRole("heading", { name: "Final" })).toBeTruthy();
    expect(screen.getAllByText("P200 homers, P205 and P206 score").length).toBeGreaterThan(0);
    await waitFor(() => expect(onGame).toHaveBeenCalledWith(cleared));
  });
});
