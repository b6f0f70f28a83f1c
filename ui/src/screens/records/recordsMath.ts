// Pure helpers of the record book and the award screens: stat formats, scopes, rankings and
// their pages, award stat lines, honors and the ceremony's steps.
import type { RecordScope } from "../../api/types";
import { formatInnings } from "../../format/numbers";
import { relabel, relabelAll, relabelApart } from "../../naming/naming";
import type { AwardKind, AwardRow, CoachAwardRow, LeaderRow, StatFormat } from "./records.data";

export const statCategories = {
  batting: [
    "WAR",
    "AVG",
    "OBP",
    "SLG",
    "OPS",
    "ISO",
    "BABIP",
    "BB%",
    "K%",
    "HR",
    "RBI",
    "H",
    "R",
    "2B",
    "SB",
    "Fld",
    "Arm",
    "Frm",
  ],
  pitching: ["WAR", "ERA", "FIP", "WHIP", "K/9", "BB/9", "HR/9", "K/BB", "SO", "W", "SV", "IP"],
} as const;

/** A board's value as the board shows it. */
export function formatStat(format: StatFormat | string, value: number): string {
  switch (format) {
    case "avg": {
      const text = value.toFixed(3);
      return text.startsWith("0.") ? text.slice(1) : text;
    }
    case "pct":
      return `${(value * 100).toFixed(1)}%`;
    case "era":
      return value.toFixed(2);
    case "dec1":
      return value.toFixed(1);
    case "ip":
      return formatInnings(value);
    default:
      return String(value);
  }
}

/** The scope a picker text names: "c:4", "p:17", anything else the nation. */
export function scopeOf(text: string): RecordScope {
  const [kind, id] = text.split(":");
  if (kind === "c") return { kind: "conference", id: Number(id) };
  if (kind === "p") return { kind: "program", id: Number(id) };
  return { kind: "national" };
}

export type ScopeKind = "national" | "conference" | "program";

export function scopeKindOf(text: string): ScopeKind {
  return scopeOf(text).kind as ScopeKind;
}

/** The picker text a scope kind switches to. */
export function scopeTextFor(
  kind: ScopeKind,
  programId: number,
  conferenceId: number | null,
  firstConference: number | null,
): string {
  if (kind === "conference") return `c:${conferenceId ?? firstConference ?? 0}`;
  if (kind === "program") return `p:${programId}`;
  return "n";
}

export type SpanKind = "season" | "best_seasons" | "career";

export function qualificationNote(span: SpanKind): { short: string; full: string } {
  if (span === "career")
    return {
      short: "Rates: 300 PA or 100 IP",
      full: "Career rates need 300 PA or 100 IP. A scoped career counts only its seasons in that scope. Counting categories need a positive total.",
    };
  return {
    short: "Rates: 2 PA or 1 IP per team game",
    full: "Rates need 2 PA or 1 IP per team game. Includes the postseason and the season in progress. Counting categories need a positive total.",
  };
}

export type RankingSort = "rank" | "name" | "school";

export interface RankingFilter {
  search: string;
  position: string; // "all" or a code
  mine: boolean;
  sort: RankingSort;
}

export const startFilter: RankingFilter = {
  search: "",
  position: "all",
  mine: false,
  sort: "rank",
};

/** The rows a full ranking shows, in its order. */
export function rankingRows(
  rows: readonly LeaderRow[],
  filter: RankingFilter,
  programId: number,
): LeaderRow[] {
  const needle = filter.search.trim().toLowerCase();
  const shown = rows.filter(
    (r) =>
      (!filter.mine || r.program_id === programId) &&
      (filter.position === "all" || r.position === filter.position) &&
      `${r.name} ${r.school} ${r.years}`.toLowerCase().includes(needle),
  );
  const by = (key: (r: LeaderRow) => string) => (a: LeaderRow, b: LeaderRow) =>
    key(a).localeCompare(key(b)) || a.rank - b.rank;
  if (filter.sort === "name") shown.sort(by((r) => r.name));
  else if (filter.sort === "school") shown.sort(by((r) => r.school));
  else shown.sort((a, b) => a.rank - b.rank);
  return shown;
}

