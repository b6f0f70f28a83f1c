import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { WeekGame } from "../../api/replies/results";
import { installBridge } from "../../testBridge";
import { boxScore, scheduleGame, standingsRow, standingsTable, starter } from "../testFixtures";
import { Home } from "./Home";
import type { MetricRank, RpiMove } from "../../api/replies/weekReport";

const metric = (key: string, kind: MetricRank["kind"], value: number, national: number) => ({
  key,
  label: key.toUpperCase(),
  title: `${key} title`,
  group: "batting",
  kind,
  value,
  league: value,
  national,
  teams: 20,
  conference: 1,
  conference_teams: 5,
});

const move = (program_id: number, rank: number, prior: number): RpiMove => ({
  program_id,
  school: `School ${program_id}`,
  w: 1,
  l: 1,
  rank,
  prior,
});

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

function show(extra: Record<string, unknown> = {}) {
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
    ...extra,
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
    // The school set apart in its own direction.
    expect(
      within(ahead).getByText("School 9", { selector: "bdi" }).parentElement?.textContent,
    ).toBe("Tue at School 9");
    expect(within(cards[0]).getByText("S. Ours32")).toBeTruthy();
    expect(within(cards[0]).getByText("S. Theirs32")).toBeTruthy();
  });

  it("shows the standings record and the recent games newest first", async () => {
    const { container } = show();
    expect(await screen.findByText("Recent")).toBeTruthy();
    expect(container.querySelector(".stat.pulse .stat-value")?.textContent).toBe("1-1");
    const recent = [...container.querySelectorAll(".recent-game")].map((b) => b.textContent);
    expect(recent).toEqual(["Wk 2 · Frivs School 8L 1-7", "Wk 1 · Frivs School 9W 5-2"]);
    // The RPI trend is in the week's reply, which may come after the schedule and standings.
    expect(await screen.findByRole("img", { name: "RPI by week: 20, 12" })).toBeTruthy();
    expect(screen.getByRole("img", { name: "Run differential by game, −3 overall" })).toBeTruthy();
    fireEvent.click(container.querySelector(".recent-game")!);
    expect(await screen.findByRole("button", { name: "Close" })).toBeTruthy();
  });
});

describe("Home's league panels", () => {
  const league = {
    team_ranks: (a: Record<string, unknown>) =>
      a.programId === 1
        ? [
            metric("avg", "rate", 0.3, 2),
            metric("era", "per", 3.456, 20),
            metric("hr", "count", 12, 5),
          ]
        : [
            metric("era", "per", 4.1, 11),
            metric("avg", "rate", 0.25, 15),
            metric("k9", "per", 9.04, 3),
          ],
    week_notes: [
      {
        program_id: 9,
        school: "School 9",
        label: "Conference race",
        title: "School 9 takes first in the B",
      },
      {
        program_id: 8,
        school: "School 8",
        label: "Winning streak",
        title: "School 8 has won 7 straight",
      },
    ],
    rpi_moves: [move(9, 3, 9), move(1, 12, 20), move(8, 30, 22), move(4, 31, 23), move(5, 40, 40)],
  };

  it("compares both teams' national ranks on the metrics they share", async () => {
    show(league);
    await screen.findByText("National rank");
    const rows = [...document.querySelectorAll(".rank-row")];
    expect(rows.map((r) => r.getAttribute("title"))).toEqual(["avg title", "era title"]);
    expect(rows.map((r) => r.textContent)).toEqual([
      ".300 2ndAVG.250 15th",
      "3.46 20thERA4.10 11th",
    ]);
    const fills = [...rows[1].querySelectorAll<HTMLElement>(".rank-fill")].map(
      (f) => f.style.width,
    );
    // The last of 20 still shows a sliver; 11th of 20 is round(10 / 20 × 100).
    expect(fills).toEqual(["5%", "50%"]);
  });

  it("lists the week's notes and the risers and fallers, with our move on the RPI tile", async () => {
    show(league);
    // Each note's school is set apart in its own direction.
    const noteOf = (school: string) =>
      screen.getAllByText(school, { selector: ".league-notes bdi" })[0].closest("li")!.textContent;
    await screen.findByText("Around the league");
    expect(noteOf("School 9")).toBe("Conference race School 9 takes first in the B");
    expect(noteOf("School 8")).toBe("Winning streak School 8 has won 7 straight");
    // The moves are a reply apart from the notes.
    await waitFor(() =>
      expect(document.querySelector(".rpi-move")?.textContent).toBe(" ▲8 this week"),
    );
    fireEvent.click(screen.getByRole("button", { name: "Risers" }));
    const rows = () => [...document.querySelectorAll(".rpi-list tr")].map((r) => r.textContent);
    expect(rows()).toEqual(["12School 1▲81-1", "3School 9▲61-1"]);
    fireEvent.click(screen.getByRole("button", { name: "Fallers" }));
    // Equal moves: the better current rank first.
    expect(rows()).toEqual(["30School 8▼81-1", "31School 4▼81-1"]);
  });

  it("shows only the top list without moves, and leaves out a failed notes panel", async () => {
    show({
      ...league,
      rpi_moves: [],
      week_notes: () => {
        throw "no notes";
      },
    });
    await screen.findByText("Recent");
    expect(screen.queryByRole("group", { name: "RPI list" })).toBeNull();
    expect(document.querySelectorAll(".rpi-list tr")).toHaveLength(2);
    expect(screen.queryByText("Around the league")).toBeNull();
    expect(screen.queryByText("no notes")).toBeNull();
  });
});
