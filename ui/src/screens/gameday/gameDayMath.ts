// What the Game Day screen works out from a view: stop reasons, stat lines, the result toast,
// call and advice wording, line score cells and the play-by-play groups.
import type {
  CallKind,
  GameAction,
  GameBattingLine,
  GamePitchingLine,
  GameView,
  SeasonBatting,
  SeasonPitching,
} from "../../api/replies/gameday";
import type { NamePart } from "../../components/NameParts";
import type { ToastInput } from "../../components/Toasts";
import { formatInnings, formatRate } from "../../format/numbers";
import { lineScoreCells as boxLineScoreCells } from "../games/gamesMath";
import { battingTeam, lastName, type Tally } from "./frameMath";
import { describePlay, describeSubstitution, halfLabel } from "./narration";

export type Speed = "normal" | "fast" | "instant";
export type Stops = "advice" | "chances" | "late";

export const speeds: readonly Speed[] = ["normal", "fast", "instant"];
export const stopsList: readonly Stops[] = ["advice", "chances", "late"];

/** A stored value when it is one of the allowed ones, else the default. */
export function storedChoice<T extends string>(
  text: string | null,
  allowed: readonly T[],
  fallback: T,
): T {
  return allowed.includes(text as T) ? (text as T) : fallback;
}

export function speedFactor(speed: Speed, reducedMotion: boolean): number {
  if (reducedMotion) return 0;
  return speed === "normal" ? 1 : speed === "fast" ? 0.45 : 0;
}

/** Whether the player's team is at bat. */
export const userBats = (view: Pick<GameView, "user_side">, top: boolean) =>
  battingTeam(top) === view.user_side;

/** Why auto-play stops before its next step, or null to play on. */
export function stopReason(view: GameView, stops: Stops, adviceSnapshot: string): string | null {
  const s = view.state;
  if (s.over) return null;
  if (s.advice && JSON.stringify(s.advice) !== adviceSnapshot) return "Staff advice";
  if (stops === "late" && s.inning >= 7 && Math.abs(s.teams[0].runs - s.teams[1].runs) <= 2)
    return "Late and close";
  if (stops !== "advice" && (s.bases[1] !== null || s.bases[2] !== null)) return "Scoring chance";
  return null;
}

export const adviceSnapshot = (view: GameView | null) => JSON.stringify(view?.state.advice ?? null);

const countLabel = (n: number, label: string) => (n === 1 ? label : `${n} ${label}`);

/** "2-for-4, 2B, 2 RBI, K"; empty without a plate appearance. */
export function todayBatting(line: GameBattingLine | undefined): string {
  if (!line || line.pa === 0) return "";
  const extras: [number, string][] = [
    [line.doubles, "2B"],
    [line.triples, "3B"],
    [line.hr, "HR"],
    [line.rbi, "RBI"],
    [line.bb, "BB"],
    [line.so, "K"],
    [line.sb, "SB"],
  ];
  return [
    `${line.h}-for-${line.ab}`,
    ...extras.filter(([n]) => n > 0).map(([n, l]) => countLabel(n, l)),
  ].join(", ");
}

/** "2.1 IP, 3 H, 1 R, 0 BB, 4 K"; empty without a line. */
export function todayPitching(line: GamePitchingLine | undefined): string {
  if (!line) return "";
  return `${formatInnings(line.outs)} IP, ${line.h} H, ${line.r} R, ${line.bb} BB, ${line.so} K`;
}

/** ".333 · 5 HR · 20 RBI". */
export function seasonBatting(line: SeasonBatting | null | undefined): string {
  if (!line || line.pa === 0) return "No at bats this season";
  return `${formatRate(line.h, line.ab)} · ${line.hr} HR · ${line.rbi} RBI`;
}

export function seasonEra(line: SeasonPitching | null | undefined): string {
  return line && line.outs > 0 ? ((line.er * 27) / line.outs).toFixed(2) : "—";
}

/** "3.00 ERA · 9.0 IP · 7 K". */
export function seasonPitching(line: SeasonPitching | null | undefined): string {
  if (!line || line.outs === 0) return "No innings this season";
  return `${seasonEra(line)} ERA · ${formatInnings(line.outs)} IP · ${line.so} K`;
}

