import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { setNaming } from "../../naming/naming";
import { installBridge } from "../../testBridge";
import { AwardTeams } from "./AwardCards";
import { AwardsView } from "./AwardsView";
import { awardRow, meta } from "./recordsFixtures";

afterEach(() => {
  cleanup();
  setNaming(null);
  delete window.__corvane__;
});

describe("AwardTeams", () => {
  it("draws only the teams that have picks and counts the user's", () => {
    const picks = [1, 2, 1, 3, 4, 5, 6, 7, 8].map((program_id, i) =>
      awardRow({ kind: "all_american", team: i < 5 ? 1 : 2, player_id: i + 1, program_id }),
    );
    render(<AwardTeams awards={picks} teams={3} programId={1} />);
    expect(document.querySelectorAll(".team-card")).toHaveLength(2);
    expect(screen.getByText("2 of 5 yours")).toBeTruthy();
    expect(screen.getByText("First team")).toBeTruthy();
    expect(screen.getByText("Second team")).toBeTruthy();
  });

  it("shows who was not awarded", () => {
    render(<AwardTeams awards={[]} teams={1} programId={1} title="Gold Gloves" />);
    expect(screen.getByText("Not awarded")).toBeTruthy();
  });
});

describe("AwardsView", () => {
  const awards = [
    awardRow({ player_id: 1 }),
    awardRow({
      kind: "all_conference",
      conference_id: 4,
      conference: "LAKE",
      player_id: 2,
      slot: "SS",
      program_id: 1,
    }),
  ];

  it("lists the national awards and the user's conference", async () => {
    const sent: string[] = [];
    installBridge({ awards }, sent);
    render(<AwardsView meta={meta} programId={1} conferenceId={4} version={0} />);
    expect(await screen.findByText("National")).toBeTruthy();
    expect(screen.getAllByText("Jo Day").length).toBeGreaterThan(0);
    expect(screen.getAllByText("Not awarded").length).toBeGreaterThan(0);
    expect(screen.getAllByText("Lakeshore").length).toBeGreaterThan(0);
    expect(screen.getByText("1 of 1 yours")).toBeTruthy();
    expect(screen.getByText("Conference page")).toBeTruthy();
  });

  it("fixed to a conference shows neither the nation nor the pickers", async () => {
    installBridge({ awards });
    render(<AwardsView meta={meta} programId={1} conferenceId={4} version={0} fixed />);
    expect(await screen.findByText("1 of 1 yours")).toBeTruthy();
    expect(screen.queryByText("National")).toBeNull();
    expect(screen.queryByText("Conference page")).toBeNull();
    expect(screen.queryByRole("button", { name: /Conference/ })).toBeNull();
  });

  it.each([
    [null, "Lakeshore All-Conference"],
    [{ all_conference: "All-Circuit" }, "Lakeshore All-Circuit"],
  ])("names the conference's team by the universe's title (%j)", async (naming, team) => {
    setNaming(naming);
    installBridge({ awards });
    render(<AwardsView meta={meta} programId={1} conferenceId={4} version={0} fixed />);
    // The conference's name is set apart in the line by its isolating marks.
    const unmarked = (text: string) => text.replace(/[\u2068\u2069]/g, "");
    expect(await screen.findByText(team, { normalizer: unmarked })).toBeTruthy();
  });

  it("says so when no season has awards, or the conference none", async () => {
    installBridge({ awards: [awardRow({})] });
    const { unmount } = render(
      <AwardsView meta={{ ...meta, award_years: [] }} programId={1} conferenceId={4} version={0} />,
    );
    expect(screen.getByText("No awards yet")).toBeTruthy();
    unmount();
    render(<AwardsView meta={meta} programId={1} conferenceId={4} version={0} />);
    expect(await screen.findByText("No conference awards this season")).toBeTruthy();
  });
});