/** max(1, ⌈n ÷ p⌉). */
export function pageCount(rows: number, perPage: number): number {
  return Math.max(1, Math.ceil(rows / perPage));
}

export function clampPage(page: number, rows: number, perPage: number): number {
  return Math.min(Math.max(0, page), pageCount(rows, perPage) - 1);
}

/** The listed positions of a board's rows, alphabetically. */
export function listedPositions(rows: readonly LeaderRow[]): string[] {
  return [...new Set(rows.map((r) => r.position))].sort();
}

/** An award's stat line as [value, label] figures: ".345, 12 HR" gives (.345, AVG), (12, HR). */
export function parseStatLine(line: string): [string, string][] {
  return line
    .split(/,\s*| · /)
    .filter((piece) => piece !== "")
    .map((piece): [string, string] => {
      const space = piece.indexOf(" ", 1);
      if (space > 0) return [piece.slice(0, space), piece.slice(space + 1)];
      // A dash-only piece is an average that could not be taken ("---"), not a record.
      if (piece.includes("-") && /[0-9]/.test(piece)) return [piece, "W-L"];
      return [piece, "AVG"];
    });
}

export const singleAwardLabels = relabelAll({
  player_of_year: "Player of the Year",
  pitcher_of_year: "Pitcher of the Year",
  freshman_of_year: "Freshman of the Year",
});

const teamAwardNames = {
  all_conference: "All-Conference",
  gold_glove: "Gold Gloves",
  silver_slugger: "Silver Sluggers",
};
export const teamAwardLabels = relabelAll(teamAwardNames);
/** A team award's name with the universe's title set apart, for a line that holds more. */
export const teamAwardLine = (kind: keyof typeof teamAwardNames) =>
  relabelApart(teamAwardNames[kind]);

export const honorLabels: Readonly<Record<AwardKind, string>> = {
  player_of_year: "Player of the Year",
  pitcher_of_year: "Pitcher of the Year",
  freshman_of_year: "Freshman of the Year",
  all_american: "All-American",
  all_conference: "All-Conference",
  gold_glove: "Gold Glove",
  silver_slugger: "Silver Slugger",
};

export const teamNames = ["First team", "Second team", "Third team"];
export const longOrdinals = ["first", "second", "third"];

export const isSingleAward = (kind: string) =>
  kind === "player_of_year" || kind === "pitcher_of_year" || kind === "freshman_of_year";

export function isPitcherSlot(slot: string | null | undefined): boolean {
  return slot === "SP" || slot === "RP";
}

type HonorRow = Pick<AwardRow, "kind" | "conference" | "team" | "slot"> & {
  conference_id?: number | null;
};

const isNational = (a: HonorRow) =>
  a.conference_id === null || a.conference_id === undefined
    ? a.conference === null || a.conference === undefined
    : false;

/** An honor's full text, such as "LAKE Player of the Year" or "All-American, first team, SS". */
export function honorText(a: HonorRow): string {
  const scope = isNational(a) ? "National" : (a.conference ?? "");
  const label = relabel(honorLabels[a.kind]);
  const slot = a.slot ?? "";
  switch (a.kind) {
    case "all_american":
      return `${relabel("All-American")}, ${longOrdinals[a.team - 1] ?? ""} team, ${slot}`;
    case "all_conference":
      return `${scope} ${relabel("All-Conference")}, ${slot}`;
    case "gold_glove":
    case "silver_slugger":
      return `${scope} ${label}, ${slot}`;
    default:
      return `${scope} ${label}`;
  }
}

/** Where an honor stands among a program's honors, lowest first. */
export function honorOrder(a: HonorRow): number {
  const national = isNational(a);
  switch (a.kind) {
    case "player_of_year":
      return national ? 0 : 0.5;
    case "pitcher_of_year":
      return national ? 1 : 1.5;
    case "freshman_of_year":
      return national ? 2 : 2.5;
    case "all_american":
      return 3 + a.team;
    case "all_conference":
      return 6.5;
    case "gold_glove":
      return national ? 7 : 9;
    case "silver_slugger":
      return national ? 8 : 10;
  }
}

