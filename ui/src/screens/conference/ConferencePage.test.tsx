import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { installBridge } from "../../testBridge";
import { standingsRow, standingsTable } from "../testFixtures";
import type { ConferenceTab } from "../shell/shellMath";
import { ConferencePage } from "./ConferencePage";

// jsdom draws no layout: an open select scrolls its active option into view.
Element.prototype.scrollIntoView = () => {};

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

const meta = {
  years: [2027],
  award_years: [],
  conferences: [
    { id: 1, name: "Alpha Conference", abbrev: "A" },
    { id: 2, name: "Quiet League", abbrev: "Q" },
  ],
  programs: [],
};
const card = (id: number, school: string) => ({
  id,
  school,
  nickname: "Owls",
  conference: "A",
  city: "Dale",
  state: "OH",
  prestige: 50,
  team_ovr: 60 + id,
  colors: { primary: "#123456", secondary: "#ffffff" },
});
const answers = {
  standings: [
    standingsTable(1, "A", [standingsRow(1), standingsRow(2)], { name: "Alpha Conference" }),
  ],
  list_programs: [card(1, "School 1"), card(2, "School 2")],
  records_meta: meta,
};

function renderPage(conference: string, tab: ConferenceTab, tabs: ConferenceTab[] = []) {
  render(
    <ConferencePage
      conference={conference}
      userProgramId={1}
      year={2027}
      week={1}
      actions={null}
      version={0}
      tab={tab}
      onTab={(t) => tabs.push(t)}
      onConference={() => {}}
      onBack={() => {}}
    />,
  );
}

function show(conference: string, tab: ConferenceTab = "overview") {
  installBridge(answers);
  const tabs: ConferenceTab[] = [];
  renderPage(conference, tab, tabs);
  return tabs;
}

describe("ConferencePage", () => {
  it("shows no average RPI before any team is ranked", async () => {
    const tabs = show("A");
    expect(await screen.findByText("Available after games are played")).toBeTruthy();
    expect(screen.getByText("Conference play has not started")).toBeTruthy();
    expect(screen.getByText("No RPI rankings yet")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Full standings" }));
    fireEvent.click(screen.getByRole("button", { name: "All programs" }));
    expect(tabs).toEqual(["standings", "programs"]);
  });

  it.each(["overview", "standings", "programs"] as const)(
    "a conference without members this season says so on %s and keeps its tabs",
    async (tab) => {
      show("Q", tab);
      expect(await screen.findByText("No member programs this season")).toBeTruthy();
      expect(screen.getByRole("heading", { name: "Quiet League" })).toBeTruthy();
      expect(screen.getByRole("button", { name: "Awards" })).toBeTruthy();
    },
  );

  it.each([
    [null, null, "1 of 2 conferences · 2 ranked teams"],
    [1, 2, "1 of 2 tiers · 2 ranked teams"],
  ])("places the average RPI among the other tables (tiers %s and %s)", async (a, q, text) => {
    const ranked = (id: number, rank: number) => standingsRow(id, { rpi_rank: rank });
    installBridge({
      ...answers,
      standings: [
        standingsTable(1, "A", [ranked(1, 3), ranked(2, 9)], { tier: a }),
        standingsTable(2, "Q", [ranked(5, 40)], { tier: q }),
      ],
    });
    renderPage("A", "overview");
    expect(await screen.findByText(text)).toBeTruthy();
  });

  it("says a conference nobody knows is unavailable", async () => {
    show("Z");
    expect(await screen.findByText("Conference unavailable")).toBeTruthy();
  });

  it("offers to load again after a failure", async () => {
    let calls = 0;
    installBridge({
      ...answers,
      standings: () => {
        if (++calls === 1) throw "database error: disk I/O error";
        return answers.standings;
      },
    });
    renderPage("A", "standings");
    expect(await screen.findByText("database error: disk I/O error")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Retry conference" }));
    expect(await screen.findByRole("table", { name: "Alpha Conference standings" })).toBeTruthy();
  });

  it("marks a sure berth and a program out of the race, as Standings does", async () => {
    installBridge({
      ...answers,
      standings: [
        standingsTable(
          1,
          "A",
          [standingsRow(1, { berth: "clinched" }), standingsRow(2, { berth: "out" })],
          { name: "Alpha Conference", berths: 1 },
        ),
      ],
    });
    renderPage("A", "standings");
    const table = await screen.findByRole("table", { name: "Alpha Conference standings" });
    const [first, second] = within(table).getAllByRole("row").slice(1);
    expect(within(first).getByTitle("Clinched a tournament berth").textContent).toBe("x");
    expect(first.classList.contains("out")).toBe(false);
    expect(within(second).queryByTitle("Clinched a tournament berth")).toBeNull();
    expect(second.classList.contains("out")).toBe(true);
  });

  it("shows beside the places the regular season's RPI that set them, as Standings does", async () => {
    // Level in conference play, placed by the regular season; the postseason put 2 ahead.
    const rows = [
      standingsRow(1, { conf_w: 3, rpi_rank: 20, regular_rpi_rank: 9 }),
      standingsRow(2, { conf_w: 3, rpi_rank: 15, regular_rpi_rank: 10 }),
    ];
    installBridge({
      ...answers,
      standings: [standingsTable(1, "A", rows, { name: "Alpha Conference" })],
    });
    renderPage("A", "standings");
    const table = await screen.findByRole("table", { name: "Alpha Conference standings" });
    const [head, ...body] = within(table).getAllByRole("row");
    expect(body.map((r) => within(r).getAllByRole("cell").at(-1)?.textContent)).toEqual([
      "9",
      "10",
    ]);
    expect(within(head).getByTitle("Regular-season RPI rank, which set the places")).toBeTruthy();
  });
});
