import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { installBridge } from "../../testBridge";
import { meta } from "../records/recordsFixtures";
import { ConferenceHistory } from "./ConferenceHistory";
import type { TimelineEntry } from "./history.data";
import { Timeline } from "./Timeline";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

describe("ConferenceHistory", () => {
  it("sums its seasons into tiles and says No bids for a season without one", async () => {
    installBridge({
      conference_history: [
        {
          year: 2029,
          regular: { program_id: 1, school: "Oak State", conf_w: 14, conf_l: 1 },
          tournament: null,
          bids: 2,
          deepest: { program_id: 1, school: "Oak State", finish: "champion" },
        },
        { year: 2028, regular: null, tournament: null, bids: 0, deepest: null },
        {
          year: 2027,
          regular: null,
          tournament: { program_id: 2, school: "Pine Tech" },
          bids: 1,
          deepest: { program_id: 2, school: "Pine Tech", finish: "cws" },
        },
      ],
    });
    render(<ConferenceHistory conferenceId={4} programId={1} version={0} tiles />);
    expect(await screen.findByText("No bids")).toBeTruthy();
    const tile = (label: string) =>
      screen.getByText(label).closest(".stat")!.querySelector(".stat-value")!.textContent;
    expect([tile("Seasons"), tile("National bids"), tile("National titles")]).toEqual([
      "3",
      "3",
      "1",
    ]);
    expect(screen.getByText("14-1 in conference")).toBeTruthy();
    expect(document.querySelectorAll(".history-mine")).toHaveLength(2);
  });
});

describe("Timeline", () => {
  const entry = (year: number, champion: number | null): TimelineEntry => ({
    year,
    champion:
      champion === null ? null : { program_id: champion, school: `S${champion}`, w: 50, l: 10 },
    runner_up: null,
    final_series: champion === null ? null : "2-1",
    rpi_top: null,
    awards: [],
  });

  it("marks the user's title years and draws a season without a champion as a dash", () => {
    render(
      <Timeline
        entries={[entry(2029, 1), entry(2028, null), entry(2027, 2)]}
        meta={meta}
        conferenceId={4}
        programId={1}
        version={0}
      />,
    );
    const rows = [...document.querySelectorAll(".timeline-table tbody tr")];
    expect(rows.map((r) => r.className.includes("title-year"))).toEqual([true, false, false]);
    expect(rows[1].querySelectorAll("td")[1].textContent).toBe("—");
    expect(rows[1].querySelectorAll("td")[3].textContent).toBe("—");
    expect(screen.getByText("Different champions").closest(".stat")!.textContent).toContain("2");
  });

  it("says so when no season has been completed", () => {
    render(<Timeline entries={[]} meta={meta} conferenceId={null} programId={1} version={0} />);
    expect(screen.getByText("No completed seasons")).toBeTruthy();
  });
});