export const percent = (x: number | null | undefined) =>
  x === null || x === undefined ? "" : `${Math.round(x * 100)}%`;

/** The result toast of a game: "W 5-3 vs School". */
export function resultToast(
  view: Pick<GameView, "user_side" | "teams">,
  runs: readonly [number, number],
): ToastInput {
  const me = view.user_side;
  const mine = runs[me];
  const theirs = runs[1 - me];
  const win = mine > theirs;
  return {
    title: `${win ? "W" : "L"} ${mine}-${theirs} ${me === 1 ? "vs" : "at"} ${view.teams[1 - me].school}`,
    tone: win ? "good" : "bad",
  };
}

/** Inning cells: runs when played; "x" for a home half not batted once the game is over. */
export function lineScoreCells(tally: Tally): string[][] {
  const [away, home] = tally.innings;
  if (tally.over) return boxLineScoreCells([{ innings: away }, { innings: home }]);
  const n = Math.max(9, away.length, home.length);
  return tally.innings.map((list) =>
    Array.from({ length: n }, (_, i) => (i < list.length ? String(list[i]) : "")),
  );
}

/** "Swing Away" or "Pitch to Him" for a normal call, by who is up. */
export function callLabel(call: CallKind, userBatting: boolean): string {
  switch (call) {
    case "normal":
      return userBatting ? "Swing Away" : "Pitch to Him";
    case "bunt":
      return "Bunt";
    case "steal":
      return "Steal";
    case "walk":
      return "Walk Him";
  }
}

/** The staff's suggestion in words, full names. */
export function adviceText(view: GameView, advice: GameAction): string {
  const name = (id: number) => view.players[id]?.name || "—";
  const s = view.state;
  switch (advice.kind) {
    case "pitcher":
      return `Bring in ${name(advice.id)}`;
    case "pinch_hit": {
      const team = s.teams[view.user_side];
      const up = team.lineup[team.up]?.id;
      return `Pinch hit ${name(advice.id)} for ${up === undefined ? "—" : name(up)}`;
    }
    case "defense":
      return `${name(advice.id)} in for ${name(advice.out)}`;
    case "call":
      return callLabel(advice.call, userBats(view, s.top));
    default:
      return "";
  }
}

export interface LogEntry {
  key: string;
  text: string;
  sub: boolean;
  scoring: boolean;
  /** The running score after a scoring play. */
  score?: readonly NamePart[];
}

export interface LogGroup {
  label: string;
  entries: LogEntry[];
}

/** The first `count` plays with their substitutions, grouped by half-inning, newest first. */
export function playByPlay(view: GameView, count: number): LogGroup[] {
  const s = view.state;
  const name = lastName(view);
  const groups: LogGroup[] = [];
  const runs: [number, number] = [0, 0];
  const push = (label: string, entry: LogEntry) => {
    const last = groups[groups.length - 1];
    if (last && last.label === label) last.entries.push(entry);
    else groups.push({ label, entries: [entry] });
  };
  const subsAt = (at: number) =>
    s.subs.forEach((sub, j) => {
      if (sub.at === at)
        push(halfLabel(sub.top, sub.inning), {
          key: `sub-${j}`,
          text: describeSubstitution(sub, name),
          sub: true,
          scoring: false,
        });
    });
  s.plays.slice(0, count).forEach((play, i) => {
    subsAt(i);
    runs[battingTeam(play.top)] += play.runs;
    push(halfLabel(play.top, play.inning), {
      key: `play-${i}`,
      text: describePlay(play, name),
      sub: false,
      scoring: play.runs > 0,
      score:
        play.runs > 0
          ? view.teams.map((t, side) => ({ name: t.school, after: runs[side] }))
          : undefined,
    });
  });
  subsAt(count);
  return groups.reverse().map((g) => ({ ...g, entries: [...g.entries].reverse() }));
}

/** "W: Name · L: Name · S: Name" from both teams' pitching lines. */
export function decisionsLine(view: GameView): string {
  const lines = view.state.teams.flatMap((t) => t.pitching);
  return (["W", "L", "S"] as const)
    .flatMap((d) => {
      const line = lines.find((l) => l.decision === d);
      return line ? [`${d}: ${view.players[line.player_id]?.name || "—"}`] : [];
    })
    .join(" · ");
}
