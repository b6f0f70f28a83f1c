// The pitching week the player's staff finished, kept across restarts. What the staff leaves
// (pitches beyond the targets it judges worth chasing) is its choice, so ending that week asks
// nothing about unused actions.
import { readStored, writeStored } from "../../prefs/storage";

const key = "staff-finished-week";
const weekOf = (saveId: string, year: number, week: number) => `${saveId}|${year}|${week}`;

export function markStaffFinished(saveId: string, year: number, week: number): void {
  writeStored(key, weekOf(saveId, year, week));
}

export function staffFinished(saveId: string, year: number, week: number): boolean {
  return readStored(key) === weekOf(saveId, year, week);
}
