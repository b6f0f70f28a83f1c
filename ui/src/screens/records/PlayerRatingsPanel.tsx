// The "Ratings" group of the leaders panel: every rostered player's current ratings within the
// panel's scope, searchable, filterable by position and class, sortable and paged.
import { useEffect, useMemo, useState } from "react";
import type { RecordScope } from "../../api/types";
import { Button } from "../../components/Button";
import { GradeBadge, PosTag, Rating } from "../../components/badges";
import { Select } from "../../components/Select";
import { SearchInput } from "../../components/inputs";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { useLoad } from "../../components/useLoad";
import { PlayerLink, ProgramLink } from "../../links/links";
import { hitterRatings, isPitcher, pitcherRatings, ratingLabels } from "../../naming/labels";
import { classNames, gradeScore, positionOrder } from "../../naming/playerTables";
import { DataTable, type Column } from "../../tables/DataTable";
import { Pager, type PerPage } from "./Pager";
import { recordsApi, type RatedPlayer } from "./records.data";
import { clampPage, pageCount } from "./recordsMath";

const classOrder = ["IN", "FR", "SO", "JR", "SR", "--"];

export interface RatingsFilter {
  search: string;
  position: string;
  cls: string;
}

/** The players of the scope, position and class whose names, school or conference match. */
export function ratedPlayersShown(
  players: readonly RatedPlayer[],
  scope: RecordScope,
  filter: RatingsFilter,
): RatedPlayer[] {
  const needle = filter.search.trim().toLowerCase();
  return players.filter(
    (p) =>
      (scope.kind === "national" ||
        (scope.kind === "conference" ? p.conference_id : p.program_id) === scope.id) &&
      (filter.position === "all" || p.position === filter.position) &&
      (filter.cls === "all" || p.class === filter.cls) &&
      `${p.first_name} ${p.last_name} ${p.school} ${p.conference}`.toLowerCase().includes(needle),
  );
}

function ratingColumn(key: string, label: string, index: number, pitcher: boolean) {
  const counts = (p: RatedPlayer) => isPitcher(p.position) === pitcher;
  return {
    key,
    label,
    title: ratingLabels[key as keyof typeof ratingLabels],
    align: "center" as const,
    sort: (p: RatedPlayer) => (counts(p) ? p.ratings[index] : -1),
    render: (p: RatedPlayer) =>
      counts(p) ? <Rating value={p.ratings[index]} /> : <span className="faint">—</span>,
  };
}

const columns: Column<RatedPlayer>[] = [
  {
    key: "name",
    label: "Player",
    sort: (p) => `${p.last_name} ${p.first_name}`,
    render: (p) => (
      <PlayerLink id={p.id}>
        {p.first_name} {p.last_name}
      </PlayerLink>
    ),
  },
  {
    key: "school",
    label: "School",
    sort: (p) => p.school,
    // The school gives way, cut with "…", so the table keeps its ratings in its page.
    render: (p) => (
      <span className="name-line">
        <ProgramLink id={p.program_id} cut>
          {p.school}
        </ProgramLink>
      </span>
    ),
  },
  {
    key: "conference",
    label: "Conf",
    title: "Conference",
    hide: 1,
    sort: (p) => p.conference,
    render: (p) => (
      <span className="muted">
        <bdi>{p.conference}</bdi>
      </span>
    ),
  },
  {
    key: "position",
    label: "Pos",
    title: "Position",
    sort: (p) => positionOrder.indexOf(p.position),
    render: (p) => <PosTag position={p.position} quiet />,
  },
  {
    key: "class",
    label: "Yr",
    title: "Class year",
    hide: 1,
    sort: (p) => classOrder.indexOf(p.class),
    render: (p) => <span className="muted">{p.class}</span>,
  },
  {
    key: "ovr",
    label: "OVR",
    title: "Overall rating",
    align: "center",
    sort: (p) => p.ovr,
    render: (p) => <Rating value={p.ovr} />,
  },
  {
    key: "potential",
    label: "Pot",
    title: "Potential",
    align: "center",
    sort: (p) => gradeScore(p.potential),
    render: (p) => <GradeBadge grade={p.potential} />,
  },
  ...hitterRatings.map((r, i) => ratingColumn(r.key, r.label, i, false)),
  ...pitcherRatings.map((r, i) => ratingColumn(r.key, r.label, i, true)),
];

export function PlayerRatingsPanel({
  scope,
  programId,
  version,
}: {
  scope: RecordScope;
  programId: number;
  version: number;
}) {
  const { data, error, retry } = useLoad(recordsApi.playerRatings, version);
  const [filter, setFilterState] = useState<RatingsFilter>({
    search: "",
    position: "all",
    cls: "all",
  });
  const [page, setPage] = useState(0);
  const [perPage, setPerPage] = useState<PerPage>("50");
  const scopeKey = JSON.stringify(scope);
  useEffect(() => setPage(0), [scopeKey, version]);
  const setFilter = (change: Partial<RatingsFilter>) => {
    setFilterState((f) => ({ ...f, ...change }));
    setPage(0);
  };
  const shown = useMemo(
    () => (data ? ratedPlayersShown(data, scope, filter) : []),
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [data, scopeKey, filter],
  );
  const per = Number(perPage);
  const pages = pageCount(shown.length, per);
  const current = clampPage(page, shown.length, per);
  const set = filter.search !== "" || filter.position !== "all" || filter.cls !== "all";
  const first = current * per;

  return (
    <div className="ratings-panel">
      <div className="toolbar">
        <SearchInput
          value={filter.search}
          onChange={(search) => setFilter({ search })}
          placeholder="Player, school, or conference"
        />
        <Select
          label="Position"
          value={filter.position}
          onChange={(position) => setFilter({ position })}
          options={[
            { value: "all", label: "All positions" },
            ...positionOrder.map((p) => ({ value: p, label: p })),
          ]}
        />
        <Select
          label="Class"
          value={filter.cls}
          onChange={(cls) => setFilter({ cls })}
          options={[
            { value: "all", label: "All classes" },
            ...classOrder.map((c) => ({ value: c, label: classNames[c] || "Unclassified" })),
          ]}
        />
        {set && (
          <Button
            size="sm"
            variant="quiet"
            onClick={() => setFilter({ search: "", position: "all", cls: "all" })}
          >
            Reset
          </Button>
        )}
        {data && <span className="faint num">{shown.length.toLocaleString()} players</span>}
      </div>
      {error ? (
        <div className="load-retry">
          <ErrorText error={error} />
          <Button size="sm" onClick={retry}>
            Retry ratings
          </Button>
        </div>
      ) : !data ? (
        <Skeleton />
      ) : shown.length === 0 ? (
        <EmptyState title={data.length === 0 ? "No rostered players" : "No matching players"} />
      ) : (
        <>
          <DataTable
            compact
            className="player-ratings-table"
            columns={columns}
            rows={shown}
            rowKey={(p) => p.id}
            defaultSort={{ key: "ovr", desc: true }}
            offset={first}
            limit={per}
            onSortChange={() => setPage(0)}
            rowClass={(p) => (p.program_id === programId ? "ratings-mine" : undefined)}
          />
          <Pager
            perPage={perPage}
            onPerPage={(p) => {
              setPerPage(p);
              setPage(0);
            }}
            page={current}
            pages={pages}
            onPage={setPage}
            status={
              <span className="faint num">
                {(first + 1).toLocaleString()}–
                {Math.min(first + per, shown.length).toLocaleString()} of{" "}
                {shown.length.toLocaleString()}
              </span>
            }
          />
        </>
      )}
    </div>
  );
}
