import { describe, expect, it } from "vitest";
import { stillFrame } from "./frameMath";
import {
  adviceSnapshot,
  adviceText,
  callLabel,
  decisionsLine,
  lineScoreCells,
  playByPlay,
  resultToast,
  seasonBatting,
  seasonPitching,
  speedFactor,
  stopReason,
  storedChoice,
  speeds,
  todayBatting,
  todayPitching,
} from "./gameDayMath";
import { battingLine, makeView, play } from "./testView";

describe("stop reasons", () => {
  const late = makeView({ inning: 7, bases: [null, 105, null] });
  late.state.teams[0].runs = 3;
  late.state.teams[1].runs = 1;
  const advised = makeView({ advice: { kind: "pitcher", id: 260 } });
  it.each([
    ["new advice", advised, "advice", adviceSnapshot(null), "Staff advice"],
    ["advice already on screen", advised, "advice", adviceSnapshot(advised), null],
    ["late and close", late, "late", adviceSnapshot(null), "Late and close"],
    ["runner in scoring position", late, "chances", adviceSnapshot(null), "Scoring chance"],
    ["only advice stops", late, "advice", adviceSnapshot(null), null],
    ["nothing on", makeView(), "chances", adviceSnapshot(null), null],
    ["game over", makeView({ over: true, bases: [null, 1, 2] }), "chances", "", null],
  ] as const)("%s", (_, view, stops, snapshot, reason) => {
    expect(stopReason(view, stops, snapshot)).toBe(reason);
  });

  it("is not late and close before the 7th or outside two runs", () => {
    const sixth = makeView({ inning: 6 });
    const wide = makeView({ inning: 8 });
    wide.state.teams[0].runs = 5;
    expect(stopReason(sixth, "late", "null")).toBeNull();
    expect(stopReason(wide, "late", "null")).toBeNull();
  });
});

describe("stat lines", () => {
  const line = battingLine;
  it("writes today's batting line with counts only above one", () => {
    expect(todayBatting(line({ h: 2, doubles: 1, rbi: 2, so: 1 }))).toBe("2-for-4, 2B, 2 RBI, K");
    expect(todayBatting(line({ pa: 0, ab: 0 }))).toBe("");
    expect(todayBatting(undefined)).toBe("");
  });
  it("writes season and pitching lines", () => {
    expect(seasonBatting({ pa: 70, ab: 60, h: 20, hr: 5, rbi: 20 })).toBe(".333 · 5 HR · 20 RBI");
    expect(seasonBatting({ pa: 3, ab: 0, h: 0, hr: 0, rbi: 1 })).toBe("--- · 0 HR · 1 RBI");
    expect(seasonBatting(null)).toBe("No at bats this season");
    expect(seasonPitching({ outs: 27, er: 3, so: 7 })).toBe("3.00 ERA · 9.0 IP · 7 K");
    expect(seasonPitching({ outs: 0, er: 0, so: 0 })).toBe("No innings this season");
    expect(
      todayPitching({
        player_id: 1,
        started: true,
        outs: 7,
        pitches: 40,
        h: 3,
        r: 1,
        er: 1,
        bb: 0,
        so: 4,
        decision: null,
      }),
    ).toBe("2.1 IP, 3 H, 1 R, 0 BB, 4 K");
  });
});

describe("result toast", () => {
  it.each([
    [1, [3, 5], "W 5-3 vs Away U", "good"],
    [0, [2, 7], "L 2-7 at Home U", "bad"],
    [0, [4, 4], "L 4-4 at Home U", "bad"],
  ] as const)("user side %i, runs %j", (side, runs, title, tone) => {
    expect(resultToast(makeView({}, { user_side: side }), runs)).toEqual({ title, tone });
  });
});

