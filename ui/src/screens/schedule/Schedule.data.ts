// The Schedule and schedule swaps screens' commands.
import { api } from "../../api";

export const scheduleData = {
  schedule: (programId: number) => api.schedule(programId),
  swapSlate: () => api.swapSlate(),
  swapOptions: (gameId: number) => api.swapOptions(gameId),
  swapOpponent: (gameId: number, programId: number) => api.swapOpponent(gameId, programId),
};
