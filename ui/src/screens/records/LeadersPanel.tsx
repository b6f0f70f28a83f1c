// The leaders panel: small boards of every category side by side, or one category's full
// ranking, over a season, the best seasons or careers, for the nation, a conference or a program.
import { useEffect, useMemo, useState, type ReactNode } from "react";
import type { RecordScope, RecordSpan } from "../../api/types";
import { Button } from "../../components/Button";
import { Icon } from "../../components/Icon";
import { Select } from "../../components/Select";
import { Stepper } from "../../components/Stepper";
import { PosTag } from "../../components/badges";
import { Section } from "../../components/frame";
import { SearchInput, Segmented, Toggle } from "../../components/inputs";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { ConferenceLink, PlayerLink, ProgramLink } from "../../links/links";
import { DataTable, type Column } from "../../tables/DataTable";
import { formatInnings } from "../../format/numbers";
import { Pager, type PerPage } from "./Pager";
import { PlayerRatingsPanel } from "./PlayerRatingsPanel";
import {
  recordsApi,
  type Leaderboard,
  type LeaderRow,
  type RecordBook,
  type RecordsMeta,
} from "./records.data";
import {
  clampPage,
  formatStat,
  listedPositions,
  pageCount,
  qualificationNote,
  rankingRows,
  scopeKindOf,
  scopeOf,
  scopeTextFor,
  startFilter,
  statCategories,
  type RankingFilter,
  type ScopeKind,
  type SpanKind,
} from "./recordsMath";
import { compareText } from "../../format/textOrder";

type Group = "batting" | "pitching" | "ratings";

export function LeaderBoard({
  board,
  showYears,
  programId,
  limit,
  showSchool = true,
  onOpen,
}: {
  board: Leaderboard;
  showYears: boolean;
  programId: number;
  limit?: number;
  showSchool?: boolean;
  onOpen?: () => void;
}) {
  const rows = limit === undefined ? board.rows : board.rows.slice(0, limit);
  const head = (
    <>
      <b>{board.stat}</b>
      {board.title !== board.stat && <span className="faint"> {board.title}</span>}
    </>
  );
  return (
    <div className="leader-board">
      {onOpen ? (
        <button
          type="button"
          className="leader-board-head"
          aria-label={`${board.title}: full ranking`}
          onClick={onOpen}
        >
          <span>{head}</span>
          <span className="faint">
            Full list <Icon name="right" />
          </span>
        </button>
      ) : (
        <div className="leader-board-head">{head}</div>
      )}
      {rows.length === 0 ? (
        <p className="faint">No qualifiers</p>
      ) : (
        <ol className="leader-rows">
          {rows.map((r) => (
            <li
              key={`${r.player_id}-${r.program_id}-${r.years}`}
              className={r.program_id === programId ? "mine" : undefined}
            >
              <span className="faint num leader-rank">{r.rank}</span>
              <span className="leader-who">
                <PlayerLink id={r.player_id}>{r.name}</PlayerLink>
                {(showSchool || showYears) && (
                  <span className="faint leader-sub">
                    {showSchool && (
                      <ProgramLink id={r.program_id} cut="wrap">
                        {r.school}
                      </ProgramLink>
                    )}
                    {showSchool && showYears && " · "}
                    {showYears && r.years}
                  </span>
                )}
              </span>
              <span className="num leader-value">{formatStat(board.format, r.value)}</span>
            </li>
          ))}
        </ol>
      )}
    </div>
  );
}

