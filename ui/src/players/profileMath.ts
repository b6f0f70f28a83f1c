// What the profile dialog works out from a player card: the honors grid, the career modes and
// the game log's groups.
import type { GameLogEntry, Honor, PlayerCard } from "../api/replies/players";
import { formatInnings } from "../format/numbers";
import { isPitcher, stageLabels } from "../naming/labels";
import { relabel, relabelAll } from "../naming/naming";

export const statusLabels: Readonly<Record<string, string | null>> = {
  rostered: null,
  incoming: "Arrives next season",
  graduated: "Graduated",
  left: "Left the program",
  recruit: "Recruit",
  unsigned: "Unsigned",
};

export const awardOrder = [
  "player_of_year",
  "pitcher_of_year",
  "all_american",
  "freshman_of_year",
  "gold_glove",
  "silver_slugger",
  "all_conference",
] as const;

export const profileAwardLabels: Readonly<Record<string, string>> = relabelAll({
  player_of_year: "Player of the Year",
  pitcher_of_year: "Pitcher of the Year",
  all_american: "All-American",
  freshman_of_year: "Freshman of the Year",
  gold_glove: "Gold Glove",
  silver_slugger: "Silver Slugger",
  all_conference: "All-Conference",
});

const shortOrdinals = ["1st", "2nd", "3rd"];

export interface HonorColumn {
  year: number;
  label: string;
}

export interface HonorCell {
  text: string;
  national: boolean;
  honor: Honor;
}

export interface HonorRowView {
  kind: string;
  label: string;
  cells: Map<number, HonorCell[]>;
}

/** The grid's year columns: every season year and honor year, ascending, under its class. */
export function honorColumns(card: Pick<PlayerCard, "seasons" | "honors">): HonorColumn[] {
  const years = [
    ...new Set([...card.seasons.map((s) => s.year), ...card.honors.map((h) => h.year)]),
  ];
  years.sort((a, b) => a - b);
  return years.map((year) => {
    const cls = card.seasons.find((s) => s.year === year)?.class ?? "";
    return { year, label: `${cls === "--" ? "" : cls} ${year}`.trim() };
  });
}

/** One row per award kind that he holds, in the award order, national honors first in a cell. */
export function honorRows(honors: readonly Honor[]): HonorRowView[] {
  const national = honors.filter((h) => h.conference === null);
  const ordered = [...national, ...honors.filter((h) => h.conference !== null)];
  return awardOrder
    .map((kind) => {
      const cells = new Map<number, HonorCell[]>();
      for (const h of ordered.filter((x) => x.kind === kind)) {
        const text =
          kind === "all_american"
            ? (shortOrdinals[h.team - 1] ?? "")
            : h.conference === null
              ? "Nat'l"
              : h.conference;
        cells.set(h.year, [
          ...(cells.get(h.year) ?? []),
          { text, national: !h.conference, honor: h },
        ]);
      }
      return { kind, label: profileAwardLabels[kind], cells };
    })
    .filter((r) => r.cells.size > 0);
}

export type CareerMode = "standard" | "advanced" | "fielding" | "ratings";
export const careerTabKey = "profile.careerTab";

/** The modes this player is offered, in order. */
export function careerModes(card: PlayerCard): CareerMode[] {
  const modes: CareerMode[] = ["standard", "advanced"];
  if (!isPitcher(card.position) && card.fielding.length > 0) modes.push("fielding");
  if (card.rating_history.length > 0) modes.push("ratings");
  return modes;
}

/** The stored mode when it is offered, else "standard"; the stored text is left as it is. */
export function startMode(stored: string | null, offered: readonly CareerMode[]): CareerMode {
  return offered.includes(stored as CareerMode) ? (stored as CareerMode) : "standard";
}

export interface LogGroup {
  key: string;
  short: string;
  label: string;
  games: GameLogEntry[];
  w: number;
  l: number;
}

const stageShort: Readonly<Record<string, string>> = relabelAll({
  conference: "CT",
  regional: "Reg",
  super: "Sup",
  cws: "CWS",
  final: "Fin",
});

/** Runs of games of one week (regular season) or one stage, in playing order. */
export function logGroups(games: readonly GameLogEntry[]): LogGroup[] {
  const groups: LogGroup[] = [];
  for (const g of games) {
    const regular = g.stage === "regular";
    const key = regular ? `w${g.week}` : g.stage;
    let last = groups[groups.length - 1];
    if (!last || last.key !== key) {
      last = {
        key,
        short: regular ? String(g.week) : (stageShort[g.stage] ?? relabel(g.stage)),
        label: regular ? `Week ${g.week}` : (stageLabels[g.stage] ?? g.stage),
        games: [],
        w: 0,
        l: 0,
      };
      groups.push(last);
    }
    last.games.push(g);
    if (g.runs_for > g.runs_against) last.w += 1;
    else last.l += 1;
  }
  return groups;
}

/** The heading line of a group: innings, earned runs and strikeouts, or hits for at bats. */
export function logSummary(games: readonly GameLogEntry[], pitcher: boolean): string {
  if (pitcher) {
    const lines = games.flatMap((g) => (g.pitching ? [g.pitching] : []));
    if (!lines.length) return "";
    const sum = (f: (l: (typeof lines)[number]) => number) => lines.reduce((s, l) => s + f(l), 0);
    return `${formatInnings(sum((l) => l.outs))} IP, ${sum((l) => l.er)} ER, ${sum((l) => l.so)} SO, ${sum((l) => l.bb)} BB`;
  }
  const lines = games.flatMap((g) => (g.batting ? [g.batting] : []));
  if (!lines.length) return "";
  const sum = (f: (l: (typeof lines)[number]) => number) => lines.reduce((s, l) => s + f(l), 0);
  const parts = [`${sum((l) => l.h)}-for-${sum((l) => l.ab)}`];
  for (const [n, label] of [
    [sum((l) => l.hr), "HR"],
    [sum((l) => l.rbi), "RBI"],
    [sum((l) => l.bb), "BB"],
    [sum((l) => l.sb), "SB"],
  ] as const)
    if (n) parts.push(`${n} ${label}`);
  return parts.join(", ");
}

export interface CareerRow {
  key: string;
  year: string;
  programId: number | null;
  school: string;
  cls: string;
  batting: PlayerCard["seasons"][number]["batting"];
  pitching: PlayerCard["seasons"][number]["pitching"];
  war: number;
  career: boolean;
}

/** One row a season, and with two or more seasons a "Career" row summing them. */
export function careerRows(
  seasons: PlayerCard["seasons"],
  sum: <L extends object>(lines: readonly L[]) => Partial<Record<keyof L, number>>,
): CareerRow[] {
  const rows: CareerRow[] = seasons.map((s, i) => ({
    key: `${s.year}-${s.program_id}-${i}`,
    year: String(s.year),
    programId: s.program_id,
    school: s.school,
    cls: s.class === "--" ? "" : s.class,
    batting: s.batting,
    pitching: s.pitching,
    war: s.war,
    career: false,
  }));
  if (seasons.length > 1)
    rows.push({
      key: "career",
      year: "Career",
      programId: null,
      school: "",
      cls: "",
      batting: sum(seasons.map((s) => s.batting)) as CareerRow["batting"],
      pitching: sum(seasons.map((s) => s.pitching)) as CareerRow["pitching"],
      war: seasons.reduce((t, s) => t + s.war, 0),
      career: true,
    });
  return rows;
}