describe("line score cells", () => {
  it("marks a home ninth not batted with x once the game is over", () => {
    const over = makeView({ over: true });
    over.state.teams[0].innings = [0, 0, 1, 0, 0, 0, 0, 0, 0];
    over.state.teams[1].innings = [0, 2, 0, 0, 0, 0, 0, 0];
    expect(lineScoreCells(stillFrame(over).tally)[1][8]).toBe("x");
    const live = makeView({ inning: 9, top: false });
    live.state.teams[0].innings = [...over.state.teams[0].innings];
    live.state.teams[1].innings = [0, 2, 0, 0, 0, 0, 0, 0];
    expect(lineScoreCells(stillFrame(live).tally)[1][8]).toBe("");
  });
  it("grows past nine for extra innings", () => {
    const extra = makeView({ inning: 11 });
    extra.state.teams[0].innings = Array(11).fill(0);
    expect(lineScoreCells(stillFrame(extra).tally)[1]).toHaveLength(11);
  });
});

describe("calls and advice", () => {
  it("labels the normal call by who bats", () => {
    expect(callLabel("normal", true)).toBe("Swing Away");
    expect(callLabel("normal", false)).toBe("Pitch to Him");
    expect(callLabel("walk", false)).toBe("Walk Him");
  });
  it("words each kind of advice with full names", () => {
    const view = makeView({ top: false });
    view.state.teams[1].up = 2;
    expect(adviceText(view, { kind: "pitcher", id: 260 })).toBe("Bring in First260 P260");
    expect(adviceText(view, { kind: "pinch_hit", id: 220 })).toBe(
      "Pinch hit First220 P220 for First202 P202",
    );
    expect(adviceText(view, { kind: "defense", id: 221, out: 205 })).toBe(
      "First221 P221 in for First205 P205",
    );
    expect(adviceText(view, { kind: "call", call: "normal" })).toBe("Swing Away");
    expect(adviceText(view, { kind: "pitcher", id: 9999 })).toBe("Bring in —");
    expect(adviceText(view, { kind: "staff" })).toBe("");
  });
});

describe("play-by-play", () => {
  it("interleaves substitutions, groups by half newest first and keeps a running score", () => {
    const view = makeView({
      plays: [
        play({ batter: 100, runs: 0 }),
        play({ event: "home_run", batter: 101, runs: 1, moves: [{ player: 101, from: 0, to: 4 }] }),
        play({ top: false, batter: 200, event: "walk", moves: [{ player: 200, from: 0, to: 1 }] }),
      ],
      subs: [
        {
          at: 2,
          inning: 1,
          top: false,
          team: 0,
          kind: "pitcher",
          player_in: 160,
          player_out: 150,
          position: null,
        },
      ],
    });
    const groups = playByPlay(view, 3);
    expect(groups.map((g) => g.label)).toEqual(["Bottom 1st", "Top 1st"]);
    expect(groups[0].entries.map((e) => e.text)).toEqual(["P200 walks", "P160 pitching for P150"]);
    expect(groups[1].entries[0]).toMatchObject({
      text: "P101 homers",
      scoring: true,
      score: [
        { name: "Away U", after: 1 },
        { name: "Home U", after: 0 },
      ],
    });
    expect(playByPlay(view, 1).flatMap((g) => g.entries.map((e) => e.key))).toEqual(["play-0"]);
  });
  it("lists the pitching decisions", () => {
    const view = makeView();
    view.state.teams[0].pitching = [
      {
        player_id: 150,
        started: true,
        outs: 27,
        pitches: 99,
        h: 1,
        r: 0,
        er: 0,
        bb: 0,
        so: 9,
        decision: "W",
      },
    ];
    view.state.teams[1].pitching = [
      {
        player_id: 250,
        started: true,
        outs: 24,
        pitches: 99,
        h: 1,
        r: 1,
        er: 1,
        bb: 0,
        so: 9,
        decision: "L",
      },
    ];
    expect(decisionsLine(view)).toBe("W: First150 P150 · L: First250 P250");
  });
});

describe("settings", () => {
  it("falls back for unknown stored values and stops motion when reduced", () => {
    expect(storedChoice("fast", speeds, "normal")).toBe("fast");
    expect(storedChoice("warp", speeds, "normal")).toBe("normal");
    expect(storedChoice(null, speeds, "normal")).toBe("normal");
    expect(speedFactor("fast", false)).toBe(0.45);
    expect(speedFactor("normal", true)).toBe(0);
  });
});