export function FullRanking({
  board,
  programId,
  showYears,
  pitching,
}: {
  board: Leaderboard;
  programId: number;
  showYears: boolean;
  pitching: boolean;
}) {
  const [filter, setFilterState] = useState<RankingFilter>(startFilter);
  const [page, setPage] = useState(0);
  const [perPage, setPerPage] = useState<PerPage>("25");
  const setFilter = (change: Partial<RankingFilter>) => {
    setFilterState((f) => ({ ...f, ...change }));
    setPage(0);
  };
  const shown = useMemo(
    () => rankingRows(board.rows, filter, programId),
    [board.rows, filter, programId],
  );
  const per = Number(perPage);
  const pages = pageCount(shown.length, per);
  const current = clampPage(page, shown.length, per);
  const positions = listedPositions(board.rows);
  const changed =
    filter.search !== "" || filter.position !== "all" || filter.mine || filter.sort !== "rank";
  const columns: Column<LeaderRow>[] = [
    { key: "rank", label: "Rank", width: 65, align: "right", render: (r) => r.rank },
    {
      key: "player",
      label: "Player",
      render: (r) => (
        <>
          <PlayerLink id={r.player_id}>{r.name}</PlayerLink>
          {r.program_id === programId && <span className="faint"> Your program</span>}
        </>
      ),
    },
    {
      key: "school",
      label: "School",
      render: (r) => <ProgramLink id={r.program_id}>{r.school}</ProgramLink>,
    },
    {
      key: "pos",
      label: "Pos",
      width: 55,
      render: (r) => <PosTag position={r.position} quiet />,
    },
    ...(showYears ? [{ key: "years", label: "Years", render: (r: LeaderRow) => r.years }] : []),
    pitching
      ? { key: "ip", label: "IP", align: "right", render: (r) => formatInnings(r.outs) }
      : { key: "pa", label: "PA", align: "right", render: (r) => r.pa },
    {
      key: "value",
      label: board.stat,
      title: board.title,
      align: "right",
      render: (r) => <b>{formatStat(board.format, r.value)}</b>,
    },
  ];
  return (
    <Section label={board.title} count={board.rows.length}>
      <div className="toolbar">
        <SearchInput
          value={filter.search}
          onChange={(search) => setFilter({ search })}
          placeholder="Player, school, or year"
        />
        {positions.length > 1 && (
          <Segmented
            size="sm"
            label="Listed position"
            value={filter.position}
            onChange={(position) => setFilter({ position })}
            options={[
              { value: "all", label: "All" },
              ...positions.map((p) => ({ value: p, label: p })),
            ]}
          />
        )}
        <Segmented<RankingFilter["sort"]>
          size="sm"
          label="Sort"
          value={filter.sort}
          onChange={(sort) => setFilter({ sort })}
          options={[
            { value: "rank", label: "Rank" },
            { value: "name", label: "Player A–Z" },
            { value: "school", label: "School A–Z" },
          ]}
        />
        <Toggle checked={filter.mine} onChange={(mine) => setFilter({ mine })}>
          Your program
        </Toggle>
        {changed && (
          <>
            <Button variant="quiet" size="sm" onClick={() => setFilter(startFilter)}>
              Reset
            </Button>
            <span className="faint num">
              {shown.length.toLocaleString()} of {board.rows.length.toLocaleString()}
            </span>
          </>
        )}
      </div>
      {shown.length === 0 ? (
        <EmptyState title={board.rows.length === 0 ? "No qualifiers" : "No matching entries"} />
      ) : (
        <>
          <DataTable
            compact
            columns={columns}
            rows={shown.slice(current * per, current * per + per)}
            rowKey={(r) => `${r.player_id}-${r.program_id}-${r.years}`}
            rowClass={(r) => (r.program_id === programId ? "mine" : undefined)}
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
          />
        </>
      )}
    </Section>
  );
}

export interface LeadersPanelProps {
  meta: RecordsMeta;
  programId: number;
  conferenceId: number | null;
  version: number;
  mode: "leaderboards" | "records";
  fixedScope?: RecordScope | null;
  lead?: ReactNode;
}

