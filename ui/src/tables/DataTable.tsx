import { useMemo, useRef, useState, type CSSProperties, type KeyboardEvent, type Key } from "react";
import { ClampText } from "../components/CutText";
import {
  arrowTarget,
  headerGroups,
  nextSort,
  pageRows,
  sortRows,
  startsGroup,
  type Column,
  type SortState,
} from "./tableMath";

export type { Column, SortState };

export interface DataTableProps<R> {
  columns: readonly Column<R>[];
  rows: readonly R[];
  rowKey: (row: R) => Key;
  selectedKey?: Key | null;
  onSelect?: (row: R) => void;
  defaultSort?: SortState | null;
  compact?: boolean;
  className?: string;
  limit?: number;
  offset?: number;
  onSortChange?: (sort: SortState) => void;
  rowClass?: (row: R) => string | undefined;
  onActivate?: (row: R) => void;
  focusOnSelect?: boolean;
  arrowSkip?: (row: R) => boolean;
  /** The table's accessible name. */
  label?: string;
}

// Keys typed into these belong to them, not to the table.
function fromTextEntry(target: EventTarget): boolean {
  const el = target as HTMLElement;
  return (
    el.tagName === "INPUT" ||
    el.tagName === "TEXTAREA" ||
    el.tagName === "SELECT" ||
    el.isContentEditable ||
    el.getAttribute?.("role") === "combobox"
  );
}

// A one-word label ("W-L", "OVR") never breaks; longer ones may stack on narrow tables.
const oneWord = (label: unknown) => typeof label === "string" && !label.trim().includes(" ");
// A label past this many characters (a universe's title at its bound) is held to two lines,
// cut with "…" and whole on hover.
const longLabel = (label: unknown): label is string =>
  typeof label === "string" && label.length > labelMost;
const labelMost = 24;
const longLabelWidth = 140;

// A long label is held to its column's set width less the head's padding, so a title of one
// word that no line can break asks no more room than the column is given.
const headPadding = 20;
function headStyle(width: number | string | undefined, long: boolean): CSSProperties | undefined {
  if (width === undefined) return undefined;
  if (!long || typeof width !== "number") return { width };
  return { width, ["--label-room" as string]: `${width - headPadding}px` };
}

function cellClass<R>(columns: readonly Column<R>[], i: number): string {
  const c = columns[i];
  return [
    `al-${c.align ?? "left"}`,
    c.hide && `opt${c.hide}`,
    startsGroup(columns, i) && "group-start",
  ]
    .filter(Boolean)
    .join(" ");
}

export function DataTable<R>({
  columns,
  rows,
  rowKey,
  selectedKey,
  onSelect,
  defaultSort = null,
  compact,
  className,
  limit,
  offset = 0,
  onSortChange,
  rowClass,
  onActivate,
  focusOnSelect,
  arrowSkip,
  label,
}: DataTableProps<R>) {
  const [sort, setSort] = useState<SortState | null>(defaultSort);
  const table = useRef<HTMLTableElement>(null);
  const sorted = useMemo(() => sortRows(rows, columns, sort), [rows, columns, sort]);
  const shown = pageRows(sorted, offset, limit);
  const grouped = columns.some((c) => c.group);
  const clickable = Boolean(onSelect || onActivate);

  const pressHeader = (c: Column<R>) => {
    const next = nextSort(sort, c, sorted);
    setSort(next);
    onSortChange?.(next);
  };

  const select = (row: R) => {
    if (focusOnSelect) table.current?.focus({ preventScroll: true });
    onSelect?.(row);
  };

  const onKey = (e: KeyboardEvent<HTMLTableElement>) => {
    if (!onSelect || (e.key !== "ArrowDown" && e.key !== "ArrowUp")) return;
    if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey || fromTextEntry(e.target)) return;
    const at = shown.findIndex((r) => selectedKey != null && rowKey(r) === selectedKey);
    const to = arrowTarget(shown, at, e.key === "ArrowDown" ? 1 : -1, arrowSkip);
    e.preventDefault();
    if (to === null) return;
    onSelect(shown[to]);
    table.current?.querySelectorAll("tbody tr")[to]?.scrollIntoView({ block: "nearest" });
  };

  return (
    <div className={className ? `dt-wrap ${className}` : "dt-wrap"}>
      <table
        ref={table}
        className={["dt", compact && "compact", grouped && "grouped"].filter(Boolean).join(" ")}
        tabIndex={onSelect ? 0 : undefined}
        aria-label={label}
        onKeyDown={onKey}
      >
        <thead>
          {grouped && (
            <tr className="group-row">
              {headerGroups(columns).map((g) => (
                <th
                  key={g.start}
                  colSpan={g.span}
                  className={startsGroup(columns, g.start) ? "group-start" : undefined}
                >
                  {g.label}
                </th>
              ))}
            </tr>
          )}
          <tr>
            {columns.map((c, i) => {
              const sorted = sort?.key === c.key && c.sort ? sort : null;
              const long = longLabel(c.label);
              const title = long ? [c.label, c.title].filter(Boolean).join("\n") : c.title;
              // A long label's column takes a set width, not the room its whole label asks for.
              const width = c.width ?? (long ? longLabelWidth : undefined);
              const label = <ClampText text={c.label} most={labelMost} title={title} />;
              return (
                <th
                  key={c.key}
                  className={[
                    cellClass(columns, i),
                    c.sort && "sortable",
                    sorted && "sorted",
                    oneWord(c.label) && "th-word",
                  ]
                    .filter(Boolean)
                    .join(" ")}
                  title={title}
                  style={headStyle(width, long)}
                  aria-sort={sorted ? (sorted.desc ? "descending" : "ascending") : undefined}
                >
                  {c.sort ? (
                    <button type="button" className="sort-button" onClick={() => pressHeader(c)}>
                      {label}
                      {sorted && <span className="sort-mark">{sorted.desc ? "▾" : "▴"}</span>}
                    </button>
                  ) : (
                    label
                  )}
                  {c.sub && <span className="th-sub">{c.sub}</span>}
                </th>
              );
            })}
          </tr>
        </thead>
        <tbody>
          {shown.map((row) => {
            const key = rowKey(row);
            const selected = selectedKey != null && key === selectedKey;
            return (
              <tr
                key={key}
                className={
                  [clickable && "clickable", selected && "selected", rowClass?.(row)]
                    .filter(Boolean)
                    .join(" ") || undefined
                }
                aria-selected={selected || undefined}
                tabIndex={onActivate ? 0 : undefined}
                onClick={clickable ? () => (onActivate ? onActivate(row) : select(row)) : undefined}
                onKeyDown={
                  onActivate
                    ? (e) => {
                        if (e.target === e.currentTarget && (e.key === "Enter" || e.key === " ")) {
                          e.preventDefault();
                          onActivate(row);
                        }
                      }
                    : undefined
                }
              >
                {columns.map((c, i) => (
                  <td key={c.key} className={cellClass(columns, i)}>
                    {c.render
                      ? c.render(row)
                      : String((row as Record<string, unknown>)[c.key] ?? "")}
                  </td>
                ))}
              </tr>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}
