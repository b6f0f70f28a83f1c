// Team Review's five replies, asked together.
import { api } from "../../api";
import type { Roster } from "../../api/replies/programs";
import type { MetricRank, TeamStats } from "../../api/replies/weekReport";
import { careerData, type EvaluationView } from "../career/career.data";
import type { SeasonRow } from "../history/history.data";
import { reviewData } from "./review.data";

export interface TeamReviewData {
  seasons: SeasonRow[];
  evaluation: EvaluationView;
  stats: TeamStats;
  ranks: MetricRank[];
  roster: Roster;
}

export async function loadTeamReview(programId: number): Promise<TeamReviewData> {
  const [seasons, evaluation, stats, ranks, roster] = await Promise.all([
    reviewData.seasonReview(),
    careerData.evaluation(),
    api.teamStats(programId),
    api.teamRanks(programId),
    api.roster(programId),
  ]);
  return { seasons, evaluation, stats, ranks, roster };
}
