import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { installBridge } from "../../testBridge";
import { standingsRow, standingsTable } from "../testFixtures";
import { Standings } from "./Standings";

// jsdom draws no layout: an open select scrolls its active option into view.
Element.prototype.scrollIntoView = () => {};

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

function show(tables: unknown, conference = "B") {
  installBridge({ standings: tables, schedule: [] });
  return render(
    <Standings
      programId={5}
      conference={conference}
      year={2027}
      eyebrow="2027"
      actions={null}
      version={0}
    />,
  );
}

describe("Standings", () => {
  it("opens on the player's conference in the reply's order and draws no bar before any game", async () => {
    const { container } = show([
      standingsTable(1, "A", [standingsRow(1), standingsRow(2)]),
      standingsTable(2, "B", [standingsRow(4), standingsRow(5), standingsRow(6)], { berths: 3 }),
    ]);
    const table = await screen.findByRole("table");
    const schools = within(table)
      .getAllByRole("row")
      .slice(1)
      .map((r) => within(r).getAllByRole("cell")[1].textContent);
    expect(schools).toEqual(["School 4", "School 5", "School 6"]);
    expect(container.querySelector("tr.mine")?.textContent).toContain("School 5");
    // Every row makes the tournament: no cut line, and no bar with a width of nothing.
    expect(container.querySelector("tr.cut")).toBeNull();
    expect(container.querySelector(".diff-bar")).toBeNull();
    expect(container.innerHTML).not.toContain("NaN");
    expect(await screen.findByText("Conference play complete")).toBeTruthy();
  });

  it("opens on the season's table that holds the player's program, after a move to another tier", async () => {
    // Promoted to A for next season; the tables still show the season played in B.
    const { container } = show(
      [
        standingsTable(1, "A", [standingsRow(1), standingsRow(2)]),
        standingsTable(2, "B", [standingsRow(4), standingsRow(5)]),
      ],
      "A",
    );
    await screen.findByRole("table");
    expect(container.querySelector("tr.mine")?.textContent).toContain("School 5");
    expect(screen.getByText("2027 season")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Conference" }));
    expect(screen.getByRole("option", { name: /B Conference/ }).textContent).toContain("Yours");
    expect(screen.getByRole("option", { name: /A Conference/ }).textContent).not.toContain("Yours");
  });

  it("marks the cut, clinched and eliminated rows and lets another conference be chosen", async () => {
    const { container } = show([
      standingsTable(
        2,
        "B",
        [
          standingsRow(4, { conf_w: 3, w: 5, runs_for: 20, runs_against: 10, berth: "clinched" }),
          standingsRow(5, { conf_w: 2, conf_l: 1, w: 3, l: 2, runs_for: 12, runs_against: 14 }),
          standingsRow(6, { conf_l: 3, l: 5, berth: "out" }),
        ],
        { berths: 2 },
      ),
      standingsTable(1, "A", [standingsRow(1)]),
    ]);
    await screen.findByRole("table");
    expect(container.querySelector("tr.cut")?.textContent).toContain("School 5");
    expect(container.querySelector("tr.out")?.textContent).toContain("School 6");
    expect(screen.getByTitle("Clinched a tournament berth")).toBeTruthy();
    expect(screen.getByText("Top 2 to the tournament ·", { exact: false })).toBeTruthy();
    const widths = [...container.querySelectorAll<HTMLElement>(".diff-bar")].map(
      (b) => b.style.width,
    );
    expect(widths).toEqual(["50%", "10%", "0%"]);
    fireEvent.click(screen.getByRole("button", { name: "Conference" }));
    fireEvent.click(screen.getByRole("option", { name: /A Conference/ }));
    await vi.waitFor(() =>
      expect(within(screen.getByRole("table")).getAllByRole("row")).toHaveLength(2),
    );
    expect(within(screen.getByRole("table")).getByText("School 1")).toBeTruthy();
  });

  it.each([
    [
      "while the regular season runs",
      [null, null],
      ["14", "12"],
      "National RPI rank and this week's move",
      false,
    ],
    [
      "after the postseason moved them",
      [11, 13],
      ["11", "13"],
      "Regular-season RPI rank, which set the places",
      true,
    ],
  ] as const)("the RPI beside the places %s", async (_, regular, shown, title, noted) => {
    // 5 and 6 are level in conference play; the year's RPI, postseason included, has 6 ahead.
    const { container } = show([
      standingsTable(2, "B", [
        standingsRow(5, { conf_w: 2, rpi_rank: 14, regular_rpi_rank: regular[0] }),
        standingsRow(6, { conf_w: 2, rpi_rank: 12, regular_rpi_rank: regular[1] }),
      ]),
    ]);
    const table = await screen.findByRole("table");
    const [head, ...rows] = within(table).getAllByRole("row");
    const rpi = within(head)
      .getAllByRole("columnheader")
      .findIndex((h) => h.textContent === "RPI");
    expect(rows.map((r) => within(r).getAllByRole("cell")[rpi].textContent)).toEqual(shown);
    expect(within(head).getByTitle(title)).toBeTruthy();
    // The pane keeps the national rank and names the regular season's where it differs.
    expect(container.querySelector(".standings-band .band-line")?.textContent).toContain("RPI 14");
    const resume = screen.getByText("Résumé").closest("section")?.textContent ?? "";
    expect(resume.includes("Regular-season RPI11th")).toBe(noted);
  });

  it.each([
    ["in the race", { berth: "clinched", finish: null }, "1st in the B · Clinched a berth"],
    [
      "the champion after the season",
      { berth: "clinched", finish: "champion" },
      "1st in the B · National Champion",
    ],
    [
      "out in a regional",
      { berth: "clinched", finish: "regional" },
      "1st in the B · Season over · Regional",
    ],
    [
      "below the cut after the season",
      { berth: "out", finish: "none" },
      "1st in the B · No Postseason",
    ],
  ] as const)("the pane's line for a program %s", async (_, change, line) => {
    const { container } = show([
      standingsTable(2, "B", [standingsRow(5, change), standingsRow(6)], { berths: 1 }),
    ]);
    await screen.findByRole("table");
    expect(container.querySelector(".standings-band .eyebrow")?.textContent).toBe(line);
  });
});
