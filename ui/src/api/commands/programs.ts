// Programs and players.
import { call } from "../bridge";
import { points } from "../points";
import type { ProgramCard, Roster } from "../replies/programs";
import type { PointSplit } from "../types";

export const programsCommands = {
  listPrograms: () => call<ProgramCard[]>("list_programs"),
  programPreview: (programId: number) => call("program_preview", { programId }),
  chooseProgram: (programId: number, firstName: string, lastName: string, split: PointSplit) =>
    call("choose_program", { programId, firstName, lastName, ...points(split) }),
  roster: (programId: number) => call<Roster>("roster", { programId }),
  playerRatings: () => call("player_ratings"),
};
