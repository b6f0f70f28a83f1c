// The "Teams" view of the Leaderboards page: every team's season values of the league's team
// metrics, by season, searchable and filtered by conference.
import { useEffect, useMemo, useState, type ReactNode } from "react";
import { api } from "../../api";
import type { LeagueTeamRow, LeagueTeamStats } from "../../api/replies/weekReport";
import { Button } from "../../components/Button";
import { Select } from "../../components/Select";
import { Stepper } from "../../components/Stepper";
import { SearchInput } from "../../components/inputs";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { ConferenceLink, ProgramLink } from "../../links/links";
import { DataTable, type Column } from "../../tables/DataTable";
import type { RecordsMeta } from "./records.data";
import { formatMetric, metricSort, teamsShown, winShare } from "./teamBoardMath";
import { compareText } from "../../format/textOrder";

const num = (text: string) => <span className="num">{text}</span>;

/** The table's columns from the reply: the team, its records, then one column per metric. */
export function teamColumns(reply: LeagueTeamStats): Column<LeagueTeamRow>[] {
  const columns: Column<LeagueTeamRow>[] = [
    {
      key: "team",
      label: "Team",
      sort: (t) => t.school,
      // The school gives way, cut with "…", so the table keeps its metrics in its page.
      render: (t) => (
        <span className="name-line">
          <ProgramLink id={t.program_id} cut>
            {t.school}
          </ProgramLink>
        </span>
      ),
    },
    {
      key: "conf",
      label: "Conf",
      title: "Conference",
      sort: (t) => t.conference,
      render: (t) => <ConferenceLink abbrev={t.conference} id={t.conference_id} />,
    },
    {
      key: "wl",
      label: "W-L",
      title: "Overall record",
      align: "right",
      sort: (t) => winShare(t.w, t.l),
      render: (t) => num(`${t.w}-${t.l}`),
    },
    {
      key: "conf-wl",
      label: "Conf W-L",
      title: "Conference record",
      align: "right",
      hide: 1,
      sort: (t) => winShare(t.conf_w, t.conf_l),
      render: (t) => num(`${t.conf_w}-${t.conf_l}`),
    },
  ];
  const indexOf = (key: string) => reply.columns.findIndex((c) => c.key === key);
  reply.columns.forEach((c, i) => {
    columns.push({
      key: `m-${c.key}`,
      label: c.label,
      title: c.title,
      align: "right",
      sort: (t) => metricSort(t.values[i], c.lower),
      render: (t) => num(formatMetric(c.kind, t.values[i])),
    });
    if (c.key === "slg") {
      const obp = indexOf("obp");
      const ops = (t: LeagueTeamRow) =>
        obp < 0 || t.values[obp] === null || t.values[i] === null
          ? null
          : t.values[obp]! + t.values[i]!;
      columns.push({
        key: "m-ops",
        label: "OPS",
        title: "On-base plus slugging",
        align: "right",
        sort: (t) => metricSort(ops(t), false),
        render: (t) => num(formatMetric("rate", ops(t))),
      });
    }
  });
  return columns;
}

export function TeamLeaderboard({
  meta,
  programId,
  conferenceId,
  version,
  lead,
}: {
  meta: RecordsMeta;
  programId: number;
  conferenceId: number | null;
  version: number;
  lead?: ReactNode;
}) {
  const [season, setSeason] = useState<number | null>(meta.years[0] ?? null);
  const [reply, setReply] = useState<LeagueTeamStats | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [retries, setRetries] = useState(0);
  const [search, setSearch] = useState("");
  const [conference, setConference] = useState<number | "all">("all");

  useEffect(() => {
    if (season === null || !meta.years.includes(season)) setSeason(meta.years[0] ?? null);
  }, [meta.years, season]);

  useEffect(() => {
    if (season === null) return;
    let live = true;
    setReply(null);
    setError(null);
    api.leagueTeamStats(season).then(
      (r) => live && setReply(r),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [season, version, retries]);

  const columns = useMemo(() => (reply ? teamColumns(reply) : []), [reply]);
  const shown = useMemo(
    () => (reply ? teamsShown(reply.teams, conference, search) : []),
    [reply, conference, search],
  );
  if (meta.years.length === 0) return <EmptyState title="No games played" />;
  const set = search !== "" || conference !== "all";

  return (
    <div className="ratings-panel">
      <div className="toolbar">
        {lead}
        {season !== null && (
          <Stepper
            label="Season"
            items={[...meta.years].reverse()}
            value={season}
            onChange={setSeason}
          />
        )}
        <SearchInput value={search} onChange={setSearch} placeholder="School or conference" />
        <Select
          label="Conference"
          width={220}
          value={conference}
          onChange={setConference}
          options={[
            { value: "all" as number | "all", label: "All conferences" },
            ...[...meta.conferences]
              .sort((a, b) => compareText(a.name, b.name))
              .map((c) => ({
                value: c.id as number | "all",
                label: c.name,
                sub: c.id === conferenceId ? "Yours" : undefined,
              })),
          ]}
        />
        {set && (
          <Button
            size="sm"
            variant="quiet"
            onClick={() => {
              setSearch("");
              setConference("all");
            }}
          >
            Reset
          </Button>
        )}
        {reply && <span className="faint num">{shown.length.toLocaleString()} teams</span>}
      </div>
      {error ? (
        <div className="load-retry">
          <ErrorText error={error} />
          <Button size="sm" onClick={() => setRetries((n) => n + 1)}>
            Retry team stats
          </Button>
        </div>
      ) : !reply ? (
        <Skeleton />
      ) : shown.length === 0 ? (
        <EmptyState title={reply.teams.length === 0 ? "No games played" : "No matching teams"} />
      ) : (
        <DataTable
          key={season}
          compact
          className="player-ratings-table team-stats-table"
          columns={columns}
          rows={shown}
          rowKey={(t) => t.program_id}
          defaultSort={{ key: "wl", desc: true }}
          rowClass={(t) => (t.program_id === programId ? "ratings-mine" : undefined)}
        />
      )}
    </div>
  );
}
