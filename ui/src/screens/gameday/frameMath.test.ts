import { describe, expect, it } from "vitest";
import { fielderPoints, homeRunTargets, basePoints, backstop } from "./fieldPoints";
import { buildPlayFrames, homeRunDirection, stillFrame } from "./frameMath";
import { after, makeView, play } from "./testView";

const mv = (player: number, from: number, to: number) => ({ player, from, to });

describe("stillFrame", () => {
  it("shows the runners by base and the batter due up, with the fielding pitcher's count", () => {
    const view = makeView({ bases: [105, null, 107], top: false });
    view.state.teams[1].up = 3;
    view.state.teams[0].pitcher.pitches = 41;
    const f = stillFrame(view);
    expect(f.actors).toEqual([
      { id: 105, where: 1 },
      { id: 107, where: 3 },
      { id: 203, where: "box" },
    ]);
    expect(f.pitches).toBe(41);
    expect(f.plays).toBe(0);
  });

  it("leaves out the batter and the pitch count once the game is over", () => {
    const view = makeView({ over: true });
    view.state.teams[1].pitcher.pitches = 80;
    const f = stillFrame(view);
    expect(f.actors).toEqual([]);
    expect(f.pitches).toBe(0);
  });
});

describe("buildPlayFrames", () => {
  const p = makeView();
  const frames = (...plays: Parameters<typeof play>[0][]) =>
    buildPlayFrames(p, after(p, plays.map(play)));

  it("gives a wild pitch one silent 190 ms frame and keeps the batter at the box", () => {
    const f = frames({ event: "wild_pitch", pitches: 0, moves: [mv(105, 1, 2)] });
    const silent = f.filter((x) => x.ms === 190);
    expect(silent).toHaveLength(1);
    expect(silent[0].frame.ball).toBeNull();
    expect(silent[0].frame.pitchNo).toBe(0);
    const result = f[f.length - 1].frame;
    expect(result.actors).toContainEqual({ id: 100, where: "box" });
    expect(result.actors).toContainEqual({ id: 105, where: 2 });
    expect(f.find((x) => x.frame.ball?.legs[0].to === backstop)).toBeTruthy();
  });

  it.each([
    [4, 190],
    [10, 90],
    [6, 880 / 6],
  ])("spreads %i pitches over frames of %f ms", (pitches, ms) => {
    const f = frames({ event: "strikeout", pitches, moves: [mv(101, 0, 0)] });
    const pitchFrames = f.filter((x) => x.frame.pitchNo > 0 && x.frame.banner === null);
    expect(pitchFrames.map((x) => x.frame.pitchNo)).toEqual(
      Array.from({ length: pitches }, (_, k) => k + 1),
    );
    expect(pitchFrames.every((x) => x.ms === ms)).toBe(true);
    expect(pitchFrames[0].frame.ball?.legs[0].ms).toBeCloseTo(ms * 0.85);
  });

  it("times a single to center: lead-in, flight and result (with a run scoring)", () => {
    const one = frames({ event: "single", zone: "CF", pitches: 1, moves: [mv(101, 0, 1)] });
    expect(one[0].ms).toBe(280);
    expect(one.slice(-2).map((x) => x.ms)).toEqual([286, 884]);
    const scoring = frames({
      event: "single",
      zone: "CF",
      pitches: 1,
      runs: 1,
      moves: [mv(105, 3, 4), mv(101, 0, 1)],
    });
    expect(scoring[scoring.length - 1].ms).toBe(1234);
    const result = scoring[scoring.length - 1].frame;
    expect(result.tally.runs).toEqual([1, 0]);
    expect(result.tally.hits).toEqual([1, 0]);
    expect(result.tally.innings[0]).toEqual([1]);
    expect(result.banner).toMatchObject({ title: "Single", tone: "bad", runs: 1, big: false });
    expect(result.plays).toBe(1);
  });

  it("restarts a new pitcher's count at 0", () => {
    const base = makeView();
    base.state.teams[1].pitcher.pitches = 60;
    const f = buildPlayFrames(
      base,
      after(base, [play({ pitcher: 261, pitches: 2, moves: [mv(101, 0, 0)] })]),
    );
    expect(f[0].frame.pitches).toBe(0);
    expect(f.filter((x) => x.frame.pitchNo > 0).map((x) => x.frame.pitches)).toEqual([1, 2, 2]);
  });

  it("gives steals no pitch frames", () => {
    for (const event of ["stolen_base", "caught_stealing"] as const) {
      const f = frames({
        event,
        batter: 105,
        pitches: 0,
        moves: [mv(105, 1, event === "stolen_base" ? 2 : 0)],
      });
      expect(f.filter((x) => x.frame.pitchNo > 0)).toEqual([]);
    }
  });

  it("throws a caught-stealing runner from third out at the plate", () => {
    const f = frames({ event: "caught_stealing", batter: 105, pitches: 0, moves: [mv(105, 3, 0)] });
    const last = f[f.length - 1].frame;
    expect(last.ball?.legs).toEqual([
      { from: fielderPoints.C, to: basePoints[0], ms: 300, arc: 0 },
    ]);
    expect(last.actors).toContainEqual({ id: 105, where: "out", at: "home" });
    expect(last.hot).toBe("C");
  });

  it("throws home on a fielder's choice that forces the runner from third", () => {
    const f = frames({
      event: "fielders_choice",
      zone: "SS",
      moves: [mv(107, 3, 0), mv(101, 0, 1)],
    });
    expect(f[f.length - 1].frame.ball?.legs[1].to).toEqual(basePoints[0]);
  });

  it("adds the end-of-half frame after the third out unless the game is over", () => {
    const two = makeView({ outs: 2 });
    const third = [play({ outs: 2, moves: [mv(101, 0, 0)] })];
    const live = buildPlayFrames(two, after(two, third, { top: false, outs: 0 }));
    expect(live[live.length - 1].ms).toBe(900);
    expect(live[live.length - 1].frame.banner).toMatchObject({
      title: "Middle 1st",
      score: [
        { name: "Away U", after: 0 },
        { name: "Home U", after: 0 },
      ],
    });
    const bottom = makeView({ outs: 2, top: false, inning: 4 });
    const end = buildPlayFrames(
      bottom,
      after(
        bottom,
        [play({ top: false, inning: 4, outs: 2, batter: 201, moves: [mv(201, 0, 0)] })],
        {
          top: true,
          inning: 5,
        },
      ),
    );
    expect(end[end.length - 1].frame.banner?.title).toBe("End 4th");
    const over = buildPlayFrames(bottom, after(bottom, third, { over: true }));
    expect(over[over.length - 1].frame.banner?.title).not.toMatch(/^End/);
  });

  it.each([
    [1, 1, 0, "CF"],
    [1, 1, 1, "RF"],
    [1, 1, 2, "LF"],
    [2, 3, 0, "RF"],
  ])("sends a home run by batter %i in inning %i with %i out to %s", (batter, inning, outs, to) => {
    expect(homeRunDirection({ batter, inning, outs })).toBe(to);
    const f = frames({
      event: "home_run",
      batter,
      inning,
      outs,
      runs: 1,
      moves: [mv(batter, 0, 4)],
    });
    const last = f[f.length - 1].frame;
    expect(last.ball?.legs[0].to).toEqual(homeRunTargets[to]);
    expect(last.ball?.gone).toBe(true);
    expect(last.hot).toBe(to);
  });
});
