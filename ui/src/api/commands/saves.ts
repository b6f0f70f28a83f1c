// Saves, their rules and the universe library.
import { call } from "../bridge";
import type { Rules, Universe, UniverseFile } from "../types";

export const savesCommands = {
  listSaves: () => call("list_saves"),
  careerPennants: () => call("career_pennants"),
  createSave: (name: string, universe?: Universe | null, rules?: Rules | null) =>
    call("create_save", { name, universe: universe ?? null, rules: rules ?? null }),
  listUniverses: () => call("list_universes"),
  universeDetail: (id: string) => call("universe_detail", { id }),
  tierUniverse: (universe: Universe) => call("tier_universe", { universe }),
  importUniverse: (name: string, files: UniverseFile[]) => call("import_universe", { name, files }),
  saveUniverse: (universe: Universe, replaces?: string | null) =>
    call("save_universe", { universe, replaces: replaces ?? null }),
  addSampleUniverse: () => call("add_sample_universe"),
  deleteUniverse: (id: string) => call("delete_universe", { id }),
  showUniverseFiles: (id: string) => call("show_universe_files", { id }),
  leagueRules: () => call<Rules>("league_rules"),
  openSave: (id: string) => call("open_save", { id }),
  deleteSave: (id: string) => call("delete_save", { id }),
  closeSave: () => call("close_save"),
  gameState: () => call("game_state"),
};
