// When the shell opens the season week report by itself, and the action that opens it for a week.
import type { SaveState, ScheduleGame } from "./GameShell.data";

export interface ReportRange {
  from: number;
  to: number;
}

/** In the regular season the last week a report can cover: 99 once the season is complete. */
export function reportWeek(state: SaveState): number | null {
  if (state.phase !== "regular_season") return null;
  if (state.can_advance || state.week === null) return 99;
  return state.week - 1;
}

/** The weeks reported so far, per save and year; it lasts while the page stays loaded. */
export const reportMemory = new Map<string, number>();

/**
 * The range to report for a new state, remembering it. The first look at a season and a state
 * with a game day pending open nothing.
 */
export function reportToOpen(memory: Map<string, number>, state: SaveState): ReportRange | null {
  const w = reportWeek(state);
  if (w === null) return null;
  const key = `${state.save_id}:${state.year}`;
  const seen = memory.get(key);
  if (seen === undefined) {
    memory.set(key, w);
    return null;
  }
  if (state.game_day || w <= seen) return null;
  memory.set(key, w);
  return w >= 1 ? { from: seen + 1, to: w } : null;
}

/** Whether a report will open after moving from one state to the next. */
export function reportWillOpen(before: SaveState, after: SaveState): boolean {
  if (after.game_day) return false;
  return (reportWeek(after) ?? 0) > (reportWeek(before) ?? 0);
}

/** The week the report action offers: none before a week with a result, or on a game day. */
export function reportActionWeek(
  state: SaveState,
  schedule: readonly ScheduleGame[],
): number | null {
  const w = reportWeek(state);
  if (w === null || state.game_day) return null;
  const played = schedule
    .filter((g) => g.stage === "regular" && g.runs_for !== null && g.runs_against !== null)
    .map((g) => g.week);
  if (played.length === 0) return null;
  const r = Math.min(w, Math.max(...played));
  return r > 0 ? r : null;
}
