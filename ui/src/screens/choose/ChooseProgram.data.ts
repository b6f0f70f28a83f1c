// Choose a Program's commands and the reply shapes it reads.
import { api, type PointSplit } from "../../api";
import type { ProgramCard, SaveState } from "../shell/GameShell.data";

export interface ProgramPreview {
  reserves: number;
  facilities: { label: string; level: number }[];
  boosters: number;
  booster_capacity: number;
  assistants: {
    id: number;
    name: string;
    recruiting: number;
    scouting: number;
    development: number;
  }[];
  best: {
    id: number;
    position: string;
    first_name: string;
    last_name: string;
    class: string;
    ovr: number;
  }[];
}

export const chooseData = {
  listPrograms: () => api.listPrograms() as Promise<ProgramCard[]>,
  programPreview: (programId: number) => api.programPreview(programId) as Promise<ProgramPreview>,
  chooseProgram: (programId: number, firstName: string, lastName: string, split: PointSplit) =>
    api.chooseProgram(programId, firstName, lastName, split) as Promise<SaveState>,
};
