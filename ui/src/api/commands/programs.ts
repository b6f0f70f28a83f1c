// Programs and players.
import { call } from "../bridge";
import { points } from "../points";
import type { PointSplit } from "../types";

export const programsCommands = {
  listPrograms: () => call("list_programs"),
  programPreview: (programId: number) => call("program_preview", { programId }),
  chooseProgram: (programId: number, firstName: string, lastName: string, split: PointSplit) =>
    call("choose_program", { programId, firstName, lastName, ...points(split) }),
  roster: (programId: number) => call("roster", { programId }),
  playerRatings: () => call("player_ratings"),
};