export function LeadersPanel({
  meta,
  programId,
  conferenceId,
  version,
  mode,
  fixedScope,
  lead,
}: LeadersPanelProps) {
  const records = mode === "records";
  const [spanKind, setSpanKind] = useState<SpanKind>(records ? "best_seasons" : "season");
  const [year, setYear] = useState<number | null>(meta.years[0] ?? null);
  const [scopeText, setScopeText] = useState("n");
  const [group, setGroup] = useState<Group>("batting");
  const [category, setCategory] = useState<string | null>(null);
  const [reply, setReply] = useState<RecordBook | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [retries, setRetries] = useState(0);

  useEffect(() => {
    if (year === null || !meta.years.includes(year)) setYear(meta.years[0] ?? null);
  }, [meta.years, year]);

  const span: RecordSpan | null =
    spanKind === "season" ? (year === null ? null : { kind: "season", year }) : { kind: spanKind };
  const scope = fixedScope ?? scopeOf(scopeText);
  const spanKey = JSON.stringify(span);
  const scopeKey = JSON.stringify(scope);

  useEffect(() => {
    if (span === null || group === "ratings") return;
    let live = true;
    setReply(null);
    setError(null);
    const request =
      category !== null
        ? recordsApi.leaderboard(span, scope, category, group === "pitching")
        : recordsApi.leaders(span, scope);
    request.then(
      (r) => live && setReply(r),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
    // The keys stand for the span and the scope.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [spanKey, scopeKey, version, category, group, retries]);

  if (records && meta.years.length === 0) return <EmptyState title="No games played" />;

  const scopeKind = scopeKindOf(scopeText);
  const scopeId = scope.kind === "national" ? null : scope.id;
  const note = qualificationNote(spanKind);
  const showYears = spanKind !== "season";
  const switchGroup = (next: Group) => {
    setGroup(next);
    if (next === "ratings") setCategory(null);
    else if (category !== null) setCategory(statCategories[next][0]);
  };
  const boards = group === "ratings" ? [] : (reply?.[group] ?? []);
  const open = category !== null ? boards.find((b) => b.stat === category) : undefined;

  return (
    <div className="leaders-panel">
      <div className="toolbar">
        {lead}
        {records && (
          <Segmented
            label="Span"
            value={spanKind}
            onChange={setSpanKind}
            options={[
              { value: "best_seasons", label: "Single season" },
              { value: "career", label: "Career" },
            ]}
          />
        )}
        {group !== "ratings" && spanKind === "season" && year !== null && (
          <Stepper
            label="Season"
            items={[...meta.years].reverse()}
            value={year}
            onChange={setYear}
          />
        )}
        {!fixedScope && (
          <>
            <Segmented<ScopeKind>
              label="Scope"
              value={scopeKind}
              onChange={(kind) =>
                setScopeText(
                  scopeTextFor(kind, programId, conferenceId, meta.conferences[0]?.id ?? null),
                )
              }
              options={[
                { value: "national", label: "National" },
                { value: "conference", label: "Conference" },
                { value: "program", label: "Program" },
              ]}
            />
            {scopeKind === "conference" && (
              <>
                <Select
                  label="Conference"
                  width={220}
                  value={scopeId}
                  onChange={(id) => setScopeText(`c:${id}`)}
                  options={[...meta.conferences]
                    .sort((a, b) => compareText(a.name, b.name))
                    .map((c) => ({
                      value: c.id as number | null,
                      label: c.name,
                      sub: c.id === conferenceId ? "Yours" : undefined,
                    }))}
                />
                <ConferenceLink id={scopeId}>Conference page</ConferenceLink>
              </>
            )}
            {scopeKind === "program" && (
              <Select
                label="Program"
                width={220}
                value={scopeId}
                onChange={(id) => setScopeText(`p:${id}`)}
                options={[...meta.programs]
                  .sort((a, b) => a.school.localeCompare(b.school))
                  .map((p) => ({
                    value: p.id as number | null,
                    label: p.school,
                    sub: p.id === programId ? "Yours" : undefined,
                  }))}
              />
            )}
          </>
        )}
        <Segmented<Group>
          label="Stat group"
          value={group}
          onChange={switchGroup}
          options={[
            { value: "batting", label: "Batting" },
            { value: "pitching", label: "Pitching" },
            ...(records ? [] : [{ value: "ratings" as Group, label: "Ratings" }]),
          ]}
        />
        <span className="faint leaders-note" title={group === "ratings" ? undefined : note.full}>
          {group === "ratings" ? "Current roster ratings" : note.short}
        </span>
      </div>
      {group === "ratings" ? (
        <PlayerRatingsPanel scope={scope} programId={programId} version={version} />
      ) : meta.years.length === 0 ? (
        <EmptyState title="No games played" />
      ) : (
        <>
          {category !== null && (
            <div className="toolbar">
              <Button variant="quiet" onClick={() => setCategory(null)}>
                All categories
              </Button>
              <Select
                label="Category"
                value={category}
                onChange={setCategory}
                options={statCategories[group].map((c) => ({ value: c as string, label: c }))}
              />
            </div>
          )}
          {error && (
            <div className="load-retry">
              <ErrorText error={error} />
              <Button size="sm" onClick={() => setRetries((r) => r + 1)}>
                Retry rankings
              </Button>
            </div>
          )}
          {reply ? (
            open ? (
              <FullRanking
                key={`${spanKey}|${scopeText}|${category}|${group}`}
                board={open}
                programId={programId}
                showYears={showYears}
                pitching={group === "pitching"}
              />
            ) : (
              <div className="leader-grid">
                {boards.map((b) => (
                  <LeaderBoard
                    key={b.stat}
                    board={b}
                    showYears={showYears}
                    programId={programId}
                    limit={records ? 10 : 5}
                    onOpen={() => setCategory(b.stat)}
                  />
                ))}
              </div>
            )
          ) : (
            !error && <Skeleton />
          )}
        </>
      )}
    </div>
  );
}
