// The board: tabs, filters and the table of every recruit of the class.
import type { RecruitRow } from "../../api/replies/recruiting";
import { Button } from "../../components/Button";
import { Select } from "../../components/Select";
import { Segmented, SearchInput } from "../../components/inputs";
import { ErrorText } from "../../components/states";
import { positionOrder } from "../../naming/playerTables";
import { DataTable } from "../../tables/DataTable";
import { boardColumns, type Reveal } from "./recruitColumns";
import {
  batterGroup,
  boardCountText,
  boardCut,
  boardTabs,
  defaultFilters,
  filtersChanged,
  hasAll,
  inTab,
  pitcherGroup,
  tabCounted,
  tabLabel,
  togglePositions,
  type BoardFilters,
  type BoardTab,
} from "./recruitingMath";

export function PositionFilter({
  value,
  onChange,
}: {
  value: string[];
  onChange: (v: string[]) => void;
}) {
  const button = (label: string, pressed: boolean, group: readonly string[] | null) => (
    <button
      key={label}
      type="button"
      aria-pressed={pressed}
      onClick={() => onChange(group ? togglePositions(value, group) : [])}
    >
      {label}
    </button>
  );
  return (
    <div className="segmented segmented-sm position-filter" role="group" aria-label="Position">
      {button("All", value.length === 0, null)}
      {button("Batter", hasAll(value, batterGroup), batterGroup)}
      {button("Pitcher", hasAll(value, pitcherGroup), pitcherGroup)}
      {positionOrder.map((p) => button(p, value.includes(p), [p]))}
    </div>
  );
}

const starOptions = [
  { value: "all", label: "All" },
  ...[5, 4, 3, 2, 1].map((n) => ({ value: String(n), label: `${n}★` })),
];

export interface RecruitBoardProps {
  week: number;
  school: string;
  filtered: readonly RecruitRow[];
  board: readonly RecruitRow[];
  tab: BoardTab;
  onTab: (tab: BoardTab) => void;
  filters: BoardFilters;
  onFilters: (f: BoardFilters) => void;
  error: string | null;
  selectedId: number | null;
  onSelect: (r: RecruitRow) => void;
  onTarget: (r: RecruitRow) => void;
  reveal: (Reveal & { tone: string }) | null;
}

export function RecruitBoard(props: RecruitBoardProps) {
  const { week, filters, onFilters, filtered } = props;
  const signingDay = week === 5;
  const set = (part: Partial<BoardFilters>) => onFilters({ ...filters, ...part });
  const reachWord = signingDay ? "Line" : "Your rank";
  return (
    <div className="recruit-board">
      <div className="board-tools">
        <Segmented
          label="Recruits"
          size="sm"
          value={props.tab}
          onChange={props.onTab}
          options={boardTabs(week).map((t) => ({
            value: t,
            label: tabLabel(t, week),
            count: tabCounted(t, week)
              ? filtered.filter((r) => inTab(r, t, props.school)).length
              : undefined,
          }))}
        />
        <PositionFilter value={filters.pos} onChange={(pos) => set({ pos })} />
        <Segmented
          label="Stars"
          size="sm"
          value={filters.stars}
          onChange={(stars) => set({ stars })}
          options={starOptions}
        />
        <span className="board-count muted">{boardCountText(props.board.length)}</span>
      </div>
      <div className="board-tools">
        <SearchInput
          value={filters.q}
          onChange={(q) => set({ q })}
          placeholder="Search"
          width={140}
        />
        <Select
          label={signingDay ? "Your place in line" : "Your rank"}
          width={128}
          value={filters.reach}
          onChange={(reach) => set({ reach })}
          options={[
            { value: 0, label: signingDay ? "Any place" : "Any rank" },
            ...[3, 10, 25, 50, 100].map((n) => ({ value: n, label: `${reachWord} ≤${n}` })),
          ]}
        />
        <Select
          label="Distance"
          width={136}
          value={filters.range}
          onChange={(range) => set({ range })}
          options={[
            { value: 0, label: "Any distance" },
            ...[100, 250, 500, 1000].map((n) => ({
              value: n,
              label: `Within ${n.toLocaleString("en-US")} mi`,
            })),
          ]}
        />
        <Select
          label="Need"
          width={116}
          value={filters.need}
          onChange={(need) => set({ need })}
          options={[
            { value: "all" as const, label: "Any need" },
            { value: "high" as const, label: "High need" },
            { value: "med" as const, label: "Med need+" },
          ]}
        />
        {filtersChanged(filters) && (
          <Button size="sm" onClick={() => onFilters({ ...defaultFilters, pos: [] })}>
            Clear
          </Button>
        )}
        <ErrorText error={props.error} />
      </div>
      <DataTable
        label="Recruits"
        columns={boardColumns(signingDay, props.onTarget, props.reveal)}
        rows={props.board}
        rowKey={(r) => r.id}
        selectedKey={props.selectedId}
        onSelect={props.onSelect}
        compact
        focusOnSelect
        limit={boardCut}
        rowClass={(r) => {
          const cls: string[] = [];
          if (r.signed_with === null && r.pitched_this_week) cls.push("recruit-pitched");
          if (props.reveal && props.reveal.id === r.id && r.scouted)
            cls.push("scout-reveal", props.reveal.tone);
          return cls.join(" ") || undefined;
        }}
      />
    </div>
  );
}
