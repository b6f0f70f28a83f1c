// The Season Review's conference commands and the reply shapes their screens read.
import type { ReactNode } from "react";
import { api } from "../../api";
import type { SeasonRow } from "../history/history.data";

export interface ConferenceSummaryRow {
  conference_id: number;
  conference: string;
  name: string;
  members_before: number;
  members: number;
  prestige_before: number | null;
  prestige: number | null;
  payout_before: number | null;
  payout: number | null;
  rank_before: number | null;
  rank: number | null;
  bids: number;
  omaha: number;
  best_finish: string;
}

export interface RevenueReview {
  conference_id: number;
  conference: string;
  name: string;
  members: number;
  average_prestige: number;
  starting_average_prestige: number | null;
  projected_payout: number;
  previous_payout: number | null;
}

export interface Mover {
  program_id: number;
  school: string;
  conf_w: number;
  conf_l: number;
  conf_rank: number;
  /** The year's RPI rank, postseason included. */
  rpi_rank: number | null;
  /** The regular season's RPI rank, which set the place with the conference record. */
  regular_rpi_rank: number | null;
  to: string;
}

export interface TierMoves {
  conference_id: number;
  abbrev: string;
  name: string;
  tier: number;
  promoted: Mover[];
  relegated: Mover[];
}

export interface PromotionsView {
  moving: number;
  home: number | null;
  tiers: TierMoves[];
}

/** What the shell hands each review screen. */
export interface ReviewInputs {
  programId: number;
  /** The school's name when the coach has since left it: the screen names it for "your". */
  former?: string | null;
  year: number;
  eyebrow: ReactNode;
  actions: ReactNode;
  version: number;
}

export const reviewData = {
  summary: () => api.conferenceSummary() as Promise<ConferenceSummaryRow[]>,
  revenue: (programId: number) =>
    api.conferenceRevenueReview(programId) as Promise<RevenueReview | null>,
  promotions: (programId: number) => api.promotions(programId) as Promise<PromotionsView>,
  seasonReview: () => api.seasonReview() as Promise<SeasonRow[]>,
};
