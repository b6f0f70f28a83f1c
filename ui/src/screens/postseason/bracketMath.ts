// What the Postseason screen works out from the brackets: game labels, who is out, conference
// groups and champions, the stage tabs, the player's run and its status line.
import type { ScheduleGame } from "../../api/replies/results";
import type { NamePart } from "../../components/NameParts";
import { relabel, relabelApart } from "../../naming/naming";
import type { Bracket, BracketFormat, BracketGame, Stage } from "./postseason.data";
import { compareText } from "../../format/textOrder";
import { isolated } from "../../format/textDirection";

export type Tab = "field" | "conference" | "regional" | "super" | "cws";

const stageOrder: readonly Stage[] = ["conference", "regional", "super", "cws", "final"];

/** Losses that put a team out of a bracket of this format. */
export const lossLimit = (format: BracketFormat) => (format === "single" ? 1 : 2);

const doubleElimLabels = ["G1", "G2", "Elim", "Winners", "Elim", "Final", "If Nec."];

export function gameLabel(format: BracketFormat, slot: number): string {
  if (format === "single") return "Final";
  if (format === "double_elim" && slot >= 1 && slot <= 7) return doubleElimLabels[slot - 1];
  return `G${slot}`;
}

export const isPlayed = (g: BracketGame) => g.home_runs !== null && g.away_runs !== null;

/** The winner of a played game, none before it is played (or level, which cannot stand). */
export function gameWinner(g: BracketGame): number | null {
  if (g.home_runs === null || g.away_runs === null || g.home_runs === g.away_runs) return null;
  return g.home_runs > g.away_runs ? g.home_id : g.away_id;
}

export const isAlive = (b: Bracket, losses: number) => losses < lossLimit(b.format);

/** Marked out in the full bracket: no champion yet and losses at the limit. */
export const isOut = (b: Bracket, losses: number) => b.champion_id === null && !isAlive(b, losses);

export const isNational = (b: Pick<Bracket, "stage">) => b.stage !== "conference";

/** The short stage label of a run step. */
export function shortStageLabel(stage: Stage): string {
  const labels: Record<Stage, string> = {
    conference: "Conf",
    regional: "Regional",
    super: "Super",
    cws: "CWS",
    final: "Finals",
  };
  return relabel(labels[stage]);
}

/** A bracket's name to show, relabelled (by `swap`: relabelApart for a line CutText draws): a
 * regional's or a super's starts with its host's school (its first seed), set apart in its own
 * direction. */
export function bracketTitle(
  b: Pick<Bracket, "name" | "stage" | "teams">,
  swap: (text: string) => string = relabel,
): string {
  const host = b.teams[0]?.school;
  if ((b.stage === "regional" || b.stage === "super") && host && b.name.startsWith(host))
    return isolated(host) + swap(b.name.slice(host.length));
  return swap(b.name);
}

export interface ConferenceGroup {
  conferenceId: number;
  abbrev: string;
  brackets: Bracket[];
}

/** A conference bracket's name without its kind: "LIB Tournament" and "BIG Pod 2" give the
 * abbreviation. */
export function abbrevOf(name: string): string {
  return name.replace(/ (Championship|Tournament|Pod \d+)$/, "");
}

/** Conference brackets grouped by conference in the order first met, each by the last digit. */
export function conferenceGroups(brackets: readonly Bracket[]): ConferenceGroup[] {
  const groups: ConferenceGroup[] = [];
  for (const b of brackets) {
    if (b.stage !== "conference") continue;
    const id = Math.floor(b.number / 10);
    const group = groups.find((g) => g.conferenceId === id);
    if (group) group.brackets.push(b);
    else groups.push({ conferenceId: id, abbrev: "", brackets: [b] });
  }
  for (const g of groups) {
    g.brackets.sort((a, b) => (a.number % 10) - (b.number % 10));
    g.abbrev = abbrevOf(g.brackets[0].name);
  }
  return groups;
}

/** The champion of the bracket that decides the title (number ending in 0), or of the only one. */
export function conferenceChampion(group: Pick<ConferenceGroup, "brackets">): number | null {
  const deciding =
    group.brackets.find((b) => b.number % 10 === 0) ??
    (group.brackets.length === 1 ? group.brackets[0] : undefined);
  return deciding?.champion_id ?? null;
}

/** Distinct teams still alive across a conference's brackets. */
export function teamsLeft(group: Pick<ConferenceGroup, "brackets">): number {
  const alive = new Set<number>();
  for (const b of group.brackets)
    for (const t of b.teams) if (isAlive(b, t.l)) alive.add(t.program_id);
  return alive.size;
}

/** The player's group: the one named for his conference, else the one he plays in. */
export function ownGroup(
  groups: readonly ConferenceGroup[],
  conference: string,
  programId: number,
): ConferenceGroup | undefined {
  return (
    groups.find((g) => g.abbrev === conference) ??
    groups.find((g) => g.brackets.some((b) => b.teams.some((t) => t.program_id === programId)))
  );
}

/** The picker's order: the player's conference first, the rest by abbreviation. */
export function pickerOrder(
  groups: readonly ConferenceGroup[],
  own: ConferenceGroup | undefined,
): ConferenceGroup[] {
  const rest = groups.filter((g) => g !== own).sort((a, b) => compareText(a.abbrev, b.abbrev));
  return own ? [own, ...rest] : rest;
}

const tabStages: Record<Tab, readonly Stage[]> = {
  field: ["regional", "super", "cws"],
  conference: ["conference"],
  regional: ["regional"],
  super: ["super"],
  cws: ["cws", "final"],
};

export const tabOrder: readonly Tab[] = ["field", "conference", "regional", "super", "cws"];

