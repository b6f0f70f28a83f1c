// The program page's four loads.
import { api } from "../../api";
import type { Roster } from "../../api/replies/programs";
import type { ScheduleGame, StandingsTable } from "../../api/replies/results";
import type { SeasonBattingRow, SeasonPitchingRow, TeamStats } from "../../api/replies/weekReport";

export type TeamBattingLine = SeasonBattingRow;
export type TeamPitchingLine = SeasonPitchingRow;
export type ProgramStats = TeamStats;

export interface ProgramLoads {
  roster: Roster;
  schedule: ScheduleGame[];
  stats: ProgramStats;
  standings: StandingsTable[];
}

export const programData = {
  all: async (programId: number): Promise<ProgramLoads> => {
    const [roster, schedule, stats, standings] = await Promise.all([
      api.roster(programId),
      api.schedule(programId),
      api.teamStats(programId),
      api.standings(),
    ]);
    return { roster, schedule, stats, standings };
  },
};
