// What the Rankings page works out: every program ranked nationally, the list choices and
// default, the rows of each list and the program in the detail pane.
import type {
  StandingsOdds,
  StandingsRow,
  StandingsTable,
  ProgramOdds,
} from "../../api/replies/results";

export type ListKey = "25" | "all" | "cp" | "poll25" | "poll";

export interface RankedRow extends StandingsRow {
  /** Place in the conference table. */
  place: number;
  conference: string;
  conferenceId: number;
  odds: StandingsOdds | undefined;
}

/** A rank for an ascending sort with absent ranks last. */
export const rankOrLast = (rank: number | null | undefined) => rank ?? Number.POSITIVE_INFINITY;

/** Every row of every conference, ordered by RPI rank (absent last), then school. */
export function rankedRows(
  tables: readonly StandingsTable[],
  odds: readonly ProgramOdds[] | null | undefined,
): RankedRow[] {
  const oddsOf = new Map((odds ?? []).map((o) => [o.program_id, o.now]));
  const rows = tables.flatMap((t) =>
    t.rows.map((r, i) => ({
      ...r,
      place: i + 1,
      conference: t.abbrev,
      conferenceId: t.conference_id,
      odds: oddsOf.get(r.program_id),
    })),
  );
  return rows.sort(
    (a, b) => rankOrLast(a.rpi_rank) - rankOrLast(b.rpi_rank) || a.school.localeCompare(b.school),
  );
}

export function listChoices(pollEntries: number): { value: ListKey; label: string }[] {
  const lists: { value: ListKey; label: string }[] = [
    { value: "25", label: "RPI Top 25" },
    { value: "all", label: "RPI, all programs" },
    { value: "cp", label: "Computer Poll" },
  ];
  if (pollEntries > 0)
    lists.push(
      { value: "poll25", label: "Preseason Top 25" },
      { value: "poll", label: "Preseason, all programs" },
    );
  return lists;
}

/** The preseason poll while the standings are in, nobody has an RPI rank and a poll exists. */
export function defaultList(
  rows: readonly Pick<StandingsRow, "rpi_rank">[] | null,
  pollEntries: number,
): ListKey {
  if (rows && !rows.some((r) => r.rpi_rank !== null) && pollEntries > 0) return "poll25";
  return "25";
}

export const isPollList = (list: ListKey) => list === "poll25" || list === "poll";

/** The rows an RPI or computer-poll list shows. */
export function listedRows(list: ListKey, rows: readonly RankedRow[]): RankedRow[] {
  if (list === "cp")
    return rows.filter((r) => r.power !== null).sort((a, b) => a.power!.rank - b.power!.rank);
  if (list === "25") return rows.filter((r) => r.rpi_rank !== null && r.rpi_rank <= 25);
  return [...rows];
}

/** The detail pane's row: the clicked one, else the player's when listed, else the first. */
export function detailRow(
  all: readonly RankedRow[],
  listed: readonly RankedRow[],
  selected: number | null,
  programId: number,
): RankedRow | undefined {
  return (
    all.find((r) => r.program_id === selected) ??
    listed.find((r) => r.program_id === programId) ??
    listed[0]
  );
}

/** Win share for sorting; 0 before any game. */
export const winShare = (w: number, l: number) => (w + l === 0 ? 0 : w / (w + l));

/** A won-lost pair as "w-l", or "—" without games. */
export const recordOrDash = ([w, l]: readonly [number, number]) =>
  w + l === 0 ? "—" : `${w}-${l}`;
