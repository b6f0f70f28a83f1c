import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { StrictMode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { ToastHost } from "../../components/Toasts";
import { installBridge } from "../../testBridge";
import { GameShell } from "./GameShell";
import { scheduleGame, standingsRow, standingsTable } from "../testFixtures";
import { bracket } from "../postseason/bracketFixtures";
import { testState } from "./testState";
import { weekReport } from "../weekreport/reportFixture";
import { reportMemory } from "./weekReportTrigger";
import { evaluation } from "../career/evaluationFixture";
import { season } from "../history/historyFixtures";
import type { TierMoves } from "../review/review.data";
import { ceremony } from "../records/recordsFixtures";
import { awardsShownKey } from "../records/recordsMath";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
  localStorage.clear();
  reportMemory.clear();
});

const week = (w: number) =>
  testState({ year: 2027, user_program_id: 4, next_day: (w - 1) * 7, week: w });

const game = (id: number, runsFor: number | null, runsAgainst: number | null) =>
  scheduleGame(id, {
    opponent_id: 9,
    opponent: "Hill",
    runs_for: runsFor,
    runs_against: runsAgainst,
  });

const roster = {
  program: {
    school: "Lake State",
    nickname: "Owls",
    conference: "C1",
    colors: { primary: "#224466", secondary: "#ffcc00" },
    prestige: 50,
  },
  players: [],
};

function renderShell(sim: () => unknown) {
  let played = false;
  installBridge({
    roster,
    list_programs: [],
    take_unlocks: [],
    home_week: { games: [], rpi: [] },
    season_week_report: weekReport({ from_week: 1, to_week: 1, title: "Split with Hill" }),
    // The heading line carries the record of the program's row, wherever its table stands.
    standings: () => [
      { rows: [{ program_id: 8, w: 9, l: 0, conf_w: 0, conf_l: 0 }] },
      {
        rows: [
          { program_id: 3, w: 0, l: 0, conf_w: 0, conf_l: 0 },
          {
            program_id: 4,
            w: played ? 1 : 0,
            l: played ? 1 : 0,
            conf_w: 0,
            conf_l: played ? 1 : 0,
          },
        ],
      },
    ],
    schedule: () =>
      played ? [game(1, 5, 2), game(2, 1, 3)] : [game(1, null, null), game(2, null, null)],
    sim: () => {
      const reply = sim();
      played = true;
      return reply;
    },
  });
  render(
    <ToastHost>
      <GameShell state={week(1)} onExit={() => {}} />
    </ToastHost>,
  );
}

