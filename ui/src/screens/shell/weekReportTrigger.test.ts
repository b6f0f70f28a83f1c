import { describe, expect, it } from "vitest";
import type { ScheduleGame } from "./GameShell.data";
import { phaseActions, type ActionInputs } from "./phaseActions";
import { testState as state } from "./testState";
import { reportActionWeek, reportToOpen, reportWeek, reportWillOpen } from "./weekReportTrigger";

const played = (week: number, stage = "regular"): ScheduleGame => ({
  id: week * 10,
  day: week * 7 - 3,
  week,
  weekday: "Sat",
  stage,
  home: true,
  conference: false,
  opponent_id: 2,
  opponent: "Other",
  runs_for: 4,
  runs_against: 2,
  managed: false,
  rival: false,
});

describe("the report week", () => {
  it.each([
    [state({ week: 4 }), 3],
    [state({ week: 4, can_advance: true }), 99],
    [state({ week: null }), 99],
    [state({ week: 1 }), 0],
    [state({ phase: "postseason", week: 15 }), null],
  ])("%#: %s", (s, w) => {
    expect(reportWeek(s)).toBe(w);
  });
});

describe("the report trigger", () => {
  it("opens nothing on the first look at a season, then reports the new weeks", () => {
    const memory = new Map<string, number>();
    expect(reportToOpen(memory, state({ week: 3 }))).toBeNull();
    expect(reportToOpen(memory, state({ week: 4 }))).toEqual({ from: 3, to: 3 });
    expect(reportToOpen(memory, state({ week: 4 }))).toBeNull();
    expect(reportToOpen(memory, state({ week: 7 }))).toEqual({ from: 4, to: 6 });
  });

  it("keeps a season apart per save and year", () => {
    const memory = new Map([["s1:2026", 3]]);
    expect(reportToOpen(memory, state({ week: 5, year: 2027 }))).toBeNull();
    expect(reportToOpen(memory, state({ week: 5, save_id: "s2" }))).toBeNull();
    // A reopened save does not report the weeks already seen.
    expect(reportToOpen(memory, state({ week: 4 }))).toBeNull();
  });

  it("waits while a game day is pending and reports the weeks once it is played", () => {
    const memory = new Map([["s1:2026", 2]]);
    const gameDay = { game_id: 9, started: false };
    expect(reportToOpen(memory, state({ week: 5, game_day: gameDay }))).toBeNull();
    expect(reportToOpen(memory, state({ week: 5 }))).toEqual({ from: 3, to: 4 });
  });

  it("asks from the next unreported week up to 99 when the season ends", () => {
    const memory = new Map([["s1:2026", 11]]);
    expect(reportToOpen(memory, state({ week: 14, can_advance: true }))).toEqual({
      from: 12,
      to: 99,
    });
  });

  it("stores a week 0 without opening anything", () => {
    const memory = new Map([["s1:2026", -1]]);
    expect(reportToOpen(memory, state({ week: 1 }))).toBeNull();
    expect(memory.get("s1:2026")).toBe(0);
  });

  it("tells the results toast whether a report will open", () => {
    expect(reportWillOpen(state({ week: 2 }), state({ week: 3 }))).toBe(true);
    expect(reportWillOpen(state({ week: 3 }), state({ week: 3 }))).toBe(false);
    expect(
      reportWillOpen(
        state({ week: 2 }),
        state({ week: 3, game_day: { game_id: 1, started: false } }),
      ),
    ).toBe(false);
  });
});

describe("the week report action", () => {
  const inputs: ActionInputs = {
    view: "home",
    picksLeft: 0,
    lineupSet: true,
    seenTasks: [],
    budgetDirty: false,
    coachPoints: 0,
    schedule: [],
    recruitingUnused: { pitches: 0, scouts: 0 },
  };

  it("offers the smaller of the report week and the last week with a result", () => {
    expect(reportActionWeek(state({ week: 5 }), [played(2), played(3)])).toBe(3);
    expect(reportActionWeek(state({ week: 3 }), [played(2), played(3)])).toBe(2);
    expect(
      reportActionWeek(state({ can_advance: true }), [played(13), played(15, "regional")]),
    ).toBe(13);
    expect(reportActionWeek(state({ week: 1 }), [played(1)])).toBeNull();
    expect(reportActionWeek(state({ week: 5 }), [])).toBeNull();
    expect(
      reportActionWeek(state({ week: 5, game_day: { game_id: 1, started: false } }), [played(3)]),
    ).toBeNull();
  });

  it("comes first in the regular season's bar and opens one week", () => {
    const bar = phaseActions(state({ week: 5 }), { ...inputs, reportWeek: 4 });
    expect(bar.map((a) => a.label)).toEqual(["Week 4 Report", "Play Next Game", "Sim Week 5"]);
    expect(bar[0]).toMatchObject({ open: { from: 4, to: 4 }, icon: "news" });
    const done = phaseActions(state({ can_advance: true }), { ...inputs, reportWeek: 13 });
    expect(done.map((a) => a.label)).toEqual(["Week 13 Report", "Start Postseason"]);
  });
});
