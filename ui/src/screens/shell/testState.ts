// A save state for tests: week 1 of the regular season with program 7, changed as given.
import { defaultNaming } from "../../naming/naming";
import type { SaveState } from "./GameShell.data";

export function testState(change: Partial<SaveState> = {}): SaveState {
  return {
    naming: { ...defaultNaming },
    save_id: "s1",
    name: "Save",
    year: 2026,
    phase: "regular_season",
    user_program_id: 7,
    transfers_enabled: false,
    next_day: 0,
    week: 1,
    can_advance: false,
    recruiting_week: 0,
    signing_wave: 0,
    game_day: null,
    standing: null,
    promotion: 0,
    ...change,
  };
}