describe("the in-game shell", () => {
  it("sims a week, opens its report and offers the next week", async () => {
    renderShell(() => week(2));
    expect(await screen.findByText("Lake State")).toBeTruthy();
    expect(document.querySelector(".page-header .eyebrow")?.textContent).toBe(
      "2027 · Regular Season",
    );
    expect(screen.getByRole("heading", { name: "Home" })).toBeTruthy();
    // The season's screens and the team's are in the navigation.
    expect(screen.getByRole("button", { name: "Home" })).toBeTruthy();
    expect(screen.getByRole("button", { name: "Schedule" })).toBeTruthy();
    expect(screen.getByRole("button", { name: "Standings" })).toBeTruthy();
    expect(screen.getByRole("button", { name: "Lineup" })).toBeTruthy();
    expect(screen.getByRole("button", { name: "Stats" })).toBeTruthy();
    expect(screen.getByText("Regular season")).toBeTruthy();
    // The actions sit in Home's header, drawn once Home's own replies are in.
    fireEvent.click(await screen.findByRole("button", { name: "Sim Week 1" }));
    expect(await screen.findByRole("dialog", { name: "Week 1 report" })).toBeTruthy();
    expect(await screen.findByText("Split with Hill")).toBeTruthy();
    // The report stands in for the results toast.
    expect(screen.queryByText("1-1 overall")).toBeNull();
    expect(await screen.findByRole("button", { name: "Sim Week 2" })).toBeTruthy();
    await vi.waitFor(() =>
      expect(document.querySelector(".page-header .eyebrow")?.textContent).toBe(
        "2027 · Regular Season · 1-1 (0-1)",
      ),
    );
    fireEvent.keyDown(screen.getByRole("dialog"), { key: "Enter" });
    expect(screen.queryByRole("dialog")).toBeNull();
    fireEvent.click(await screen.findByRole("button", { name: "Week 1 Report" }));
    expect(await screen.findByRole("dialog", { name: "Week 1 report" })).toBeTruthy();
  });

  it("toasts the results of a sim that stays in the week", async () => {
    renderShell(() => week(1));
    fireEvent.click(await screen.findByRole("button", { name: "Sim Week 1" }));
    expect(await screen.findByText("Went 1-1")).toBeTruthy();
    expect(screen.getByText("1-1 overall")).toBeTruthy();
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("shows a failing action's message above the buttons, which work again", async () => {
    renderShell(() => {
      throw "today's game comes first";
    });
    const sim = await screen.findByRole("button", { name: "Sim Week 1" });
    fireEvent.click(sim);
    expect((await screen.findByRole("alert")).textContent).toBe("today's game comes first");
    await vi.waitFor(
      () =>
        expect(
          (screen.getByRole("button", { name: "Sim Week 1" }) as HTMLButtonElement).disabled,
        ).toBe(false),
      { timeout: 10000 },
    );
  });
});

describe("the shell's standings load", () => {
  it("logs a failure as unhandled and shows it nowhere above the actions", async () => {
    const logged: string[] = [];
    installBridge({
      roster,
      list_programs: [],
      take_unlocks: [],
      home_week: { games: [], rpi: [] },
      schedule: [],
      log_error: (a: Record<string, unknown>) => {
        logged.push(String(a.message));
        return null;
      },
    });
    render(
      <ToastHost>
        <GameShell state={week(1)} onExit={() => {}} />
      </ToastHost>,
    );
    await vi.waitFor(() => expect(logged).toContain("unhandled: standings failed"));
    expect(document.querySelector(".page-header .eyebrow")?.textContent).toBe(
      "2027 · Regular Season",
    );
    expect(document.querySelector(".phase-bar [role=alert]")).toBeNull();
  });
});

// After a relegation the roster already names next season's conference while the standings
// still hold the season played: the link follows the table that holds the program.
describe("the sidebar's conference link", () => {
  const tiers = [
    standingsTable(1, "T1", [standingsRow(3), standingsRow(4)], { name: "Tier One" }),
    standingsTable(2, "T2", [standingsRow(8)], { name: "Tier Two" }),
  ];
  const relegated = { ...roster, program: { ...roster.program, conference: "T2" } };

  it.each([
    ["the table that holds the program", tiers, "T1 · 2027", "Tier One"],
    ["the roster's conference when no table holds it", [tiers[1]], "T2 · 2027", "Tier Two"],
  ])("names the season and opens %s", async (_, standings, label, title) => {
    installBridge({
      roster: relegated,
      list_programs: [],
      take_unlocks: [],
      home_week: { games: [], rpi: [] },
      schedule: [],
      standings,
      records_meta: { years: [2027], award_years: [], conferences: [], programs: [] },
    });
    render(
      <ToastHost>
        <GameShell state={week(1)} onExit={() => {}} />
      </ToastHost>,
    );
    const link = await screen.findByRole("button", { name: label });
    fireEvent.click(link);
    expect(await screen.findByRole("heading", { name: title })).toBeTruthy();
  });
});

describe("the shell's postseason actions", () => {
  function renderPostseason(brackets: unknown) {
    installBridge({
      roster,
      list_programs: [],
      take_unlocks: [],
      standings: [],
      schedule: [],
      league_rules: {},
      brackets,
    });
    render(
      <ToastHost>
        <GameShell
          state={testState({
            year: 2027,
            user_program_id: 4,
            phase: "postseason",
            week: null,
            standing: "alive",
          })}
          onExit={() => {}}
        />
      </ToastHost>,
    );
  }

  it("offers Sim this Round to a program whose conference tournament is over for it", async () => {
    renderPostseason([bracket("conference", 20, { records: [[4, 1, 2]], champion_id: 9 })]);
    expect(await screen.findByRole("button", { name: "Sim this Round" })).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Play Next Game" })).toBeNull();
  });

  it("offers Play Next Game to a program still live in its bracket", async () => {
    renderPostseason([bracket("conference", 20, { records: [[4, 1, 1]] })]);
    expect(await screen.findByRole("button", { name: "Play Next Game" })).toBeTruthy();
  });
});

// A phase's hint stays up while its phase lasts: the next phase and leaving the save take it down.
describe("the shell's phase hints", () => {
  const hintTitles = () => [...document.querySelectorAll(".toast-title")].map((t) => t.textContent);
  function renderPreseason(strict = false) {
    installBridge({
      roster,
      list_programs: [],
      take_unlocks: [],
      standings: [],
      training: { max: 0, used: 0 },
      lineup: { custom: false },
      home_week: { games: [], rpi: [] },
      schedule: [],
      advance: testState({ year: 2027, user_program_id: 4, phase: "regular_season", week: 1 }),
    });
    const shell = (open: boolean) => (
      <ToastHost>
        {open && (
          <GameShell
            state={testState({ year: 2027, user_program_id: 4, phase: "preseason", week: null })}
            onExit={() => {}}
          />
        )}
      </ToastHost>
    );
    const view = render(strict ? <StrictMode>{shell(true)}</StrictMode> : shell(true));
    return { leave: () => view.rerender(shell(false)) };
  }

  it("takes the preseason's hint down when the season starts", async () => {
    renderPreseason();
    await vi.waitFor(() => expect(hintTitles()).toEqual(["Preseason"]));
    // The staff's lineup asks once more.
    fireEvent.click(await screen.findByRole("button", { name: "Start Season" }));
    fireEvent.click(await screen.findByRole("button", { name: /^Start With/ }));
    await screen.findByRole("heading", { name: "Home" });
    await vi.waitFor(() => expect(hintTitles()).toEqual(["Regular season"]));
  });

  it("takes the hint down when the player leaves the save", async () => {
    const { leave } = renderPreseason();
    await vi.waitFor(() => expect(hintTitles()).toEqual(["Preseason"]));
    leave();
    expect(hintTitles()).toEqual([]);
  });

  it("keeps the hint up when its effect runs twice on the first draw", async () => {
    renderPreseason(true);
    await vi.waitFor(() => expect(hintTitles()).toEqual(["Preseason"]));
  });
});

// After accepting an offer he holds program 2 until the year turns. The review stays with
// program 1, whose season he coached and whose title the standing reports, and names it where it
// would say "your"; every heading carries the record of the program he holds.
describe("Season Review after taking a new job", () => {
  const tier = (id: number, abbrev: string, moves: Partial<TierMoves> = {}): TierMoves => ({
    conference_id: id,
    abbrev,
    name: `${abbrev} Conference`,
    tier: id,
    promoted: [],
    relegated: [],
    ...moves,
  });
  const summaryRow = (id: number, abbrev: string, rank: number) => ({
    conference_id: id,
    conference: abbrev,
    name: `${abbrev} Conference`,
    members_before: 2,
    members: 2,
    prestige_before: null,
    prestige: null,
    payout_before: null,
    payout: 500000,
    rank_before: null,
    rank,
    bids: 0,
    omaha: 0,
    best_finish: "none",
  });
  // Program 1 played in C1 and goes down to C2; program 2 played in C2 and stays there.
  const conferenceOf = (a: Record<string, unknown>) => (a.programId === 1 ? 1 : 2);

  /** The save in Season Review of 2027 held by `held`; `moved` when he left program 1 for 2. */
  function renderReview(held: number, moved: boolean) {
    const final = bracket("final", 1, {
      name: "Finals",
      champion_id: 1,
      records: [
        [1, 2, 0],
        [5, 0, 2],
      ],
    });
    const regional = bracket("regional", 3, {
      name: "Town Regional",
      champion_id: 6,
      records: [
        [2, 0, 2],
        [6, 3, 0],
      ],
    });
    const school = `S${held}`;
    installBridge({
      roster: { ...roster, program: { ...roster.program, school, conference: `C${held}` } },
      list_programs: [],
      take_unlocks: [],
      coaching_career: {
        name: "Dana Reyes",
        seasons: [],
        stops: [],
        turned_down: [],
        honors: [],
        reputation: 50,
        firing: true,
        coach: { recruiting: 50, scouting: 50, development: 50, points: 0 },
      },
      mandate: () => {
        throw "no mandate";
      },
      standings: [
        standingsTable(1, "C1", [standingsRow(1, { w: 40, l: 16, conf_w: 20, conf_l: 4 })]),
        standingsTable(2, "C2", [standingsRow(2, { w: 5, l: 51, conf_w: 1, conf_l: 23 })]),
      ],
      season_review: [
        season(2027, { program_id: 1, school: "S1", conference: "C1", w: 40, l: 16 }),
        season(2027, { program_id: 2, school: "S2", conference: "C2", w: 5, l: 51 }),
      ],
      evaluation: evaluation({ school: "S1", moved_to: moved ? "S2" : null }),
      team_stats: { batting: [], pitching: [], fielding: [] },
      team_ranks: [],
      rushmore_carvings: [],
      brackets: [regional, final],
      schedule: [],
      home_week: { games: [], rpi: [] },
      league_rules: {},
      award_ceremony: ceremony,
      conference_summary: [summaryRow(1, "C1", 1), summaryRow(2, "C2", 2)],
      conference_revenue_review: (a: Record<string, unknown>) => ({
        conference_id: conferenceOf(a),
        conference: `C${conferenceOf(a)}`,
        name: `C${conferenceOf(a)} Conference`,
        members: 2,
        average_prestige: 50,
        starting_average_prestige: null,
        projected_payout: 500000,
        previous_payout: 450000,
      }),
      promotions: (a: Record<string, unknown>) => ({
        moving: 1,
        home: conferenceOf(a),
        tiers: [
          tier(1, "C1", {
            relegated: [
              {
                program_id: 1,
                school: "S1",
                conf_w: 20,
                conf_l: 4,
                conf_rank: 2,
                rpi_rank: null,
                regular_rpi_rank: null,
                to: "C2",
              },
            ],
          }),
          tier(2, "C2"),
        ],
      }),
    });
    render(
      <ToastHost>
        <GameShell
          state={testState({
            year: 2027,
            phase: "postseason_wrap",
            user_program_id: held,
            week: null,
            standing: "champion",
            promotion: 1,
          })}
          onExit={() => {}}
        />
      </ToastHost>,
    );
  }
  const renderAfterMove = () => renderReview(2, true);
  const headingLine = () => document.querySelector(".page-header .eyebrow")?.textContent;

  it("tells the coached program's season in the postseason run", async () => {
    renderAfterMove();
    await vi.waitFor(() => expect(headingLine()).toBe("2027 · Season Review · 5-51 (1-23)"));
    fireEvent.click(screen.getByRole("button", { name: "Postseason" }));
    const run = await screen.findByRole("group", { name: "Your run" });
    const section = run.closest("section")!;
    expect(section.textContent).toContain("S1");
    expect(section.textContent).toContain("National Champions");
    expect(section.textContent).not.toContain("S2");
  });

  it("carries the held program's record in the heading of every screen", async () => {
    localStorage.setItem(awardsShownKey("s1", 2027), "1");
    renderAfterMove();
    const views = [
      "Team Review",
      "Postseason",
      "National Review",
      "Conference Summary",
      "Promotion & Relegation",
      "Awards",
      "Evaluation",
      "Career",
      "Home",
      "Roster",
      "Team Review",
    ];
    const nav = () => within(document.querySelector<HTMLElement>(".shell-nav")!);
    for (const view of views) {
      fireEvent.click(await nav().findByRole("button", { name: new RegExp(`^${view}(,|$)`) }));
      await vi.waitFor(() => expect(headingLine()).toBe("2027 · Season Review · 5-51 (1-23)"));
    }
  });

  const region = (name: string) => () => screen.findByRole("region", { name });
  // The ceremony's summary of the program's honors: program 1's players and coach.
  const honors = () =>
    vi.waitFor(() => {
      const summary = document.querySelector(".ceremony-summary .section");
      if (!summary) throw new Error("no summary yet");
      return summary;
    });
  const teamHero = () => region("Season")();
  // The bodies tell program 1's season and name it; without a move they say "your".
  it.each([
    ["Team Review", true, teamHero, ["2027 season at S1"]],
    ["Team Review", false, teamHero, ["2027 season"]],
    [
      "Conference Summary",
      true,
      region("S1's conference"),
      ["C1 Conference", "vs. S1's 2026 books"],
    ],
    [
      "Conference Summary",
      false,
      region("Your conference"),
      ["C1 Conference", "vs. your 2026 books"],
    ],
    [
      "Promotion & Relegation",
      true,
      region("S1"),
      ["2027 · S1 · C1 Conference", "Relegated to C2"],
    ],
    ["Promotion & Relegation", false, region("Your program"), ["2027 · C1 Conference"]],
    ["Awards", true, honors, ["S1", "Cy Cole"]],
    ["Awards", false, honors, ["Your program", "Cy Cole"]],
  ])("names the school in %s after a move (%s)", async (view, moved, body, told) => {
    localStorage.setItem(awardsShownKey("s1", 2027), "1");
    renderReview(moved ? 2 : 1, moved);
    const record = moved ? "5-51 (1-23)" : "40-16 (20-4)";
    fireEvent.click(await screen.findByRole("button", { name: view }));
    await vi.waitFor(() => expect(headingLine()).toBe(`2027 · Season Review · ${record}`));
    const text = (await body()).textContent;
    for (const t of told) expect(text).toContain(t);
    if (!moved) expect(text).not.toContain("S1's");
  });
});
