// The Home screen's commands.
import { api } from "../../api";

export const homeData = {
  schedule: (programId: number) => api.schedule(programId),
  standings: () => api.standings(),
  homeWeek: (programId: number) => api.homeWeek(programId),
  roster: (programId: number) => api.roster(programId),
  boxScore: (gameId: number) => api.boxScore(gameId),
  rpiMoves: (week: number) => api.rpiMoves(week),
  weekNotes: (week: number) => api.weekNotes(week),
  teamRanks: (programId: number) => api.teamRanks(programId),
};
