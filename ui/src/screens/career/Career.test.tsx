import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { setNaming } from "../../naming/naming";
import { installBridge } from "../../testBridge";
import type { CoachingCareer } from "./career.data";
import { Career } from "./Career";

afterEach(() => {
  cleanup();
  setNaming(null);
  delete window.__corvane__;
});

const career = (change: Partial<CoachingCareer>): CoachingCareer => ({
  name: "Dana Reyes",
  seasons: [],
  stops: [],
  turned_down: [],
  honors: [],
  reputation: 50,
  firing: true,
  coach: { recruiting: 50, scouting: 50, development: 50, points: 0 },
  ...change,
});

function show(reply: CoachingCareer) {
  installBridge({
    coaching_career: reply,
    mandate: () => {
      throw "no mandate";
    },
  });
  render(<Career eyebrow="" actions={null} version={0} onSpent={() => {}} />);
}

describe("Career", () => {
  it("names the coach's own Coach of the Year awards, as his history does", async () => {
    setNaming({ coach_of_year: "Skipper of the Year" });
    show(
      career({
        honors: [
          { year: 2029, program_id: 1, school: "Alder", conference: null },
          { year: 2028, program_id: 1, school: "Alder", conference: "NORTH" },
        ],
      }),
    );
    const items = (await screen.findByText("Honors")).closest("section")!.querySelectorAll("li");
    expect([...items].map((li) => li.textContent)).toEqual([
      "2029 National Skipper of the Year Alder",
      "2028 NORTH Skipper of the Year Alder",
    ]);
  });

  it("writes a season's score just under its mark in tenths, as the Evaluation does", async () => {
    show(
      career({
        seasons: [
          {
            year: 2027,
            program_id: 1,
            school: "Alder",
            w: 30,
            l: 26,
            finish: "regional",
            rpi: 40,
            expectation: 40,
            score: 39.6,
            grade: -0.4,
            verdict: "met",
            security: 50,
            fired: false,
          },
        ],
      }),
    );
    expect((await screen.findByText("vs 40.0")).parentElement!.textContent).toBe("39.6 vs 40.0");
  });

  it("writes a stop's unchanged prestige as ±0, so it does not read as one more digit", async () => {
    const stop = {
      program_id: 1,
      school: "Alder",
      first: 2027,
      last: 2029,
      w: 90,
      l: 80,
      titles: 0,
      omaha: 0,
      tournaments: 1,
      ended: null,
    };
    show(
      career({
        stops: [
          { ...stop, prestige_start: 19, prestige_end: 19 },
          { ...stop, program_id: 2, school: "Birch", prestige_start: 40, prestige_end: 37 },
        ],
      }),
    );
    const cell = async (text: string) => (await screen.findByText(text)).closest("td")!.textContent;
    expect(await cell("±0")).toBe("19 → 19 ±0");
    expect(await cell("\u22123")).toBe("40 → 37 \u22123");
  });

  it("has no honors section for a coach without awards", async () => {
    show(career({}));
    await screen.findByRole("heading", { name: "Coach Dana Reyes" });
    expect(screen.queryByText("Honors")).toBeNull();
  });
});
