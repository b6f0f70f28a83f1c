import { afterEach, describe, expect, it } from "vitest";
import { setNaming } from "../../naming/naming";
import type { NextGame, RaceRow } from "../../api/replies/weekReport";
import {
  battingLine,
  climb,
  cutLine,
  finalSiteOdds,
  eraText,
  nextSeries,
  oddsClimb,
  oddsText,
  opsText,
  pitchingLine,
  raceGamesBack,
  reportLabel,
  Stagger,
  streakText,
} from "./seasonReportMath";

const hitter = { h: 0, ab: 0, hr: 0, triples: 0, doubles: 0, rbi: 0, sb: 0, bb: 0 };
const arm = { w: 0, l: 0, sv: 0, outs: 0, h: 0, er: 0, bb: 0, so: 0 };

describe("report texts", () => {
  it.each([
    [{ ...hitter, h: 2, ab: 4, hr: 2, rbi: 3 }, "2-4, 2 HR, 3 RBI"],
    [{ ...hitter, h: 1, ab: 3, hr: 1 }, "1-3, HR"],
    [{ ...hitter, h: 3, ab: 5, triples: 1, doubles: 2, sb: 1, bb: 2 }, "3-5, 3B, 2 2B, SB, 2 BB"],
    [{ ...hitter, ab: 4 }, "0-4"],
  ])("batting line %o reads %s", (line, text) => {
    expect(battingLine(line)).toBe(text);
  });

  it.each([
    [{ ...arm, l: 2, outs: 20, h: 7, er: 5, bb: 3, so: 6 }, "0-2, 6.2 IP, 7 H, 5 ER, 3 BB, 6 K"],
    [{ ...arm, w: 1, l: 1, sv: 2, outs: 9, so: 4 }, "1-1, 2 SV, 3.0 IP, 0 H, 0 ER, 0 BB, 4 K"],
    [{ ...arm, sv: 1, l: 1, outs: 3 }, "1 SV, 1.0 IP, 0 H, 0 ER, 0 BB, 0 K"],
    [{ ...arm, outs: 4, h: 1 }, "1.1 IP, 1 H, 0 ER, 0 BB, 0 K"],
  ])("pitching line %o reads %s", (line, text) => {
    expect(pitchingLine(line)).toBe(text);
  });

  it.each([
    [0.996, ">99%"],
    [0.995, ">99%"],
    [0.994, "99%"],
    [0.004, "<1%"],
    [0, "0%"],
    [0.5, "50%"],
  ])("odds %d read %s", (x, text) => {
    expect(oddsText(x)).toBe(text);
  });

  it.each([
    [25, 25, "On the line"],
    [22, 25, "Inside by 3"],
    [28, 25, "3 spots out"],
    [null, 25, ""],
    [10, null, ""],
  ])("RPI %s against goal %s: %s", (rpi, goal, text) => {
    expect(cutLine(rpi, goal)).toBe(text);
  });

  it("names one week or a span, and the streak", () => {
    expect(reportLabel(1, 1)).toBe("Week 1 report");
    expect(reportLabel(2, 4)).toBe("Weeks 2\u20134 report");
    expect(streakText(0)).toBeNull();
    expect(streakText(-3)).toBe("L3");
    expect(streakText(4)).toBe("W4");
    expect(eraText(3, 0)).toBe("—");
    expect(eraText(2, 27)).toBe("2.00");
    expect(opsText(1.024)).toBe("1.024");
    expect(opsText(0.449)).toBe(".449");
  });
});

describe("badges", () => {
  it.each([
    [10, 7, { good: true, text: "▲3" }],
    [7, 10, { good: false, text: "▼3" }],
    [5, 5, null],
    [null, 5, null],
  ])("rank %s to %s", (before, after, badge) => {
    expect(climb(before, after)).toEqual(badge);
  });

  it("rounds odds moves to points and hides a move under half a point", () => {
    expect(oddsClimb(0.4, 0.52)).toEqual({ good: true, text: "▲12" });
    expect(oddsClimb(0.52, 0.4)).toEqual({ good: false, text: "▼12" });
    expect(oddsClimb(0.5, 0.504)).toBeNull();
  });
});

describe("race games back", () => {
  const row = (conf_w: number, conf_l: number): RaceRow => ({
    program_id: 1,
    school: "A",
    conf_w,
    conf_l,
    w: 0,
    l: 0,
    place: 1,
    prior: null,
  });
  it.each([
    [row(6, 3), row(5, 3), "0.5"],
    [row(6, 3), row(6, 3), "—"],
    [row(6, 3), row(4, 5), "2"],
    // A leader with the worse record ahead: never a negative figure.
    [row(4, 5), row(6, 3), "—"],
  ])("leader %o, row %o: %s", (leader, r, text) => {
    expect(raceGamesBack(leader, r)).toBe(text);
  });
});

describe("next series", () => {
  const g = (opponent_id: number, weekday: string): NextGame => ({
    week: 5,
    weekday,
    opponent_id,
    opponent: `School ${opponent_id}`,
    home: opponent_id % 2 === 0,
    conference: true,
  });
  it("takes the longest series, the later one on equal counts", () => {
    expect(nextSeries([g(3, "Tue"), g(4, "Fri"), g(4, "Sat"), g(4, "Sun")])).toMatchObject({
      opponent_id: 4,
      home: true,
      days: "Fri\u2013Sun",
    });
    expect(nextSeries([g(3, "Tue"), g(5, "Wed")])).toMatchObject({ opponent_id: 5, days: "Wed" });
    expect(nextSeries([])).toBeNull();
  });
});

describe("staging", () => {
  it.each([
    [6, 90],
    [12, 75],
    [1, 90],
  ])("%d series are %d ms apart", (n, s) => {
    const { start, rows } = new Stagger().results(n);
    expect(start).toBe(280);
    expect(rows[0]).toBe(280);
    if (n > 1) expect(rows[1] - rows[0]).toBe(s);
  });

  it("moves later parts past the results, 120 a section, 90 a card, 60 a note", () => {
    const st = new Stagger();
    st.results(6);
    expect(st.now()).toBe(160 + 6 * 90);
    expect(st.section()).toBe(160 + 540 + 120);
    expect(st.item()).toBe(160 + 540 + 210);
    expect(st.item(60)).toBe(160 + 540 + 270);
  });
});

describe("final site odds", () => {
  afterEach(() => setNaming(null));

  it("names the trip in the universe's words", () => {
    expect(finalSiteOdds(0.42)).toBe("Championship Series 42%");
    setNaming({ series_trip: "the Summit" });
    expect(finalSiteOdds(0.999)).toBe("the Summit >99%");
  });
});
