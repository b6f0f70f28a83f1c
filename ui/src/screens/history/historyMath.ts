// The sums of the history views: the timeline's tiles, a program's totals and trend, its
// honors and trophy case, and the league ledger's filter and status.
import type { TrendPoint } from "../../charts/chartMath";
import { formatSigned } from "../../format/numbers";
import { ordinal } from "../../format/ordinal";
import { finishIndex } from "../../naming/labels";
import { relabel } from "../../naming/naming";
import { honorLabels, longOrdinals } from "../records/recordsMath";
import type { AwardKind } from "../records/records.data";
import type { LedgerRow, ProgramHonor, SeasonRow, TimelineEntry } from "./history.data";
import { compareText } from "../../format/textOrder";

export interface TimelineSummary {
  seasons: number;
  champions: number;
  most: number;
  mostSchool: string | null;
  yours: number;
  repeats: number;
}

export function timelineSummary(
  entries: readonly TimelineEntry[],
  programId: number,
): TimelineSummary {
  const titles = new Map<number, { count: number; school: string }>();
  for (const e of entries) {
    if (!e.champion) continue;
    const t = titles.get(e.champion.program_id) ?? { count: 0, school: e.champion.school };
    t.count += 1;
    titles.set(e.champion.program_id, t);
  }
  // Map order is first appearance in reply order, so a tie keeps the first program.
  let best: { count: number; school: string } | null = null;
  for (const t of titles.values()) if (!best || t.count > best.count) best = t;
  const repeats = entries.filter((e, i) => {
    const next = entries[i + 1];
    return e.champion && next?.champion && e.champion.program_id === next.champion.program_id;
  }).length;
  return {
    seasons: entries.length,
    champions: titles.size,
    most: best?.count ?? 0,
    mostSchool: best?.school ?? null,
    yours: titles.get(programId)?.count ?? 0,
    repeats,
  };
}

export function repeatText(k: number): string {
  return `${k} repeat ${k === 1 ? "title" : "titles"}${k > 0 ? " league-wide" : ""}`;
}

export function programTotals(rows: readonly SeasonRow[]) {
  const count = (test: (r: SeasonRow) => boolean) => rows.filter(test).length;
  return {
    w: rows.reduce((s, r) => s + r.w, 0),
    l: rows.reduce((s, r) => s + r.l, 0),
    tournaments: count((r) => finishIndex(r.finish) >= finishIndex("regional")),
    cws: count((r) => finishIndex(r.finish) >= finishIndex("cws")),
    confTitles: count((r) => r.conf_rank === 1),
    titles: count((r) => r.finish === "champion"),
  };
}

export type TrendMetric = "w" | "rpi" | "prestige";

export interface TrendSeries {
  name: string;
  points: TrendPoint[];
  domain: [number, number];
  ticks: number[];
  invert: boolean;
}

const roundUp = (v: number, step: number) => Math.ceil(v / step) * step;
const steps = (from: number, to: number, step: number) =>
  Array.from({ length: Math.floor((to - from) / step) + 1 }, (_, i) => from + i * step);

/** The chart of one metric over the seasons, oldest first (the rows come newest first). */
export function trendSeries(rows: readonly SeasonRow[], metric: TrendMetric): TrendSeries {
  const old = [...rows].reverse();
  const record = (r: SeasonRow) => `${r.w}-${r.l}`;
  if (metric === "w") {
    const top = Math.max(10, roundUp(Math.max(0, ...old.map((r) => r.w)), 10));
    return {
      name: "Wins",
      points: old.map((r) => ({ label: String(r.year), value: r.w, note: record(r) })),
      domain: [0, top],
      ticks: steps(0, top, 10),
      invert: false,
    };
  }
  if (metric === "rpi") {
    const top = Math.max(50, roundUp(Math.max(0, ...old.map((r) => r.rpi_rank ?? 0)), 50));
    return {
      name: "RPI rank",
      points: old.map((r) => ({
        label: String(r.year),
        value: r.rpi_rank ?? null,
        note: record(r),
      })),
      domain: [1, top],
      ticks: [1, ...steps(50, top, 50)],
      invert: true,
    };
  }
  return {
    name: "Prestige",
    points: old.map((r) => ({
      label: String(r.year),
      value: r.prestige_after,
      note: formatSigned(r.prestige_after - r.prestige_before),
    })),
    domain: [0, 100],
    ticks: steps(0, 100, 25),
    invert: false,
  };
}