export const inTab = (tab: Tab, b: Pick<Bracket, "stage">) =>
  tab !== "field" && tabStages[tab].includes(b.stage);

/** The tabs offered: the field once a national bracket exists, any other once one of its
 * stages does. */
export function offeredTabs(brackets: readonly Pick<Bracket, "stage">[]): Tab[] {
  return tabOrder.filter((t) => brackets.some((b) => tabStages[t].includes(b.stage)));
}

export function tabLabel(tab: Tab, field: number): string {
  const labels: Record<Tab, string> = {
    field: `Field of ${field}`,
    conference: "Conf Tourneys",
    regional: "Regionals",
    super: "Supers",
    cws: "CWS",
  };
  return relabel(labels[tab]);
}

/** The tab chosen, else the tab of the latest stage present, else the conference tab. */
export function currentTab(chosen: Tab | null, brackets: readonly Pick<Bracket, "stage">[]): Tab {
  if (chosen) return chosen;
  const has = (s: Stage) => brackets.some((b) => b.stage === s);
  if (has("final") || has("cws")) return "cws";
  if (has("super")) return "super";
  if (has("regional")) return "regional";
  return "conference";
}

/** The player's brackets in stage order, then by id. */
export function runBrackets(brackets: readonly Bracket[], programId: number): Bracket[] {
  return brackets
    .filter((b) => b.teams.some((t) => t.program_id === programId))
    .sort((a, b) => stageOrder.indexOf(a.stage) - stageOrder.indexOf(b.stage) || a.id - b.id);
}

export type StepState = "Won" | "Out" | "Live";

export function stepState(b: Bracket, programId: number): StepState {
  if (b.champion_id === programId) return "Won";
  const team = b.teams.find((t) => t.program_id === programId);
  if (b.champion_id !== null || (team && !isAlive(b, team.l))) return "Out";
  return "Live";
}

export function teamRecord(b: Bracket, programId: number): string {
  const team = b.teams.find((t) => t.program_id === programId);
  return team ? `${team.w}-${team.l}` : "";
}

/** Whether a program that is alive has a postseason game ahead: always once the national field is
 * drawn; before it, only while its conference tournament still holds a game for it. */
export function hasGameAhead(brackets: readonly Bracket[], programId: number): boolean {
  if (brackets.some(isNational)) return true;
  const latest = runBrackets(brackets, programId).at(-1);
  if (!latest || stepState(latest, programId) === "Out") return false;
  // A pod winner still has the conference final ahead; the conference champion waits on the field.
  const group = conferenceGroups(brackets).find((g) => g.brackets.includes(latest));
  return !group || conferenceChampion(group) === null;
}

/** The player's next postseason game: the first one off the regular season not yet played. */
export function nextPostseasonGame(schedule: readonly ScheduleGame[]): ScheduleGame | undefined {
  return schedule.find((g) => g.stage !== "regular" && g.runs_for === null);
}

export type RunStatus =
  | { kind: "champion" }
  | { kind: "eliminated"; bracket: string }
  | { kind: "missed" }
  | { kind: "next"; game: ScheduleGame }
  | { kind: "won"; bracket: string }
  | { kind: "tbd" }
  | { kind: "awaiting" };

/** The status of the player's run, the first that applies. */
export function runStatus(
  standing: string | null,
  brackets: readonly Bracket[],
  schedule: readonly ScheduleGame[],
  programId: number,
): RunStatus {
  const latest = runBrackets(brackets, programId).at(-1);
  if (standing === "champion") return { kind: "champion" };
  // A program that is out with no national bracket of its own never made the field.
  if (standing === "out")
    return latest && isNational(latest)
      ? { kind: "eliminated", bracket: bracketTitle(latest, relabelApart) }
      : { kind: "missed" };
  const next = nextPostseasonGame(schedule);
  if (next) return { kind: "next", game: next };
  if (latest && latest.champion_id === programId)
    return { kind: "won", bracket: bracketTitle(latest, relabelApart) };
  // Still alive in an undecided bracket: his next game waits on another result.
  if (brackets.some(isNational) || (latest && stepState(latest, programId) === "Live"))
    return { kind: "tbd" };
  return { kind: "awaiting" };
}

/** The word at the end of a collapsible row: decided, under way, or nothing yet. */
export function stateWord(b: Bracket): "Final" | "Live" | null {
  if (b.champion_id !== null) return "Final";
  return b.games.some(isPlayed) ? "Live" : null;
}

export type RowSummary =
  | { kind: "series"; championId: number; champion: string; other: string; score: string }
  | { kind: "decided"; championId: number; champion: string; record: string }
  | { kind: "alive"; parts: NamePart[] }
  | { kind: "unplayed"; parts: NamePart[] };

/** The one-line summary of a collapsible bracket row. */
export function rowSummary(b: Bracket): RowSummary {
  const champ = b.teams.find((t) => t.program_id === b.champion_id);
  if (champ) {
    const other = b.teams.find((t) => t.program_id !== champ.program_id);
    if (b.format === "series" && other)
      return {
        kind: "series",
        championId: champ.program_id,
        champion: champ.school,
        other: other.school,
        score: `${champ.w}-${other.w}`,
      };
    return {
      kind: "decided",
      championId: champ.program_id,
      champion: champ.school,
      record: `${champ.w}-${champ.l}`,
    };
  }
  if (b.games.some(isPlayed))
    return {
      kind: "alive",
      parts: b.teams
        .filter((t) => isAlive(b, t.l))
        .map((t) => ({ name: t.school, after: `${t.w}-${t.l}` })),
    };
  return { kind: "unplayed", parts: b.teams.map((t) => ({ name: t.school })) };
}
