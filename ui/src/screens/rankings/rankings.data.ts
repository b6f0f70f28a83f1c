// The Rankings page's commands and the preseason poll it reads.
import { api } from "../../api";
import type { ProgramOdds, StandingsTable } from "../../api/replies/results";

export interface PollEntry {
  rank: number;
  program_id: number;
  school: string;
  conference: string;
  prestige: number;
  power: number;
  /** Lineup, defense, rotation and bullpen. */
  units: [number | null, number | null, number | null, number | null];
  last: { w: number; l: number; rpi_rank: number | null; finish: string } | null;
}

export const rankingsData = {
  standings: (): Promise<StandingsTable[]> => api.standings(),
  standingsOdds: (): Promise<ProgramOdds[] | null> => api.standingsOdds(),
  preseasonPoll: () => api.preseasonPoll() as Promise<PollEntry[]>,
};
