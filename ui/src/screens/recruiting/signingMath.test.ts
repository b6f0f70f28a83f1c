import { describe, expect, it } from "vitest";
import type { SigningReport } from "../../api/replies/recruiting";
import {
  chainParts,
  linePlaceText,
  showHeading,
  showTimes,
  waitingChainSize,
  waveHeader,
} from "./signingMath";
import { line } from "./testRecruits";

describe("the wave header", () => {
  it("blocks the confirm when more are picked than spots are open", () => {
    expect(waveHeader(4, 2, 10, 3)).toMatchObject({
      meterValue: 12,
      meterMax: 12,
      over: "2 spots open",
      blocked: true,
      confirm: "Sign 3 · Pass 1",
    });
  });

  it.each([
    [3, 2, 0, "Pass on All", "3 recruits pick you first"],
    [3, 2, 2, "Sign 2 · Pass 1", "3 recruits pick you first"],
    [3, 3, 3, "Sign 3", "3 recruits pick you first"],
    [1, 3, 1, "Sign 1", "1 recruit picks you first"],
    [0, 2, 0, "Next Wave", "No one picks you first"],
    [0, 0, 0, "Finish Signing", "Roster full"],
  ])("%i leads, %i open, %i picks: %s", (leads, open, picks, confirm, heading) => {
    const h = waveHeader(leads, open, 5, picks);
    expect([h.confirm, h.heading, h.blocked]).toEqual([confirm, heading, false]);
  });
});

describe("the line chain", () => {
  it("lists the named schools ahead, counts the rest and ends with the player", () => {
    const l = line(7, 2);
    expect(chainParts(l)).toMatchObject({ more: 4, lead: false });
    expect(chainParts(l).shown).toHaveLength(2);
    const waiting = chainParts(l, waitingChainSize(l));
    expect([waiting.shown.length, waiting.more]).toEqual([1, 5]);
    expect(waitingChainSize(line(4, 3))).toBe(2);
  });

  it("tells who is ahead, or who gets him when the player passes", () => {
    expect(linePlaceText(line(4, 2))).toMatchObject({
      text: "3 ahead",
      title: "Ahead of you: Ahead 1, Ahead 2 +1",
    });
    expect(linePlaceText(line(1, 0))).toMatchObject({
      text: "You're up",
      suffix: " next",
      title: "Behind gets him if you pass",
    });
  });
});

const report = (over: Partial<SigningReport>): SigningReport => ({
  first_wave: 1,
  last_wave: 1,
  signed: [],
  lost: [],
  moves: [],
  national: [],
  national_count: 0,
  class_before: { rank: 0, points: 0 },
  class_after: { rank: 0, points: 0 },
  done: false,
  ...over,
});
const entry = (i: number) => ({
  recruit_id: i,
  name: `R ${i}`,
  position: "C",
  stars: 3,
  national_rank: i,
  school: "S",
  colors: { primary: "#000", secondary: "#fff" },
  wave: 1,
  passed: false,
});

describe("the signing show", () => {
  it("spaces forty signees 60 ms apart and a few at most 450 ms", () => {
    const many = showTimes(report({ signed: Array.from({ length: 40 }, (_, i) => entry(i)) }));
    expect(many.signee(1) - many.signee(0)).toBe(60);
    const few = showTimes(report({ signed: [entry(1), entry(2)] }));
    expect(few.signee(1) - few.signee(0)).toBe(450);
    expect(few.tally).toBe(350 + 900 + 250);
  });

  it("adds the section pauses only when the section has rows", () => {
    const empty = showTimes(report({ national: [entry(1)] }));
    expect([empty.tally, empty.national(0)]).toEqual([350, 350]);
    const scored = showTimes(report({ lost: [entry(1)], class_after: { rank: 4, points: 10 } }));
    expect(scored.lost(0)).toBe(350 + 900);
    expect(scored.national(0)).toBe(350 + 900 + 200 + 300);
  });

  it.each([
    [{ signed: [entry(1), entry(2)] }, "2 Signed"],
    [{ done: true }, "Signing Complete"],
    [{}, "No Signings"],
  ])("%o reads %s", (over, heading) => expect(showHeading(report(over))).toBe(heading));
});
