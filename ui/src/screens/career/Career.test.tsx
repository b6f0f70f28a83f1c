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

  it("has no honors section for a coach without awards", async () => {
    show(career({}));
    await screen.findByText("Coach Dana Reyes");
    expect(screen.queryByText("Honors")).toBeNull();
  });
});
