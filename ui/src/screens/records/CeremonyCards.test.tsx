import { cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { CoachCard } from "./CeremonyCards";
import type { CoachAwardRow } from "./records.data";

afterEach(cleanup);

const coach = (change: Partial<CoachAwardRow>): CoachAwardRow => ({
  year: 2027,
  conference_id: null,
  rank: 1,
  coach_id: 4,
  name: "Dale Hart",
  program_id: 3,
  school: "Alder",
  nickname: "Owls",
  colors: { primary: "#123456", secondary: "#ffffff" },
  w: 44,
  l: 15,
  rpi_rank: 6,
  finish: "super",
  poll_rank: 25,
  ...change,
});

const figures = (row: CoachAwardRow) => {
  const { container } = render(<CoachCard coach={row} />);
  return [...container.querySelectorAll(".award-figure")].map((f) => [
    f.querySelector("b")!.textContent,
    f.querySelector(".faint")!.textContent,
  ]);
};

describe("the Coach of the Year card", () => {
  it.each([
    [
      { poll_rank: 25, rpi_rank: 6 },
      [
        ["No. 25", "Preseason"],
        ["No. 6", "RPI"],
      ],
    ],
    [
      { poll_rank: null, rpi_rank: null },
      [
        ["—", "Preseason"],
        ["—", "RPI"],
      ],
    ],
  ])("names the preseason rank as a rank beside the RPI: %j", (change, ranks) => {
    expect(figures(coach(change))).toEqual([["44\u201315", "Record"], ...ranks]);
  });
});
