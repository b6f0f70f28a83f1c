// The program page's four loads and the season lines it reads from `team_stats`.
import { api } from "../../api";
import type { Roster } from "../../api/replies/programs";
import type { ScheduleGame, StandingsTable } from "../../api/replies/results";

export interface TeamBattingLine {
  player_id: number;
  name: string;
  position: string;
  g: number;
  pa: number;
  ab: number;
  r: number;
  h: number;
  doubles: number;
  triples: number;
  hr: number;
  rbi: number;
  bb: number;
  so: number;
  hbp: number;
  sb: number;
  cs: number;
  sf: number;
  war: number | null;
}

export interface TeamPitchingLine {
  player_id: number;
  name: string;
  position: string;
  g: number;
  gs: number;
  w: number;
  l: number;
  sv: number;
  outs: number;
  h: number;
  r: number;
  er: number;
  bb: number;
  so: number;
  hr: number;
  hbp: number;
  fip_base: number | null;
  war: number | null;
}

export interface ProgramStats {
  batting: TeamBattingLine[];
  pitching: TeamPitchingLine[];
  fielding: unknown[];
}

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
      api.teamStats(programId) as Promise<ProgramStats>,
      api.standings(),
    ]);
    return { roster, schedule, stats, standings };
  },
};
