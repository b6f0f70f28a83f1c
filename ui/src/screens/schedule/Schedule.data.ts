// The Schedule and schedule swaps screens' commands.
import { api } from "../../api";
import type { SaveState } from "../shell/GameShell.data";

export const scheduleData = {
  schedule: (programId: number) => api.schedule(programId),
  setManaged: (gameId: number, on: boolean) => api.setManaged(gameId, on) as Promise<SaveState>,
  swapSlate: () => api.swapSlate(),
  swapOptions: (gameId: number) => api.swapOptions(gameId),
  swapOpponent: (gameId: number, programId: number) => api.swapOpponent(gameId, programId),
};
