// The shell's commands and the reply shapes it reads.
import { api, type SimScope } from "../../api";
import type { Naming } from "../../naming/naming";
import type { PhaseId } from "../../naming/labels";
import type { ProgramCard, Roster } from "../../api/replies/programs";
import type { ScheduleGame, StandingsTable } from "../../api/replies/results";
import type { Bracket } from "../postseason/postseason.data";

export interface SaveState {
  naming: Naming;
  save_id: string;
  name: string;
  year: number;
  phase: PhaseId;
  user_program_id: number | null;
  transfers_enabled: boolean;
  next_day: number | null;
  week: number | null;
  can_advance: boolean;
  recruiting_week: number;
  signing_wave: number;
  game_day: { game_id: number; started: boolean } | null;
  standing: string | null;
  promotion: number;
}

export type { ProgramCard } from "../../api/replies/programs";
export type RosterReply = Roster;

export type { ScheduleGame } from "../../api/replies/results";

export interface Achievement {
  id: string;
  name: string;
  description: string;
  unlocked: number | null;
}

export const shellData = {
  roster: (programId: number): Promise<RosterReply> => api.roster(programId),
  listPrograms: (): Promise<ProgramCard[]> => api.listPrograms(),
  schedule: (programId: number): Promise<ScheduleGame[]> => api.schedule(programId),
  standings: (): Promise<StandingsTable[]> => api.standings(),
  brackets: () => api.brackets() as Promise<Bracket[]>,
  training: () => api.training() as Promise<{ max: number; used: number }>,
  lineup: () => api.lineup() as Promise<{ custom: boolean }>,
  takeUnlocks: () => api.takeUnlocks() as Promise<Achievement[]>,
  advance: () => api.advance() as Promise<SaveState>,
  sim: (scope: SimScope) => api.sim(scope) as Promise<SaveState>,
  playNextGame: () => api.playNextGame() as Promise<SaveState>,
  finishSigning: () => api.finishSigning() as Promise<SaveState>,
  endRecruitingWeek: () => api.endRecruitingWeek() as Promise<SaveState>,
  closeSave: () => api.closeSave(),
};
