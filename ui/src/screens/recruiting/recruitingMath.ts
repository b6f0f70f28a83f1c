// The Recruiting screen's rules: filters, list orders, the selection fallback, budgets and the
// unused actions of the week.
import type { RecruitingState, RecruitRow, StaffCoach } from "../../api/replies/recruiting";
import { positionOrder } from "../../naming/playerTables";
import { hitterPositions, pitcherPositions } from "../../naming/labels";

export type NeedLevel = "high" | "med" | "low";

export function needLevel(need: number): NeedLevel {
  return need >= 0.7 ? "high" : need >= 0.35 ? "med" : "low";
}

export const needLabels: Readonly<Record<NeedLevel, string>> = {
  high: "High",
  med: "Med",
  low: "Low",
};

export interface BoardFilters {
  pos: string[];
  stars: string;
  reach: number;
  range: number;
  need: "all" | "high" | "med";
  q: string;
}

export const defaultFilters: Readonly<BoardFilters> = Object.freeze({
  pos: [],
  stars: "all",
  reach: 0,
  range: 0,
  need: "all",
  q: "",
});

export function filtersChanged(f: BoardFilters): boolean {
  return (
    f.pos.length > 0 ||
    f.stars !== "all" ||
    f.reach !== 0 ||
    f.range !== 0 ||
    f.need !== "all" ||
    f.q !== ""
  );
}

/** The signing-line place the board compares, 9999 for a recruit out of reach. */
export function linePlace(row: RecruitRow): number {
  return row.line ? row.line.place : 9999;
}

export function passesFilters(row: RecruitRow, f: BoardFilters, signingDay: boolean): boolean {
  if (f.pos.length > 0 && !f.pos.includes(row.position)) return false;
  if (f.stars !== "all" && row.stars !== Number(f.stars)) return false;
  if (f.reach > 0 && (signingDay ? linePlace(row) : row.rank) > f.reach) return false;
  if (f.range > 0 && row.miles > f.range) return false;
  const level = needLevel(row.need);
  if (f.need === "high" && level !== "high") return false;
  if (f.need === "med" && level === "low") return false;
  if (f.q !== "") {
    const text = `${row.first_name} ${row.last_name} ${row.hometown} ${row.home_state}`;
    if (!text.toLowerCase().includes(f.q.toLowerCase())) return false;
  }
  return true;
}

// Position filter: the choice kept in board order, all eleven the same as none.
const inOrder = (set: ReadonlySet<string>) => positionOrder.filter((p) => set.has(p));
const normalise = (list: string[]) => (list.length === positionOrder.length ? [] : list);

export function hasAll(chosen: readonly string[], group: readonly string[]): boolean {
  return group.every((p) => chosen.includes(p));
}

export function togglePositions(chosen: readonly string[], group: readonly string[]): string[] {
  const set = new Set(chosen);
  if (hasAll(chosen, group)) group.forEach((p) => set.delete(p));
  else group.forEach((p) => set.add(p));
  return normalise(inOrder(set));
}

export const batterGroup: readonly string[] = hitterPositions;
export const pitcherGroup: readonly string[] = pitcherPositions;

export type BoardTab = "board" | "targets" | "scouted" | "unscouted" | "pitched" | "signed";

export function inTab(row: RecruitRow, tab: BoardTab, school: string): boolean {
  if (tab === "signed") return row.signed_with === school;
  if (row.signed_with !== null) return false;
  switch (tab) {
    case "targets":
      return row.target;
    case "scouted":
      return row.scouted;
    case "unscouted":
      return !row.scouted;
    case "pitched":
      return row.pitches > 0;
    default:
      return true;
  }
}

export function startTab(week: number): BoardTab {
  return week === 6 ? "signed" : "board";
}

export function boardTabs(week: number): BoardTab[] {
  if (week === 5) return ["board", "targets", "signed"];
  if (week === 6) return ["signed", "board"];
  return ["board", "scouted", "unscouted", "pitched"];
}

export function tabLabel(tab: BoardTab, week: number): string {
  const labels: Record<BoardTab, string> = {
    board: week >= 5 ? "Unsigned" : "All",
    targets: "Targets",
    scouted: "Scouted",
    unscouted: "Unscouted",
    pitched: "Pitched",
    signed: "Signed",
  };
  return labels[tab];
}

/** Whether a tab shows its count on the button. */
export function tabCounted(tab: BoardTab, week: number): boolean {
  return !(tab === "board" && week >= 5);
}

const unsigned = (r: RecruitRow) => r.signed_with === null;

export function boardRows(
  filtered: readonly RecruitRow[],
  tab: BoardTab,
  school: string,
  signingDay: boolean,
): RecruitRow[] {
  return filtered
    .filter((r) => inTab(r, tab, school))
    .sort(
      (a, b) =>
        b.stars - a.stars || (signingDay ? linePlace(a) - linePlace(b) : 0) || a.rank - b.rank,
    );
}

export function leadRows(rows: readonly RecruitRow[]): RecruitRow[] {
  return rows
    .filter((r) => r.leading && unsigned(r))
    .sort((a, b) => b.stars - a.stars || b.need - a.need);
}

