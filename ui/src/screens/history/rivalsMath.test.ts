import { afterEach, describe, expect, it } from "vitest";
import { setNaming } from "../../naming/naming";
import { rival } from "./historyFixtures";
import {
  bandLine,
  meetingResult,
  meetingStages,
  pairText,
  selectedRival,
  seriesText,
} from "./rivalsMath";
import { streakCell } from "../standings/standingsMath";

afterEach(() => setNaming(null));

describe("rivalry texts", () => {
  it.each([
    [12, 8, "Leads 12-8"],
    [8, 12, "Trails 8-12"],
    [5, 5, "Tied 5-5"],
    [0, 0, "Tied 0-0"],
  ])("series %i-%i reads %s", (w, l, text) => expect(seriesText(w, l)).toBe(text));

  it.each([
    [0, 0, "—"],
    [0, 2, "0-2"],
    [3, 1, "3-1"],
  ])("pair %i-%i reads %s", (w, l, text) => expect(pairText(w, l)).toBe(text));

  it.each([
    [3, "W3"],
    [-2, "L2"],
    [0, "—"],
  ])("streak %i reads %s", (n, text) => expect(streakCell(n).text).toBe(text));

  it("reads a meeting from the program's side", () => {
    expect(meetingResult({ runs_for: 5, runs_against: 3 })).toEqual({
      text: "W 5-3",
      tone: "good",
    });
    expect(meetingResult({ runs_for: 2, runs_against: 4 })).toEqual({ text: "L 2-4", tone: "bad" });
  });

  it("names the meeting's stage in the universe's words", () => {
    expect(meetingStages.cws).toBe("Championship Series");
    expect(meetingStages.final).toBe("National Finals");
    setNaming({ series_short: "Summit", finals: "Summit Finals" });
    expect([meetingStages.cws, meetingStages.final, meetingStages.super]).toEqual([
      "Summit",
      "Summit Finals",
      "Super regional",
    ]);
  });

  it("writes the band line with the school, lower-case series and postseason", () => {
    expect(bandLine("Oak State", rival(2))).toBe("Oak State leads 12-8");
    expect(bandLine("Oak State", rival(2, { w: 3, l: 9, post_w: 2, post_l: 1 }))).toBe(
      "Oak State trails 3-9 · 2-1 postseason",
    );
    expect(bandLine(undefined, rival(2, { w: 4, l: 4 }))).toBe("Tied 4-4");
  });
});

describe("the selected rival", () => {
  const rows = [rival(5), rival(6)];
  it.each([
    [null, 5],
    [6, 6],
    [9, 5],
  ])("with %s selected the table selects %i", (selected, expected) => {
    expect(selectedRival(rows, selected)).toBe(expected);
  });

  it("keeps the selection while the rivals load or when there are none", () => {
    expect(selectedRival(null, 9)).toBe(9);
    expect(selectedRival([], 9)).toBe(9);
  });
});
