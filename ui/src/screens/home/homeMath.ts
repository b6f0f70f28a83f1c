// What the Home screen works out from the schedule, the standings, the week ahead and a box
// score.
import type {
  BoxBattingLine,
  BoxPitchingLine,
  BoxScore,
  ScheduleGame,
  StandingsRow,
  WeekGame,
} from "../../api/replies/results";

export type PlayedGame = ScheduleGame & { runs_for: number; runs_against: number };

export const playedGames = (schedule: readonly ScheduleGame[]) =>
  schedule.filter((g): g is PlayedGame => g.runs_for !== null && g.runs_against !== null);

export const isWin = (g: PlayedGame) => g.runs_for > g.runs_against;

export function recordText(games: readonly PlayedGame[]): string {
  const w = games.filter(isWin).length;
  return `${w}-${games.length - w}`;
}

/** "W3" or "L2": the last result and how many games in a row it has held; none without games. */
export function streak(games: readonly PlayedGame[]): string | null {
  const last = games.at(-1);
  if (!last) return null;
  let n = 0;
  for (let i = games.length - 1; i >= 0 && isWin(games[i]) === isWin(last); i--) n += 1;
  return `${isWin(last) ? "W" : "L"}${n}`;
}

/** The records of the played regular-season games at home and on the road. */
export function homeRoad(games: readonly PlayedGame[]): { home: string; road: string } {
  const regular = games.filter((g) => g.stage === "regular");
  return {
    home: recordText(regular.filter((g) => g.home)),
    road: recordText(regular.filter((g) => !g.home)),
  };
}

/**
 * The opponent met most often in the week, the one met last winning a tie; his games are the
 * series and the rest stand apart.
 */
export function splitWeek(games: readonly WeekGame[]): { series: WeekGame[]; others: WeekGame[] } {
  const counts = new Map<number, number>();
  for (const g of games) counts.set(g.opponent_id, (counts.get(g.opponent_id) ?? 0) + 1);
  let main: number | null = null;
  let best = 0;
  for (const g of games) {
    const c = counts.get(g.opponent_id)!;
    if (c >= best) {
      best = c;
      main = g.opponent_id;
    }
  }
  return {
    series: games.filter((g) => g.opponent_id === main),
    others: games.filter((g) => g.opponent_id !== main),
  };
}

/** A team's short summary: its record, its conference record and its RPI rank. */
export function teamSummary(row: StandingsRow | null): string {
  if (!row) return "0-0";
  const parts = [`${row.w}-${row.l}`];
  if (row.conf_w + row.conf_l > 0) parts.push(`${row.conf_w}-${row.conf_l} conf`);
  if (row.rpi_rank !== null) parts.push(`RPI ${row.rpi_rank}`);
  return parts.join(" · ");
}

const starScore = (l: BoxBattingLine) =>
  l.h + l.doubles + 2 * l.triples + 3 * l.hr + l.rbi + 0.5 * (l.r + l.bb + l.sb);

/** The program's side of a box score, or none when it did not play in it. */
export function ourSide(box: BoxScore, programId: number) {
  return box.teams.find((t) => t.program_id === programId) ?? null;
}

/** The best batting line by its score; the first of equal scores wins. */
export function starOf(lines: readonly BoxBattingLine[]): BoxBattingLine | null {
  let star: BoxBattingLine | null = null;
  for (const l of lines) if (!star || starScore(l) > starScore(star)) star = l;
  return star;
}

/** The pitcher with the win or the loss, else the first to pitch. */
export function pitcherOf(lines: readonly BoxPitchingLine[]): BoxPitchingLine | null {
  return lines.find((l) => l.decision === "W" || l.decision === "L") ?? lines[0] ?? null;
}

const counted = (n: number, label: string) => (n === 1 ? label : `${n} ${label}`);

/** "2-4, HR, 2 2B, 3 RBI, SB". */
export function starLine(l: BoxBattingLine): string {
  const parts = [`${l.h}-${l.ab}`];
  if (l.hr > 0) parts.push(counted(l.hr, "HR"));
  if (l.triples > 0) parts.push(counted(l.triples, "3B"));
  if (l.doubles > 0) parts.push(counted(l.doubles, "2B"));
  if (l.rbi > 0) parts.push(`${l.rbi} RBI`);
  if (l.sb > 0) parts.push(counted(l.sb, "SB"));
  return parts.join(", ");
}

export const decisionLabels: Readonly<Record<string, string>> = { W: "Win", L: "Loss", S: "Save" };

export type WindowEntry = number | "gap";

/**
 * The rows of a conference shown on Home: all of them up to nine; beyond that places 1-4 and
 * five places around the program (moved back to end at the last place), with a gap between
 * runs. Entries are row indices.
 */
export function standingsWindow(n: number, programIndex: number): WindowEntry[] {
  if (n <= 9 || programIndex < 0) return Array.from({ length: n }, (_, i) => i);
  const start = Math.max(0, Math.min(programIndex - 2, n - 5));
  const shown = new Set<number>([0, 1, 2, 3]);
  for (let i = start; i < start + 5; i++) shown.add(i);
  const out: WindowEntry[] = [];
  let prev = -1;
  for (const i of [...shown].sort((a, b) => a - b)) {
    if (i > prev + 1) out.push("gap");
    out.push(i);
    prev = i;
  }
  return out;
}

/** One column of the run-differential chart: its height in percent, up for a win. */
export function diffColumns(games: readonly PlayedGame[]): { height: number; up: boolean }[] {
  const largest = Math.max(1, ...games.map((g) => Math.abs(g.runs_for - g.runs_against)));
  return games.map((g) => {
    const d = g.runs_for - g.runs_against;
    return { height: d === 0 ? 0 : Math.max(8, (Math.abs(d) / largest) * 100), up: d > 0 };
  });
}

/** The points of the RPI sparkline (120 by 44), better ranks higher. */
export function sparkPoints(ranks: readonly number[]): [number, number][] {
  const n = ranks.length;
  const best = Math.min(...ranks);
  const worst = Math.max(...ranks);
  return ranks.map((r, i) => [
    n === 1 ? 115 : 5 + (i * 110) / (n - 1),
    best === worst ? 22 : 5 + ((r - best) / (worst - best)) * 34,
  ]);
}
