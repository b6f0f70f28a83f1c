// Builds before the finished week was kept with the save kept it in the page's storage, one key
// per save. A save such a build left in a week its staff finished still reads that week so; the
// record is only read, and goes with its save.
import type { RecruitingState } from "../../api/replies/recruiting";
import { readStored, removeStored } from "../../prefs/storage";

const keyOf = (saveId: string) => `staff-finished-week.${saveId}`;

export function withOlderBuildsFinish(
  state: RecruitingState,
  saveId: string,
  year: number,
): RecruitingState {
  if (state.staff_finished || readStored(keyOf(saveId)) !== `${year}|${state.week}`) return state;
  return { ...state, staff_finished: true };
}

/** A deleted save's record goes with it, so a new save of the same name starts clean. */
export function forgetOlderBuildsFinish(saveId: string): void {
  removeStored(keyOf(saveId));
}
