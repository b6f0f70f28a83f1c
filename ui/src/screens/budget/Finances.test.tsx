import { cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { Facility } from "./Finances.data";
import { AffordableNote } from "./FacilitiesTable";

afterEach(cleanup);

const offer = (cost: number, building: [number, number] | null = null): Facility => ({
  kind: "field",
  label: "Field and Lighting",
  level: 1,
  opened_year: 2027,
  condition: "new",
  effective: 1,
  capacity: null,
  upkeep: 7_500,
  effect: { growth: null, appeal: null, ticket: 1.25 },
  earned: null,
  payback: null,
  building,
  renovating: false,
  decay_year: null,
  next: {
    level: 2,
    cost,
    ready_year: 2031,
    upkeep: 25_500,
    capacity: null,
    effect: { growth: null, appeal: null, ticket: 2.5 },
    new_fans: null,
    gain: null,
    payback_seasons: null,
  },
  renovation: null,
});

const renovate = (f: Facility, cost: number): Facility => ({
  ...f,
  renovation: { cost, ready_year: 2030 },
});
const top: Facility = { ...offer(0), level: 5, effective: 4, condition: "dated", next: null };

describe("AffordableNote", () => {
  it.each([
    [
      [offer(600_000), offer(1_200_000), offer(100_000, [2, 2031])],
      1_200_000,
      "2 affordable · $1.20M to spend",
    ],
    [[offer(600_000)], 599_999, "Nothing affordable · $600K left"],
    [[], 0, "Nothing affordable · $0 left"],
    // A renovation the reserves cover is a project the player can start, like a next level.
    [[renovate(offer(2_000_000), 840_000)], 1_500_000, "1 affordable · $1.50M to spend"],
    [[renovate(top, 840_000)], 1_500_000, "1 affordable · $1.50M to spend"],
    [[renovate(offer(600_000), 400_000)], 1_500_000, "1 affordable · $1.50M to spend"],
    [[renovate(offer(2_000_000), 1_600_000)], 1_500_000, "Nothing affordable · $1.50M left"],
  ])("%#", (facilities, reserves, text) => {
    const { container } = render(<AffordableNote facilities={facilities} reserves={reserves} />);
    expect(container.textContent).toBe(text);
  });
});
