// What the box score and the game preview work out from their replies.
import type { BoxBattingLine, BoxTeam, GamePreview, Meeting } from "../../api/replies/results";
import { stageLabels } from "../../naming/labels";

/** "Week 3" for a regular-season game, else the stage's label. */
export function weekOrStage(stage: string, week: number, prefix = "Week "): string {
  return stage === "regular" ? `${prefix}${week}` : (stageLabels[stage] ?? stage);
}

/** "Wk 3 · Fri" for a regular-season game, else the stage label and the weekday. */
export function gameLabel(g: { stage: string; week: number; weekday: string }): string {
  return `${weekOrStage(g.stage, g.week, "Wk ")} · ${g.weekday}`;
}

/**
 * The inning cells of both rows: at least nine columns; a team that batted in fewer innings
 * than the away team shows "x" in the innings it did not bat; anything further stays empty.
 */
export function lineScoreCells(
  teams: readonly [Pick<BoxTeam, "innings">, Pick<BoxTeam, "innings">],
): string[][] {
  const [away] = teams;
  const n = Math.max(away.innings.length, 9);
  return teams.map((t) =>
    Array.from({ length: n }, (_, i) =>
      i < t.innings.length ? String(t.innings[i]) : i < away.innings.length ? "x" : "",
    ),
  );
}

const entryTags: Readonly<Record<string, string>> = { pinch_hitter: "PH", pinch_runner: "PR" };

/** The faint note after a batter: "PH", "PR-1B", or his position. */
export function batterNote(line: Pick<BoxBattingLine, "entered" | "position">): string {
  const tag = line.entered ? entryTags[line.entered] : undefined;
  if (!tag) return line.position;
  return line.position === "DH" ? tag : `${tag}-${line.position}`;
}

const noteKeys = [
  ["2B", "doubles"],
  ["3B", "triples"],
  ["HR", "hr"],
  ["SB", "sb"],
] as const;

/** The extra-base hit and stolen base notes under a batting table: [label, batters]. */
export function battingNotes(lines: readonly BoxBattingLine[]): [string, string][] {
  const notes: [string, string][] = [];
  for (const [label, key] of noteKeys) {
    const who = lines
      .filter((l) => l[key] > 0)
      .map((l) => (l[key] === 1 ? l.name : `${l.name} ${l[key]}`));
    if (who.length > 0) notes.push([label, who.join(", ")]);
  }
  return notes;
}

/** Which team the pane shows first: the home team when it is the given program. */
export function defaultSide(
  teams: readonly [BoxTeam, BoxTeam],
  programId: number | null,
): "0" | "1" {
  return teams[1].program_id === programId ? "1" : "0";
}

/** A rate such as .312 without the leading zero, or "---" without plate appearances. */
export function rateText(value: number, pa: number): string {
  return pa > 0 ? value.toFixed(3).replace(/^0\./, ".") : "---";
}

/** The won-lost record of a streak: "W3", "L2", or nothing for 0. */
export function streakText(streak: number): string {
  if (streak > 0) return `W${streak}`;
  if (streak < 0) return `L${-streak}`;
  return "";
}

/** The heading of the earlier meetings, counted from the preview's home team. */
export function seriesSummary(p: Pick<GamePreview, "teams" | "meetings">): string {
  const [away, home] = p.teams;
  const homeWins = p.meetings.filter((m) =>
    m.home_id === home.program_id ? m.home_runs > m.away_runs : m.away_runs > m.home_runs,
  ).length;
  const awayWins = p.meetings.length - homeWins;
  if (homeWins === awayWins) return `Series tied ${homeWins}-${awayWins}`;
  const [leader, hi, lo] =
    homeWins > awayWins ? [home, homeWins, awayWins] : [away, awayWins, homeWins];
  return `${leader.school} leads ${hi}-${lo}`;
}

/** One earlier meeting: its label, the winner and loser, and the score. */
export function meetingLine(
  m: Meeting,
  teams: GamePreview["teams"],
): { label: string; winner: string; loser: string; score: string } {
  const homeSchool = teams.find((t) => t.program_id === m.home_id)?.school ?? "";
  const awaySchool = teams.find((t) => t.program_id !== m.home_id)?.school ?? "";
  const homeWon = m.home_runs > m.away_runs;
  return {
    label: gameLabel(m),
    winner: homeWon ? homeSchool : awaySchool,
    loser: homeWon ? awaySchool : homeSchool,
    score: homeWon ? `${m.home_runs}-${m.away_runs}` : `${m.away_runs}-${m.home_runs}`,
  };
}

/** Weeks of the regular season in the fixed calendar. */
export const regularSeasonWeeks = 14;
