import { cleanup, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { SchoolRegistry } from "../../schools/schools";
import { installBridge } from "../../testBridge";
import { rival } from "./historyFixtures";
import { RivalrySeriesPane } from "./RivalrySeriesPane";
import { RivalsTable } from "./RivalsTable";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

const schools = [
  { id: 1, school: "Oak State", colors: { primary: "#123456", secondary: "#ffffff" } },
];
const series = (changes = {}) => ({
  rival: rival(5, changes),
  seasons: [
    { year: 2028, w: 2, l: 1, runs_for: 14, runs_against: 9 },
    { year: 2027, w: 1, l: 2, runs_for: 8, runs_against: 11 },
  ],
  postseason: [],
});

describe("RivalrySeriesPane", () => {
  it("tells the series by season without a postseason section when they never met there", async () => {
    installBridge({ rivalry_series: series() });
    render(
      <SchoolRegistry programs={schools}>
        <RivalrySeriesPane programId={1} rivalId={5} version={0} />
      </SchoolRegistry>,
    );
    // The band's lines read whole, each name in them set apart in an element of its own.
    const line = await waitFor(() => {
      const el = document.querySelector(".rivalry-line");
      expect(el?.textContent).toBe("Oak State leads 12-8");
      return el!;
    });
    expect(line.querySelector(".cut-name")?.textContent).toBe("Oak State");
    const since = document.querySelector(".rivalry-band .eyebrow");
    expect(since?.textContent).toBe("Rival since 2027 · C1");
    expect(since?.querySelector(".cut-name")?.textContent).toBe("C1");
    expect(screen.getByText("2-1").className).toContain("good");
    expect(screen.getByText("1-2").className).toContain("bad");
    expect(screen.queryByText("Postseason")).toBeNull();
  });

  it("lists postseason meetings by the naming's stage names and marks eliminations", async () => {
    const s = {
      ...series({ post_w: 1, post_l: 1 }),
      postseason: [
        { game_id: 9, year: 2028, stage: "final", eliminated: true, runs_for: 5, runs_against: 3 },
        { game_id: 8, year: 2027, stage: "super", eliminated: false, runs_for: 1, runs_against: 4 },
      ],
    };
    installBridge({ rivalry_series: s });
    render(<RivalrySeriesPane programId={1} rivalId={5} version={0} />);
    expect(await screen.findByText("Leads 12-8 · 1-1 postseason")).toBeTruthy();
    expect(screen.getByText("National Finals")).toBeTruthy();
    expect(screen.getAllByText(/· Elimination/)).toHaveLength(1);
    expect(screen.getByText("W 5-3")).toBeTruthy();
    expect(screen.getByText("L 1-4")).toBeTruthy();
  });

  it.each([
    ["a null reply", { rivalry_series: null }],
    ["a failure", {}],
  ])("reads no longer rivals on %s", async (_, answers) => {
    installBridge(answers);
    render(<RivalrySeriesPane programId={1} rivalId={5} version={0} />);
    expect(await screen.findByText("No longer rivals")).toBeTruthy();
  });
});

describe("RivalsTable", () => {
  it("selects the first rival when the selected one is not listed", async () => {
    installBridge({ rivals: [rival(5), rival(6, { w: 3, l: 9, streak: -2 })] });
    const chosen: number[] = [];
    render(
      <RivalsTable programId={1} version={0} selected={7} onSelect={(id) => chosen.push(id)} />,
    );
    expect(await screen.findByText("Trails 3-9")).toBeTruthy();
    expect(screen.getByText("L2")).toBeTruthy();
    // The choice is made in an effect, which can run after the rows are on screen.
    await waitFor(() => expect(chosen).toEqual([5]));
  });

  it("says when a program has no rivals", async () => {
    installBridge({ rivals: [] });
    render(<RivalsTable programId={1} version={0} selected={null} onSelect={() => {}} />);
    expect(await screen.findByText("No rivals yet")).toBeTruthy();
  });
});
