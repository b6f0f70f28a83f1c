// The player and program pages' commands with their typed replies.
import { api } from "../api";
import type {
  DevelopmentReport,
  HometownMapReply,
  OvrYear,
  PlayerCard,
} from "../api/replies/players";

export const playersData = {
  profile: (playerId: number) => api.playerProfile(playerId) as Promise<PlayerCard>,
  history: (playerId: number) => api.playerHistory(playerId) as Promise<OvrYear[]>,
  development: (programId: number) =>
    api.developmentReport(programId) as Promise<DevelopmentReport>,
  hometowns: (programId: number) => api.hometownMap(programId) as Promise<HometownMapReply>,
};
