import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { WeekGame } from "../../api/replies/results";
import { installBridge } from "../../testBridge";
import { boxScore, scheduleGame, standingsRow, standingsTable, starter } from "../testFixtures";
import { Home } from "./Home";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

const weekGame = (id: number, opponent: number, weekday: string, home = true): WeekGame => ({
  game_id: id,
  day: id,
  week: 3,
  weekday,
  stage: "regular",
  home,
  conference: opponent === 4,
  opponent_id: opponent,
  ours: starter(id * 10, `Ours${id}`),
  theirs: starter(id * 10 + 1, `Theirs${id}`),
});

const schedule = [
  scheduleGame(1, { week: 1, opponent_id: 9, opponent: "School 9", runs_for: 5, runs_against: 2 }),
  scheduleGame(2, { week: 2, opponent_id: 8, opponent: "School 8", runs_for: 1, runs_against: 7 }),
  scheduleGame(3, { week: 3, opponent_id: 4, opponent: "School 4" }),
];

function show() {
  installBridge({
    schedule,
    standings: [
      standingsTable(1, "A", [
        standingsRow(4, { w: 2, l: 0, conf_w: 0 }),
        standingsRow(1, { w: 1, l: 1, rpi_rank: 12 }),
      ]),
      standingsTable(2, "B", [standingsRow(9, { rpi_rank: 3 }), standingsRow(8)]),
    ],
    home_week: {
      games: [
        weekGame(31, 9, "Tue", false),
        weekGame(32, 4, "Fri"),
        weekGame(33, 4, "Sat"),
        weekGame(34, 4, "Sun"),
      ],
      rpi: [
        { week: 1, rank: 20 },
        { week: 2, rank: 12 },
      ],
    },
    roster: {
      program: { school: "School 1", colors: { primary: "#123456", secondary: "#abcdef" } },
      players: [],
    },
    box_score: boxScore(2, 8, 1),
  });
  return render(
    <Home
      programId={1}
      conference="A"
      year={2027}
      week={2}
      onScoreboard={() => {}}
      eyebrow="2027"
      actions={null}
      version={0}
    />,
  );
}

describe("Home", () => {
  it("fills the starter cards with the weekend series and names the midweek game apart", async () => {
    show();
    const ahead = await screen.findByRole("region", { name: "The week ahead" });
    const cards = within(ahead).getAllByRole("button", { name: / game preview$/ });
    expect(cards.map((c) => c.getAttribute("aria-label"))).toEqual([
      "Fri game preview",
      "Sat game preview",
      "Sun game preview",
    ]);
    expect(within(ahead).getByText("Week 3 · 4 games · Conference")).toBeTruthy();
    expect(within(ahead).getByText("Tue at School 9")).toBeTruthy();
    expect(within(cards[0]).getByText("S. Ours32")).toBeTruthy();
    expect(within(cards[0]).getByText("S. Theirs32")).toBeTruthy();
  });

  it("shows the standings record and the recent games newest first", async () => {
    const { container } = show();
    expect(await screen.findByText("Recent")).toBeTruthy();
    expect(container.querySelector(".stat.pulse .stat-value")?.textContent).toBe("1-1");
    const recent = [...container.querySelectorAll(".recent-game")].map((b) => b.textContent);
    expect(recent).toEqual(["Wk 2 · Frivs School 8L 1-7", "Wk 1 · Frivs School 9W 5-2"]);
    expect(screen.getByRole("img", { name: "RPI by week: 20, 12" })).toBeTruthy();
    expect(screen.getByRole("img", { name: "Run differential by game, −3 overall" })).toBeTruthy();
    fireEvent.click(container.querySelector(".recent-game")!);
    expect(await screen.findByRole("button", { name: "Close" })).toBeTruthy();
  });
});
