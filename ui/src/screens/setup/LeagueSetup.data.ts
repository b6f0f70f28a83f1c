// League Setup's commands and the reply shapes it reads.
import { api } from "../../api";
import type { Rules, Universe } from "../../api";
import type { Naming } from "../../naming/naming";
import type { SaveState } from "../shell/GameShell.data";

export interface UniverseSummary {
  id: string;
  name: string;
  builtin: boolean;
  programs: number;
  conferences: number;
  error: string | null;
}

export interface UniverseConference {
  abbrev: string;
  name: string;
}

export interface UniverseProgram {
  conference: string;
  school: string;
  nickname: string;
  city: string;
  state: string;
  lat: number;
  lon: number;
  prestige: number;
  primary: string;
  secondary: string;
}

/** A rule a universe written by an earlier version breaks, at the field where it is mended. */
export interface UniverseProblem {
  record: "universe" | "conference" | "program";
  /** Into the detail's conferences or programs; 0 for the universe itself. */
  index: number;
  /** The field's key in its record: "name", "abbrev", "school", "city", "lat", … */
  field: string;
  message: string;
}

export interface UniverseDetail {
  name: string;
  naming: Naming;
  conferences: UniverseConference[];
  programs: UniverseProgram[];
  /** Only in the detail of a universe that reads but breaks today's rules. */
  problems?: UniverseProblem[];
}

// The reply of an import, a sample or a save: a summary row of the new library universe.
export interface AddedUniverse {
  id: string;
  name: string;
  programs: number;
}

export const setupData = {
  listUniverses: () => api.listUniverses() as Promise<UniverseSummary[]>,
  universeDetail: (id: string) => api.universeDetail(id) as Promise<UniverseDetail>,
  tierUniverse: (universe: UniverseDetail) =>
    api.tierUniverse(universe as unknown as Universe) as Promise<UniverseDetail>,
  importUniverse: (name: string, files: { name: string; text: string }[]) =>
    api.importUniverse(name, files) as Promise<AddedUniverse>,
  /** `replaces`: the library universe being mended, which a universe of its own name replaces. */
  saveUniverse: (universe: UniverseDetail, replaces: string | null = null) =>
    api.saveUniverse(universe as unknown as Universe, replaces) as Promise<AddedUniverse>,
  addSampleUniverse: () => api.addSampleUniverse() as Promise<AddedUniverse>,
  deleteUniverse: (id: string) => api.deleteUniverse(id),
  showUniverseFiles: (id: string) => api.showUniverseFiles(id),
  createSave: (name: string, universe: UniverseDetail, rules: Rules) =>
    api.createSave(name, universe as unknown as Universe, rules) as Promise<SaveState>,
};