export function waitingRows(rows: readonly RecruitRow[]): RecruitRow[] {
  return rows
    .filter((r) => unsigned(r) && !r.leading && r.line !== null && (r.pitches > 0 || r.target))
    .sort((a, b) => linePlace(a) - linePlace(b) || b.stars - a.stars);
}

export function targetRows(rows: readonly RecruitRow[]): RecruitRow[] {
  return rows
    .filter((r) => r.target && unsigned(r))
    .sort(
      (a, b) =>
        Number(a.pitched_this_week) - Number(b.pitched_this_week) ||
        b.stars - a.stars ||
        a.rank - b.rank,
    );
}

/** The selected recruit: the chosen one when listed, else a sensible first row. */
export function selectedRow(
  chosen: number | null,
  shown: readonly RecruitRow[],
  rows: readonly RecruitRow[],
  week: number,
  leads: readonly RecruitRow[],
  waiting: readonly RecruitRow[],
  board: readonly RecruitRow[],
): RecruitRow | null {
  if (chosen !== null) {
    const listed = shown.find((r) => r.id === chosen);
    if (listed) return listed;
    if (week <= 5) {
      const any = rows.find((r) => r.id === chosen && unsigned(r));
      if (any) return any;
    }
  }
  if (shown.length > 0) return shown[0];
  if (week === 5) return leads[0] ?? waiting[0] ?? null;
  return board[0] ?? null;
}

export interface Unused {
  pitches: number;
  scouts: number;
}

export const noneUnused: Unused = Object.freeze({ pitches: 0, scouts: 0 }) as Unused;

export function pitchesLeft(coaches: readonly StaffCoach[]): number {
  return coaches.reduce((s, c) => s + Math.max(0, c.max - c.used), 0);
}

/** What the week still holds, reported only while the state is this week's pitching week and
 * the staff has not finished it. */
export function unusedActions(state: RecruitingState | null, week: number): Unused {
  if (!state || state.week !== week || week > 4 || state.staff_finished) return noneUnused;
  return {
    pitches: pitchesLeft(state.coaches),
    scouts: Math.max(0, state.scouts_max - state.scouts_used),
  };
}

export function staffSpent(state: RecruitingState): boolean {
  return state.coaches.every((c) => c.used >= c.max) && state.scouts_used >= state.scouts_max;
}

export function coachesByRecruiting(coaches: readonly StaffCoach[]): StaffCoach[] {
  return [...coaches].sort((a, b) => b.recruiting - a.recruiting);
}

export interface TargetsSummary {
  targets: number;
  pitched: number;
  leading: number;
  meterValue: number;
  meterMax: number;
  past: string | null;
}

export function targetsSummary(targets: readonly RecruitRow[], openSlots: number): TargetsSummary {
  const leading = targets.filter((t) => t.rank === 1).length;
  return {
    targets: targets.length,
    pitched: targets.filter((t) => t.pitched_this_week).length,
    leading,
    meterValue: Math.min(leading, openSlots),
    meterMax: openSlots,
    past: leading > openSlots ? `+${leading - openSlots} past your spots` : null,
  };
}

export function leadingHeading(leading: number, targets: number): string {
  if (targets === 0) return "No targets";
  return `Leading ${leading} of ${targets} ${targets === 1 ? "target" : "targets"}`;
}

/** "Prestige penalty −15%" below full reach, none at 100. */
export function reachPenalty(reach: number): string | null {
  return reach < 100 ? `Prestige penalty \u2212${100 - reach}%` : null;
}

export function countText(n: number, one: string, many: string): string {
  return `${n} ${n === 1 ? one : many}`;
}

/** "Top 400 of 1,234" above the cut, else "{n} recruits". */
export function boardCountText(n: number, cut = boardCut): string {
  return n > cut ? `Top ${cut} of ${n.toLocaleString("en-US")}` : `${n} recruits`;
}

export const boardCut = 400;

/** Whether the week report of the week just closed is due, and the memory to keep. */
export function weekReportDue(
  last: { year: number; week: number } | null,
  year: number,
  week: number,
): boolean {
  return last !== null && last.year === year && week > last.week && week >= 2 && week <= 5;
}

/** The target after `current` (going round) not yet pitched this week. */
export function nextUnpitched(targets: readonly RecruitRow[], current: number): number | null {
  const at = targets.findIndex((t) => t.id === current);
  for (let i = 1; i <= targets.length; i++) {
    const t = targets[(at + i + targets.length) % targets.length];
    if (t.id !== current && !t.pitched_this_week) return t.id;
  }
  return null;
}

/** The scout reveal's tone from the overall middles before and after. */
export function revealTone(before: number | null, after: number): "up" | "down" | "even" {
  if (before === null) return "even";
  if (after - before >= 2) return "up";
  if (before - after >= 2) return "down";
  return "even";
}

export const rangeMiddle = (r: { lo: number; hi: number } | null): number | null =>
  r ? (r.lo + r.hi) / 2 : null;
