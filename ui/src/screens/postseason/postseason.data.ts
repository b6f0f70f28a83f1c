// The Postseason screen's commands and the bracket reply it reads.
import { api } from "../../api";
import type { Rules } from "../../api/types";
import type { ScheduleGame } from "../../api/replies/results";

export type Stage = "conference" | "regional" | "super" | "cws" | "final";
export type BracketFormat = "double_elim" | "series" | "single";

export interface BracketTeam {
  seed: number;
  program_id: number;
  school: string;
  w: number;
  l: number;
}

export interface BracketGame {
  id: number;
  slot: number;
  day: number;
  home_id: number;
  away_id: number;
  home_runs: number | null;
  away_runs: number | null;
}

export interface Bracket {
  id: number;
  stage: Stage;
  number: number;
  name: string;
  format: BracketFormat;
  champion_id: number | null;
  teams: BracketTeam[];
  games: BracketGame[];
}

export const postseasonData = {
  brackets: () => api.brackets() as Promise<Bracket[]>,
  schedule: (programId: number): Promise<ScheduleGame[]> => api.schedule(programId),
  leagueRules: (): Promise<Rules> => api.leagueRules(),
};
