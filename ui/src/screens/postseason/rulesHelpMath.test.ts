import { afterEach, beforeEach, describe, expect, it } from "vitest";
import type { Rules } from "../../api/types";
import { setNaming } from "../../naming/naming";
import { bracket } from "./bracketFixtures";
import { bracketHelp, fieldRoundsLine, stageHelp } from "./rulesHelpMath";

// A universe that names its series and finals its own way, so every naming path shows.
beforeEach(() =>
  setNaming({ series: "Spring Classic", series_short: "Classic", finals: "Grand Finals" }),
);
afterEach(() => setNaming(null));

const rules = (change: Partial<Rules> = {}) => ({
  field: 64,
  automatic_bids: true,
  conference_tournaments: "standard",
  ...change,
});

describe("stage help", () => {
  it.each([
    [64, "64 teams: Regionals → Supers → Classic → Finals."],
    [32, "32 teams: Regionals → Classic → Finals."],
    [16, "16 teams: Supers → Classic → Finals."],
    [8, "8 teams: Classic → Finals."],
  ])("a field of %i plays %s", (field, line) => {
    expect(fieldRoundsLine(field)).toBe(line);
  });

  it.each([
    [
      true,
      "Automatic bids for conference champions; highest RPI if spots run out.",
      "Remaining spots go by RPI (results and schedule strength).",
    ],
    [
      false,
      "No automatic bids; national field chosen by RPI.",
      "RPI ranks results and schedule strength.",
    ],
  ])("automatic bids %s: the bid lines", (bids, bidLine, rpiLine) => {
    const field = stageHelp("field", rules({ automatic_bids: bids }));
    expect(field.title).toBe("Field of 64");
    expect(field.stakes.slice(1)).toEqual([bidLine, rpiLine]);
    expect(stageHelp("conference", rules({ automatic_bids: bids })).stakes[1]).toBe(bidLine);
  });

  it.each([
    ["none", ["No conference tournament."], "Regular-season winner is conference champion."],
    [
      "four_team",
      ["Top 4 teams in one double-elimination bracket.", "Two losses and you're out."],
      "Tournament winner is conference champion.",
    ],
  ])("conference tournaments %s", (kind, format, stake) => {
    const h = stageHelp("conference", rules({ conference_tournaments: kind }));
    expect(h.format).toEqual(format);
    expect(h.stakes[0]).toBe(stake);
  });

  it("sends regional winners to supers only when the field has them", () => {
    expect(stageHelp("regional", rules()).format[0]).toBe(
      "16 four-team brackets; 2 losses and you're out.",
    );
    expect(stageHelp("regional", rules()).stakes[0]).toBe("Winners advance to Super Regionals.");
    expect(stageHelp("regional", rules({ field: 32 })).stakes[0]).toBe(
      "Winners advance to the Spring Classic.",
    );
  });

  it("follows the universe naming", () => {
    setNaming({ series_short: "CWS" });
    expect(fieldRoundsLine(64)).toBe("64 teams: Regionals → Supers → CWS → Finals.");
    setNaming({ series: "Spring Classic", series_short: "Classic", finals: "Grand Finals" });
    expect(stageHelp("cws", rules()).title).toBe("Spring Classic");
    expect(stageHelp("super", rules()).stakes).toEqual([
      "Winners advance to the Spring Classic.",
      "Losses reset for the Classic.",
    ]);
    expect(stageHelp("final", rules()).title).toBe("Grand Finals");
  });
});

describe("bracket help", () => {
  const pod1 = bracket("conference", 31, { name: "BIG Pod 1" });
  const pod2 = bracket("conference", 32, { name: "BIG Pod 2" });
  const title = bracket("conference", 30, { name: "BIG Championship", format: "single" });
  const lone = bracket("conference", 10, { name: "LIB Tournament" });
  const all = [pod1, pod2, title, lone];

  it("tells a pod that its winner still plays for the title", () => {
    expect(bracketHelp(pod1, all, rules()).stakes).toEqual([
      "Winner faces the other pod winner in a 1-game championship.",
      "A pod win alone does not win the conference title.",
    ]);
  });

  it("gives the championship the single-game lines and the bid line", () => {
    const h = bracketHelp(title, all, rules());
    expect(h.title).toBe("BIG Championship");
    expect(h.format).toEqual(["1 game; winner takes all.", "Pod losses reset for this game."]);
    expect(h.stakes).toEqual([
      "Winner is conference champion.",
      "Automatic bids for conference champions; highest RPI if spots run out.",
    ]);
  });

  it("treats a lone four-team tournament as deciding the title", () => {
    expect(bracketHelp(lone, all, rules({ automatic_bids: false })).stakes).toEqual([
      "Winner is conference champion.",
      "No automatic bids; national field chosen by RPI.",
    ]);
  });

  it.each([
    ["regional", 64, "Winner advances to a Super Regional."],
    ["regional", 32, "Winner advances to the Spring Classic."],
    ["super", 64, "Winner advances to the Spring Classic."],
    ["cws", 64, "Winner advances to the best-of-three Grand Finals."],
    ["final", 64, "Series winner is national champion."],
  ] as const)("a %s bracket in a field of %i", (stage, field, stake) => {
    expect(bracketHelp(bracket(stage, 1), all, rules({ field })).stakes[0]).toBe(stake);
  });

  it("adds the reset line to the final's series lines", () => {
    expect(bracketHelp(bracket("final", 1), all, rules()).format).toEqual([
      "Best of 3; first to 2 wins.",
      "Game 3 only if tied 1–1.",
      "Earlier-round losses reset.",
    ]);
  });
});
