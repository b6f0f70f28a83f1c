// Team Review's five replies, asked together.
import { api } from "../../api";
import type { Roster } from "../../api/replies/programs";
import type { MetricRank, TeamStats } from "../../api/replies/weekReport";
import { careerData, type EvaluationView } from "../career/career.data";
import type { SeasonRow } from "../history/history.data";
import { reviewData } from "./review.data";

export interface TeamReviewData {
  /** The program whose season this is: the one the coach led, even after he took a new job. */
  programId: number;
  seasons: SeasonRow[];
  evaluation: EvaluationView;
  stats: TeamStats;
  ranks: MetricRank[];
  roster: Roster;
}

/** The program the coach led this season: the evaluated school's, else the one he holds now.
 * After accepting an offer he holds the new program until the year turns. */
export function coachedProgram(
  seasons: readonly SeasonRow[],
  evaluation: EvaluationView,
  programId: number,
): number {
  if (evaluation.moved_to === null) return programId;
  return seasons.find((r) => r.school === evaluation.school)?.program_id ?? programId;
}

export async function loadTeamReview(programId: number): Promise<TeamReviewData> {
  const [seasons, evaluation] = await Promise.all([
    reviewData.seasonReview(),
    careerData.evaluation(),
  ]);
  const coached = coachedProgram(seasons, evaluation, programId);
  const [stats, ranks, roster] = await Promise.all([
    api.teamStats(coached),
    api.teamRanks(coached),
    api.roster(coached),
  ]);
  return { programId: coached, seasons, evaluation, stats, ranks, roster };
}