/** "{k} of {n} yours", or nothing when none is the user's. */
export function yoursText(picks: readonly { program_id: number }[], programId: number): string {
  const k = picks.filter((p) => p.program_id === programId).length;
  return k > 0 ? `${k} of ${picks.length} yours` : "";
}

export type StepKind = AwardKind | "coach_of_year";

export interface CeremonyStep {
  key: string;
  kind: StepKind;
  scope: number | null;
  label: string;
}

/** The fourteen steps: seven national, then seven of the conference. */
export function ceremonySteps(conferenceId: number): CeremonyStep[] {
  const group = (scope: number | null): CeremonyStep[] => {
    const kinds: [StepKind, string][] = [
      ["player_of_year", "Player of the Year"],
      ["pitcher_of_year", "Pitcher of the Year"],
      ["freshman_of_year", "Freshman of the Year"],
      ["coach_of_year", "Coach of the Year"],
      scope === null ? ["all_american", "All-Americans"] : ["all_conference", "All-Conference"],
      ["gold_glove", "Gold Gloves"],
      ["silver_slugger", "Silver Sluggers"],
    ];
    return kinds.map(([kind, label]) => ({
      key: `${scope === null ? "n" : scope}-${kind}`,
      kind,
      scope,
      // Its title set apart: a step's label is drawn in lines that hold more (its scope, "Next").
      label: relabelApart(label),
    }));
  };
  return [...group(null), ...group(conferenceId)];
}

const inStep = (step: CeremonyStep) => (row: { kind?: string; conference_id: number | null }) =>
  (row.kind ?? "coach_of_year") === step.kind && row.conference_id === step.scope;

const lastName = (name: string) => name.slice(name.lastIndexOf(" ") + 1);

export interface StepCandidates {
  players: AwardRow[];
  coaches: CoachAwardRow[];
  winners: AwardRow[];
}

/** A step's candidates (finalists, else the winner alone), sorted by last name, and its winners. */
export function stepCandidates(
  step: CeremonyStep,
  reply: { awards: AwardRow[]; finalists: AwardRow[]; coach_finalists: CoachAwardRow[] },
): StepCandidates {
  const byLast = <T extends { name: string }>(a: T, b: T) =>
    lastName(a.name).localeCompare(lastName(b.name));
  if (step.kind === "coach_of_year") {
    const coaches = reply.coach_finalists
      .filter((c) => c.conference_id === step.scope)
      .sort(byLast);
    return { players: [], coaches, winners: [] };
  }
  const winners = reply.awards.filter(inStep(step));
  const finalists = reply.finalists.filter(inStep(step));
  const players = (finalists.length > 0 ? finalists : winners).slice().sort(byLast);
  return { players, coaches: [], winners };
}

export const isSingleStep = (step: CeremonyStep) =>
  step.kind === "coach_of_year" || isSingleAward(step.kind);

/** A single or coach step with more than one candidate waits until it is announced. */
export function stepWaits(step: CeremonyStep, candidates: StepCandidates, revealed: boolean) {
  if (revealed || !isSingleStep(step)) return false;
  return candidates.players.length + candidates.coaches.length > 1;
}

export const awardsShownKey = (saveId: string, year: number) => `awards-shown:${saveId}:${year}`;

export function readShown(saveId: string, year: number): boolean {
  try {
    return window.localStorage.getItem(awardsShownKey(saveId, year)) === "1";
  } catch {
    return false;
  }
}

export function writeShown(saveId: string, year: number): void {
  try {
    window.localStorage.setItem(awardsShownKey(saveId, year), "1");
  } catch {
    // An unwritable store only means the ceremony plays again.
  }
}

export const finishTexts: Readonly<Record<string, string>> = relabelAll({
  none: "Regular season",
  conference: "Conference tournament",
  regional: "Regional",
  super: "Super Regional",
  cws: "College World Series",
  finals: "National finalist",
  champion: "National champion",
});
