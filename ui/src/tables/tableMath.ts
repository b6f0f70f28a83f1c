// Sorting, header grouping and keyboard movement of the data table.
import type { ReactNode } from "react";
import { compareText } from "../format/textOrder";

export interface Column<R> {
  key: string;
  label: ReactNode;
  title?: string;
  width?: number | string;
  align?: "left" | "center" | "right";
  hide?: number;
  group?: string;
  sub?: ReactNode;
  sort?: (row: R) => unknown;
  render?: (row: R) => ReactNode;
}

export interface SortState {
  key: string;
  desc: boolean;
}

/** Numbers by difference, anything else as text with numeric collation. */
export function compareSortValues(a: unknown, b: unknown): number {
  if (typeof a === "number" && typeof b === "number") return a - b;
  return compareText(String(a ?? ""), String(b ?? ""));
}

/** A sorted copy (stable: equal values keep their order), or the rows as given. */
export function sortRows<R>(
  rows: readonly R[],
  columns: readonly Column<R>[],
  sort: SortState | null,
): readonly R[] {
  const col = sort && columns.find((c) => c.key === sort.key);
  if (!sort || !col?.sort) return rows;
  const by = col.sort;
  const keyed = rows.map((row) => ({ row, v: by(row) }));
  keyed.sort((x, y) => {
    const c = compareSortValues(x.v, y.v);
    return sort.desc ? -c : c;
  });
  return keyed.map((k) => k.row);
}

export function pageRows<R>(rows: readonly R[], offset = 0, limit?: number): readonly R[] {
  if (!offset && limit === undefined) return rows;
  return rows.slice(offset, limit === undefined ? undefined : offset + limit);
}

/** The sort after pressing a header: same column toggles, a new one starts descending on numbers. */
export function nextSort<R>(
  current: SortState | null,
  column: Column<R>,
  rows: readonly R[],
): SortState {
  if (current && current.key === column.key) return { key: column.key, desc: !current.desc };
  const first = rows.length && column.sort ? column.sort(rows[0]) : undefined;
  return { key: column.key, desc: typeof first === "number" };
}

/** Cells of the group row above the header: runs of one group share a cell. */
export function headerGroups<R>(
  columns: readonly Column<R>[],
): { label: string; span: number; start: number }[] {
  const cells: { label: string; span: number; start: number }[] = [];
  columns.forEach((c, i) => {
    const last = cells[cells.length - 1];
    if (c.group && last && last.label === c.group && columns[i - 1].group === c.group) last.span++;
    else cells.push({ label: c.group ?? "", span: 1, start: i });
  });
  return cells;
}

/** A column starts a new group when its group differs from the one before and either has one. */
export function startsGroup<R>(columns: readonly Column<R>[], i: number): boolean {
  if (i === 0) return false;
  const a = columns[i - 1].group;
  const b = columns[i].group;
  return a !== b && Boolean(a || b);
}

/** The row an arrow key moves the selection to, or none. */
export function arrowTarget<R>(
  rows: readonly R[],
  selected: number,
  dir: 1 | -1,
  skip?: (row: R) => boolean,
): number | null {
  if (rows.length === 0) return null;
  if (selected < 0) return 0;
  for (let i = selected + dir; i >= 0 && i < rows.length; i += dir) {
    if (!skip || !skip(rows[i])) return i;
  }
  return null;
}
