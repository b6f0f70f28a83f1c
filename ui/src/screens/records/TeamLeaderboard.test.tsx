import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { LeagueTeamStats, StatColumn } from "../../api/replies/weekReport";
import { installBridge } from "../../testBridge";
import { meta } from "./recordsFixtures";
import { TeamLeaderboard } from "./TeamLeaderboard";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

const col = (key: string, label: string, kind: StatColumn["kind"], lower = false): StatColumn => ({
  key,
  label,
  title: `${label} title`,
  group: "batting",
  kind,
  lower,
});

// Four of the league's metrics are enough to show formats, the OPS column and lower-is-better.
const reply: LeagueTeamStats = {
  columns: [
    col("rpg", "R/G", "per"),
    col("obp", "OBP", "rate"),
    col("slg", "SLG", "rate"),
    col("era", "ERA", "per", true),
    col("e", "E", "count", true),
  ],
  teams: [
    {
      program_id: 1,
      school: "Alder",
      conference_id: 4,
      conference: "LAKE",
      w: 10,
      l: 5,
      conf_w: 4,
      conf_l: 2,
      values: [6.2, 0.38, 0.45, 4.5, 20],
    },
    {
      program_id: 2,
      school: "Birch",
      conference_id: 5,
      conference: "RVL",
      w: 12,
      l: 3,
      conf_w: 5,
      conf_l: 1,
      values: [5.1, 0.33, 0.4, 3.25, 12],
    },
    {
      program_id: 3,
      school: "Cedar",
      conference_id: 4,
      conference: "LAKE",
      w: 3,
      l: 12,
      conf_w: 1,
      conf_l: 5,
      values: [7.3, 0.36, 0.5, 6.0, 31],
    },
  ],
};

function show(answer: unknown = reply) {
  const args: unknown[] = [];
  installBridge({
    league_team_stats: (a: Record<string, unknown>) => {
      args.push(a);
      if (typeof answer === "function") return answer();
      return answer;
    },
  });
  render(<TeamLeaderboard meta={meta} programId={1} conferenceId={4} version={0} />);
  return args;
}

const schools = () =>
  [...document.querySelectorAll(".team-stats-table tbody tr td:first-child")].map(
    (td) => td.textContent,
  );
const header = (label: string) =>
  screen.getByRole("button", { name: (n) => n.replace(/[▾▴]$/, "") === label });

describe("TeamLeaderboard", () => {
  it("asks for the newest season and lists the teams best record first, ours marked", async () => {
    const args = show();
    await screen.findByText("Birch");
    expect(args).toEqual([{ season: 2028 }]);
    expect(schools()).toEqual(["Birch", "Alder", "Cedar"]);
    expect(document.querySelector("tr.ratings-mine")!.textContent).toContain("Alder");
    expect(screen.getByText("3 teams")).toBeTruthy();
    const alder = [...document.querySelectorAll("tr.ratings-mine td")].map((td) => td.textContent);
    // Team, Conf, W-L, Conf W-L, R/G, OBP, SLG, OPS, ERA, E
    expect(alder).toEqual([
      "Alder",
      "LAKE",
      "10-5",
      "4-2",
      "6.20",
      ".380",
      ".450",
      ".830",
      "4.50",
      "20",
    ]);
  });

  it.each([
    ["ERA", ["Birch", "Alder", "Cedar"]],
    ["E", ["Birch", "Alder", "Cedar"]],
    ["R/G", ["Cedar", "Alder", "Birch"]],
    ["OPS", ["Cedar", "Alder", "Birch"]],
  ])("puts the best teams first on the first press of %s", async (label, order) => {
    show();
    await screen.findByText("Birch");
    fireEvent.click(header(label));
    expect(schools()).toEqual(order);
  });

  it("filters by conference and search, and says when nothing matches", async () => {
    show();
    await screen.findByText("Birch");
    fireEvent.change(screen.getByRole("searchbox"), { target: { value: "  lake " } });
    expect(schools()).toEqual(["Alder", "Cedar"]);
    fireEvent.change(screen.getByRole("searchbox"), { target: { value: "zzz" } });
    expect(screen.getByText("No matching teams")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Reset" }));
    expect(schools()).toHaveLength(3);
  });

  it("shows a failure with a retry, and an empty season as no games played", async () => {
    show(() => {
      throw "database error: locked";
    });
    expect(await screen.findByText("database error: locked")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Retry team stats" })).toBeTruthy();
    cleanup();
    show({ columns: reply.columns, teams: [] });
    expect(await screen.findByText("No games played")).toBeTruthy();
  });
});
