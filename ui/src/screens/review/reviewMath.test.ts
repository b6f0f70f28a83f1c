import { describe, expect, it } from "vitest";
import type { ConferenceSummaryRow, Mover, PromotionsView } from "./review.data";
import {
  change,
  membersText,
  moveChip,
  moverLine,
  movesNote,
  payoutScale,
  payoutWidth,
  promotionHero,
  seasonCell,
  spotlights,
} from "./reviewMath";

const row = (over: Partial<ConferenceSummaryRow>): ConferenceSummaryRow => ({
  conference_id: 1,
  conference: "C",
  name: "Conf",
  members_before: 10,
  members: 10,
  prestige_before: 50,
  prestige: 50,
  payout_before: 1_100_000,
  payout: 1_100_000,
  rank_before: 3,
  rank: 3,
  bids: 0,
  omaha: 0,
  best_finish: "none",
  ...over,
});

describe("rank moves and changes", () => {
  it.each([
    [{ rank: null }, { kind: "out" }],
    [{ rank: 2, rank_before: null }, { kind: "new" }],
    [
      { rank: 1, rank_before: 3 },
      { kind: "up", size: 2, name: "Up 2" },
    ],
    [
      { rank: 4, rank_before: 3 },
      { kind: "down", size: 1, name: "Down 1" },
    ],
    [{ rank: 3, rank_before: 3 }, null],
  ])("%j → %j", (over, chip) => {
    expect(moveChip(row(over))).toEqual(chip);
  });

  it("is 0 when either value is missing", () => {
    expect([change(5, null), change(null, 5), change(7, 5)]).toEqual([0, 0, 2]);
  });
});

describe("spotlights", () => {
  it("takes the largest climb among ranked rows, the first listed on ties", () => {
    const rows = [
      row({ conference_id: 1, rank: 1, rank_before: 3, payout: 1_200_000 }),
      row({ conference_id: 2, rank: 2, rank_before: 4, payout: 1_200_000 }),
      row({ conference_id: 3, rank: 3, rank_before: 1, payout: 900_000 }),
      row({ conference_id: 4, rank: null, rank_before: 9, payout: null }),
    ];
    const s = spotlights(rows);
    expect([s.climb?.conference_id, s.raise?.conference_id, s.cut?.conference_id]).toEqual([
      1, 1, 3,
    ]);
  });

  it("names nobody when nothing rose or fell", () => {
    expect(spotlights([row({}), row({ conference_id: 2, payout_before: null })])).toEqual({
      climb: null,
      raise: null,
      cut: null,
    });
  });
});

describe("cells", () => {
  it.each([
    [{ members_before: 9, members: 10, rank_before: null }, "9 → 10 schools"],
    [{ members_before: 0, members: 10, rank_before: null }, "10 schools"],
    [{ members_before: 10, members: 10, rank_before: 2 }, "10 schools · 2nd last year"],
  ])("members %j: %s", (over, text) => {
    expect(membersText(row(over))).toBe(text);
  });

  it.each([
    [{ members_before: 0 }, { played: false }],
    [
      { bids: 1, omaha: 0, best_finish: "super" },
      { played: true, bids: "1 bid", omaha: 0, champion: false, best: "Best: Super Regional" },
    ],
    [
      { bids: 3, omaha: 2, best_finish: "champion" },
      { played: true, bids: "3 bids", omaha: 2, champion: true, best: null },
    ],
    [
      { bids: 0, omaha: 0, best_finish: "conference" },
      { played: true, bids: "0 bids", omaha: 0, champion: false, best: null },
    ],
  ])("season %j", (over, cell) => {
    expect(seasonCell(row(over))).toEqual(cell);
  });

  it("scales the payout bar to the largest payout now or before, at least 1", () => {
    expect(
      payoutScale([
        row({ payout: 900, payout_before: 1200 }),
        row({ payout: null, payout_before: null }),
      ]),
    ).toBe(1200);
    expect(payoutScale([row({ payout: null, payout_before: null })])).toBe(1);
    expect([payoutWidth(600, 1200), payoutWidth(null, 1200)]).toEqual([50, 0]);
  });
});

const mover = (over: Partial<Mover>): Mover => ({
  program_id: 1,
  school: "A",
  conf_w: 18,
  conf_l: 6,
  conf_rank: 1,
  rpi_rank: 15,
  regular_rpi_rank: 12,
  to: "T1",
  ...over,
});

describe("promotion", () => {
  const view: PromotionsView = {
    moving: 1,
    home: 2,
    tiers: [
      {
        conference_id: 2,
        abbrev: "T2",
        name: "Tier 2",
        tier: 2,
        promoted: [mover({ program_id: 7, to: "T1" })],
        relegated: [mover({ program_id: 9, conf_rank: 10, conf_w: 4, conf_l: 20, to: "T3" })],
      },
    ],
  };

  it.each([
    [7, { title: "Promoted to T1", line: "1st in the T2 · 18-6", direction: "up" }],
    [9, { title: "Relegated to T3", line: "10th in the T2 · 4-20", direction: "down" }],
    [8, { title: "Staying in T2", line: null, direction: null }],
  ])("program %i", (id, hero) => {
    expect(promotionHero(view, id)).toEqual(hero);
  });

  it("has no hero when the home conference is no listed tier", () => {
    expect(promotionHero({ ...view, home: 5 }, 7)).toBeNull();
  });

  it("adds the RPI only when ranked", () => {
    expect([
      moverLine(mover({})),
      moverLine(mover({ rpi_rank: null, regular_rpi_rank: null, conf_rank: 2 })),
    ]).toEqual(["1st · 18-6 · RPI 12", "2nd · 18-6"]);
  });

  it("shows the regular season's RPI the place was set on and says so", () => {
    // 15th once the postseason counts, 12th when the places were set.
    expect(moverLine(mover({ rpi_rank: 15, regular_rpi_rank: 12 }))).toBe("1st · 18-6 · RPI 12");
    expect(movesNote(2)).toContain("Conference record, then regular-season RPI.");
  });
});
