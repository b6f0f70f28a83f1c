// What the Standings screen works out from the tables: places, games behind, the cut line,
// the run-differential bars and the remaining conference series.
import type { ScheduleGame, StandingsRow, StandingsTable } from "../../api/replies/results";
import { finishLine } from "../../naming/labels";

type ConfRecord = Pick<StandingsRow, "conf_w" | "conf_l">;

/** Games behind the leader; "—" for the leader and anyone level with or ahead of him. */
export function gamesBehind(leader: ConfRecord, row: ConfRecord): string {
  const gb = (leader.conf_w - row.conf_w + (row.conf_l - leader.conf_l)) / 2;
  return gb <= 0 ? "—" : String(gb);
}

const berthNotes: Readonly<Record<string, string>> = {
  clinched: "Clinched a berth",
  out: "Eliminated",
};

/**
 * What the pane says after a program's place: once the season is closed how it ended, else where
 * it stands in the tournament race; nothing while it is still open.
 */
export function standingNote(row: Pick<StandingsRow, "berth" | "finish">): string | undefined {
  if (row.finish === null) return row.berth ? berthNotes[row.berth] : undefined;
  if (row.finish === "champion" || row.finish === "none") return finishLine(row.finish);
  return `Season over · ${finishLine(row.finish)}`;
}

/** The place the cut line is drawn under: only when some but not all rows make it. */
export function cutPlace(t: Pick<StandingsTable, "berths" | "rows">): number | null {
  return t.berths > 0 && t.berths < t.rows.length ? t.berths : null;
}

export const runDiff = (r: Pick<StandingsRow, "runs_for" | "runs_against">) =>
  r.runs_for - r.runs_against;

/** The widest run differential of a table, 0 before any game. */
export function widestDiff(rows: readonly Pick<StandingsRow, "runs_for" | "runs_against">[]) {
  return rows.reduce((m, r) => Math.max(m, Math.abs(runDiff(r))), 0);
}

/**
 * The bar of a run differential as a share of the half track, or none while the table has no
 * difference to scale by (before any game every difference is 0).
 */
export function diffBar(diff: number, widest: number): { width: number; left: boolean } | null {
  if (widest <= 0) return null;
  return { width: (Math.abs(diff) / widest) * 50, left: diff < 0 };
}

/**
 * The table that holds the program this season, else the table of its conference. After
 * promotion and relegation the program's conference is already next season's, while the tables
 * still show the season played.
 */
export function programTable(
  tables: readonly StandingsTable[],
  programId: number,
  abbrev: string,
): StandingsTable | undefined {
  return (
    tables.find((t) => t.rows.some((r) => r.program_id === programId)) ??
    tables.find((t) => t.abbrev === abbrev)
  );
}

/** The table shown: the chosen conference, else the player's; an unknown one gives the first. */
export function shownTable(
  tables: readonly StandingsTable[],
  abbrev: string,
): StandingsTable | undefined {
  return tables.find((t) => t.abbrev === abbrev) ?? tables[0];
}

/** A streak as "W3", "L2", or "—" for none. */
export function streakCell(streak: number): { text: string; tone: string } {
  if (streak > 0) return { text: `W${streak}`, tone: "good" };
  if (streak < 0) return { text: `L${-streak}`, tone: "bad" };
  return { text: "—", tone: "faint" };
}

/** The RPI value to four places without the leading zero. */
export function rpiValue(rpi: number | null): string {
  return rpi === null ? "—" : rpi.toFixed(4).replace(/^0\./, ".");
}

type PlaceRpi = Pick<StandingsRow, "rpi_rank" | "regular_rpi_rank">;

/**
 * The RPI rank a conference table shows beside its places: once the regular season is over the
 * one that set them, over its games alone; until then the rank now, which is that one.
 */
export const placeRpi = (row: PlaceRpi): number | null => row.regular_rpi_rank ?? row.rpi_rank;

/** The title of a table's RPI column: `running` while the regular season runs. */
export function placeRpiTitle(rows: readonly PlaceRpi[], running: string): string {
  return rows.some((r) => r.regular_rpi_rank !== null)
    ? "Regular-season RPI rank, which set the places"
    : running;
}

/** The week's move of an RPI rank: "↑3", "↓2", or nothing. */
export function rpiMove(row: Pick<StandingsRow, "rpi_rank" | "rpi_prior">) {
  if (row.rpi_rank === null || row.rpi_prior === null) return null;
  const m = row.rpi_prior - row.rpi_rank;
  if (m === 0) return null;
  return m > 0 ? { text: `↑${m}`, tone: "good" } : { text: `↓${-m}`, tone: "bad" };
}

export interface Series {
  week: number;
  home: boolean;
  opponentId: number;
  opponent: string;
  games: number;
}

/** The unplayed regular-season conference games, joined into series of the same week,
 * opponent and ground. */
export function remainingSeries(schedule: readonly ScheduleGame[]): Series[] {
  const list: Series[] = [];
  for (const g of schedule) {
    if (g.stage !== "regular" || !g.conference || g.runs_for !== null) continue;
    const last = list.at(-1);
    if (last && last.week === g.week && last.opponentId === g.opponent_id && last.home === g.home)
      last.games += 1;
    else
      list.push({
        week: g.week,
        home: g.home,
        opponentId: g.opponent_id,
        opponent: g.opponent,
        games: 1,
      });
  }
  return list;
}

export const isPlayedGame = (g: Pick<ScheduleGame, "runs_for" | "runs_against">) =>
  g.runs_for !== null && g.runs_against !== null;

/** The last ten played games, oldest first. */
export function lastTen(schedule: readonly ScheduleGame[]): ScheduleGame[] {
  return schedule.filter(isPlayedGame).slice(-10);
}

/** A chance as the standings show it: "—" for none, "<1%" and ">99%" near the ends. */
export function oddsPercent(x: number): string {
  if (x <= 0) return "—";
  if (x >= 1) return "100%";
  if (x < 0.005) return "<1%";
  if (x > 0.995) return ">99%";
  return `${Math.round(x * 100)}%`;
}

/** The move from the opening line in whole points: "↑4", "↓2", or "—". */
export function oddsMove(now: number, opening: number) {
  const m = Math.round(now * 100) - Math.round(opening * 100);
  if (m === 0) return { text: "—", tone: "faint" };
  return m > 0 ? { text: `↑${m}`, tone: "good" } : { text: `↓${-m}`, tone: "bad" };
}