const isNational = (h: Pick<ProgramHonor, "conference_id" | "conference">) =>
  h.conference_id == null && h.conference == null;

/** "All-American, second team", "SEC All-Conference", "National Gold Glove", "Player of the Year". */
export function programHonorText(
  h: Pick<ProgramHonor, "kind" | "team" | "conference_id" | "conference">,
  swap: (text: string) => string = relabel,
): string {
  const label = swap(honorLabels[h.kind]);
  const abbrev = h.conference ?? "";
  switch (h.kind) {
    case "all_american":
      return `${label}, ${longOrdinals[h.team - 1] ?? ordinal(h.team)} team`;
    case "all_conference":
      return `${abbrev} ${label}`;
    case "gold_glove":
    case "silver_slugger":
      return `${isNational(h) ? "National" : abbrev} ${label}`;
    default:
      return isNational(h) ? label : `${abbrev} ${label}`;
  }
}

const trophyKinds: readonly (readonly [string, AwardKind, boolean])[] = [
  ["National Player of the Year", "player_of_year", true],
  ["National Pitcher of the Year", "pitcher_of_year", true],
  ["National Freshman of the Year", "freshman_of_year", true],
  ["All-American", "all_american", true],
  ["National Gold Glove", "gold_glove", true],
  ["National Silver Slugger", "silver_slugger", true],
  ["Conference Player of the Year", "player_of_year", false],
  ["Conference Pitcher of the Year", "pitcher_of_year", false],
  ["Conference Freshman of the Year", "freshman_of_year", false],
  ["All-Conference", "all_conference", false],
  ["Conference Gold Glove", "gold_glove", false],
  ["Conference Silver Slugger", "silver_slugger", false],
];

/** The trophy case: twelve counts, always of every honor. */
export function honorTrophies(
  honors: readonly ProgramHonor[],
  swap: (text: string) => string = relabel,
): { label: string; count: number }[] {
  return trophyKinds.map(([label, kind, national]) => ({
    label: swap(label),
    count: honors.filter((h) => h.kind === kind && isNational(h) === national).length,
  }));
}

/** The honors the section's header counts: all of them, as the trophy case shows them. */
export const honorsCount = (honors: readonly ProgramHonor[]): number =>
  honorTrophies(honors).reduce((sum, t) => sum + t.count, 0);

/** The honors the table lists, newest first as the reply gives them oldest first. */
export function listedHonors(
  honors: readonly ProgramHonor[],
  scope: "national" | "all",
): ProgramHonor[] {
  return honors.filter((h) => scope === "all" || isNational(h)).reverse();
}

/** The conferences of the ledger's rows, digit runs read as numbers ("C2" before "C10"). */
export function ledgerConferences(rows: readonly LedgerRow[]): string[] {
  return [...new Set(rows.map((r) => r.conference))].sort(compareText);
}

export function ledgerStatus(shown: number, rows: readonly LedgerRow[]): string {
  const s = rows[0]?.seasons ?? 0;
  return `${shown} programs · ${s} ${s === 1 ? "season" : "seasons"}`;
}

export function ledgerRows(
  rows: readonly LedgerRow[],
  conference: string | null,
  search: string,
): LedgerRow[] {
  const q = search.trim().toLowerCase();
  return rows.filter(
    (r) =>
      (conference === null || r.conference === conference) && r.school.toLowerCase().includes(q),
  );
}
