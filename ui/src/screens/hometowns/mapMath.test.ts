import { describe, expect, it } from "vitest";
import type { HometownPlayer } from "../../api/replies/players";
import {
  clampView,
  fitTowns,
  groupTowns,
  hitTest,
  isPan,
  medianMiles,
  share,
  spanPlayers,
  stateCounts,
  tipPlace,
  townRadius,
  yearsLabel,
  zoomAbout,
} from "./mapMath";

const player = (over: Partial<HometownPlayer>): HometownPlayer => ({
  id: 1,
  first_name: "Al",
  last_name: "Bee",
  position: "SS",
  hometown: "Dayton",
  home_state: "OH",
  lat: 39.76,
  lon: -84.19,
  miles: 120,
  first_year: null,
  last_year: null,
  current: true,
  ...over,
});

describe("towns", () => {
  it.each([
    [1, 4],
    [2, 7.2],
    [5, 10.4],
    [21, 18],
    [40, 18],
  ])("a town of %i players has a dot of %f", (n, r) => {
    expect(townRadius(n)).toBeCloseTo(r, 6);
  });

  it("groups by town and state, drops unplaced towns and puts the largest first", () => {
    const project = (lon: number, lat: number): [number, number] | null =>
      lon > 0 ? null : [lon + 200, lat];
    const towns = groupTowns(
      [
        player({ id: 1, hometown: "Salem", home_state: "OR", lon: -123 }),
        player({ id: 2, hometown: "Salem", home_state: "MA", lon: -70.9 }),
        player({ id: 3, hometown: "Salem", home_state: "MA", lon: -70.9 }),
        player({ id: 4, hometown: "Nowhere", home_state: "XX", lon: 10 }),
      ],
      project,
    );
    expect(towns.map((t) => [t.key, t.players.map((p) => p.id)])).toEqual([
      ["Salem|MA", [2, 3]],
      ["Salem|OR", [1]],
    ]);
  });
});

describe("view", () => {
  it("keeps the start view when zooming out at k = 1 or panning at k = 1", () => {
    expect(zoomAbout({ k: 1, x: 0, y: 0 }, 0.5, 300, 200)).toEqual({ k: 1, x: 0, y: 0 });
    expect(clampView({ k: 1, x: 40, y: -30 })).toEqual({ k: 1, x: 0, y: 0 });
  });

  it("zooms about a point so the point stays put, within k 12", () => {
    const v = zoomAbout({ k: 1, x: 0, y: 0 }, 2, 400, 300);
    expect(v).toEqual({ k: 2, x: -400, y: -300 });
    expect(zoomAbout({ k: 8, x: 0, y: 0 }, 4, 0, 0).k).toBe(12);
  });

  it("fits a one-point state at k = 6 with the point in the middle", () => {
    const v = fitTowns([{ x: 400, y: 300 }]);
    expect(v.k).toBe(6);
    expect(400 * v.k + v.x).toBeCloseTo(487.5);
    expect(300 * v.k + v.y).toBeCloseTo(305);
    expect(fitTowns([])).toEqual({ k: 1, x: 0, y: 0 });
  });

  it.each([
    [3, 0, false],
    [0, 4, false],
    [5, 0, true],
    [2, 3, false],
    [3, 4, true],
  ])("a press moved (%f, %f) pans: %s", (dx, dy, pans) => {
    expect(isPan(dx, dy)).toBe(pans);
  });

  it("hits the town nearest relative to its size, within its dot plus 5 px", () => {
    const small = {
      key: "a",
      hometown: "",
      state: "",
      miles: 0,
      x: 100,
      y: 100,
      players: [player({})],
    };
    const big = {
      ...small,
      key: "b",
      x: 120,
      players: Array.from({ length: 21 }, () => player({})),
    };
    const view = { k: 1, x: 0, y: 0 };
    // 8 from the small dot (ratio 2), 12 from the big one (ratio 0.67).
    expect(hitTest([small, big], view, 108, 100, 1)?.key).toBe("b");
    expect(hitTest([small], view, 108, 100, 1)?.key).toBe("a");
    expect(hitTest([small], view, 110, 100, 1)).toBeNull();
  });
});

describe("tooltips", () => {
  it.each([
    [100, 300, "14px", "-50%"],
    [700, 100, "calc(-100% - 14px)", "-16px"],
    [100, 500, "14px", "calc(-100% + 16px)"],
  ])("a town at (%f, %f) opens %s, %s", (x, y, tx, ty) => {
    expect(tipPlace(x, y)?.transform).toBe(`translate(${tx}, ${ty})`);
  });

  it("has none outside the frame", () => {
    expect(tipPlace(-1, 300)).toBeNull();
    expect(tipPlace(100, 611)).toBeNull();
  });

  it.each([
    [null, null, true, "Now"],
    [null, null, false, ""],
    [2026, 2026, false, "2026"],
    [2024, 2027, true, "2024–27"],
  ])("years %s to %s (current %s) read %j", (first, last, current, text) => {
    expect(yearsLabel({ first_year: first, last_year: last, current })).toBe(text);
  });
});

describe("figures", () => {
  it("takes the upper middle for an even count", () => {
    expect(medianMiles([400, 10, 300, 20])).toBe(300);
    expect(medianMiles([5, 1, 3])).toBe(3);
    expect(medianMiles([])).toBe(0);
  });

  it("shares a whole percent, a dash of nobody", () => {
    expect(share(1, 3)).toBe("33%");
    expect(share(0, 0)).toBe("–");
  });

  it("counts states most first, then by code, up to the limit", () => {
    const list = ["TX", "OH", "TX", "CA", "OH", "AZ"].map((s) => ({ home_state: s }));
    expect(stateCounts(list, 3)).toEqual([
      { state: "OH", count: 2 },
      { state: "TX", count: 2 },
      { state: "AZ", count: 1 },
    ]);
  });

  it("keeps former players of the last five award years", () => {
    const list = [
      player({ id: 1, last_year: 2026, current: false }),
      player({ id: 2, last_year: 2025, current: false }),
      player({ id: 3, last_year: null, current: true }),
    ];
    const ids = (span: "5" | "now" | "all", year: number | null) =>
      spanPlayers(list, span, year).map((p) => p.id);
    expect(ids("5", 2030)).toEqual([1, 3]);
    expect(ids("now", 2030)).toEqual([3]);
    expect(ids("all", 2030)).toEqual([1, 2, 3]);
    expect(ids("5", null)).toEqual([1, 2, 3]);
  });
});
