// The pitching week the player's staff finished, kept per save across restarts. What the staff
// leaves (pitches beyond the targets it judges worth chasing) is its choice, so ending that week
// asks nothing about unused actions, and a second run would find nothing to do.
import { readStored, removeStored, writeStored } from "../../prefs/storage";

// One key per save, so finishing a week in one save never forgets it in another.
const keyOf = (saveId: string) => `staff-finished-week.${saveId}`;
const weekOf = (year: number, week: number) => `${year}|${week}`;

export function markStaffFinished(saveId: string, year: number, week: number): void {
  writeStored(keyOf(saveId), weekOf(year, week));
}

export function staffFinished(saveId: string, year: number, week: number): boolean {
  return readStored(keyOf(saveId)) === weekOf(year, week);
}

/** A deleted save's mark goes with it, so a new save of the same name starts clean. */
export function forgetStaffFinished(saveId: string): void {
  removeStored(keyOf(saveId));
}
