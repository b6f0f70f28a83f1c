// The Standings screen's commands.
import { api } from "../../api";

export const standingsData = {
  standings: () => api.standings(),
  standingsOdds: () => api.standingsOdds(),
  schedule: (programId: number) => api.schedule(programId),
};
