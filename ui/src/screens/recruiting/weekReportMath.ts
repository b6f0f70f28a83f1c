// The recruiting week reports: how the races moved, and the spacing of their rows.
import type { AutoWeek, WeekMove } from "../../api/replies/recruiting";

export interface MoveGroup {
  label: string;
  moves: WeekMove[];
}

const groupTests: ReadonlyArray<readonly [string, (m: WeekMove) => boolean]> = [
  ["Lost the lead", (m) => m.before === 1 && m.after > 1],
  ["Took the lead", (m) => m.before > 1 && m.after === 1],
  ["Slipped", (m) => m.before > 1 && m.after > m.before],
  ["Moved up", (m) => m.after > 1 && m.after < m.before],
  ["Traded places", (m) => m.after > 1 && m.after === m.before],
];

/** The groups in their fixed order, each with the moves that pass its test. */
export function weekMoveGroups(moves: readonly WeekMove[]): MoveGroup[] {
  return groupTests.map(([label, test]) => ({ label, moves: moves.filter(test) }));
}

export const reportStep = (moves: number) => Math.min(120, 1600 / Math.max(1, moves));

/** When each row of the week report appears: groups first, then the rival rows. */
export function reportTimes(groups: readonly MoveGroup[], rivals: number) {
  const moves = groups.reduce((s, g) => s + g.moves.length, 0);
  const step = reportStep(moves);
  let start = 200;
  const groupTimes = groups.map((g) => {
    const times = g.moves.map((_, i) => start + i * step);
    if (g.moves.length > 0) start = start + (g.moves.length - 1) * step + 150;
    return times;
  });
  const rivalTimes = Array.from({ length: rivals }, (_, i) => start + i * step);
  return { step, groupTimes, rivalTimes };
}

export function reportEyebrow(week: number): string {
  return `Week ${week}${week === 4 ? " \u00b7 Lists locked" : " report"}`;
}

export function reportButton(week: number): string {
  return week >= 4 ? "Signing Day" : `Week ${week + 1}`;
}

export interface ResultTiles {
  pitches: number;
  interest: number;
  movedUp: number;
  scouted: number;
}

export function resultTiles(week: AutoWeek): ResultTiles {
  return {
    pitches: week.pitches.length,
    interest: week.pitches.reduce((s, p) => s + p.gain, 0),
    movedUp: week.pitches.filter((p) => p.after < p.before).length,
    scouted: week.scouted.length,
  };
}
