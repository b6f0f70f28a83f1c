// The national champions season by season, or one conference's history.
import { isolated } from "../../format/textDirection";
import { useState } from "react";
import { StatTile, Tiles } from "../../charts/tiles";
import { Select } from "../../components/Select";
import { Segmented } from "../../components/inputs";
import { EmptyState } from "../../components/states";
import { ConferenceLink, PlayerLink, ProgramLink } from "../../links/links";
import { relabel } from "../../naming/naming";
import { DataTable, type Column } from "../../tables/DataTable";
import type { AwardKind, RecordsMeta } from "../records/records.data";
import { ConferenceHistory } from "./ConferenceHistory";
import type { TimelineEntry } from "./history.data";
import { repeatText, timelineSummary } from "./historyMath";
import { HistorySchool } from "./HistorySchool";

type Scope = "national" | "conference";

function AwardCell({ entry, kind }: { entry: TimelineEntry; kind: AwardKind }) {
  const a = entry.awards.find((x) => x.kind === kind);
  if (!a) return <span className="faint">—</span>;
  return (
    <>
      <PlayerLink id={a.player_id}>{a.name}</PlayerLink>{" "}
      <span className="faint">
        <ProgramLink id={a.program_id} bare>
          {a.school}
        </ProgramLink>
      </span>
    </>
  );
}

function columns(programId: number): Column<TimelineEntry>[] {
  return [
    {
      key: "year",
      label: "Year",
      width: 60,
      sort: (e) => e.year,
      render: (e) => <strong className="num">{e.year}</strong>,
    },
    {
      key: "champion",
      label: "Champion",
      render: (e) =>
        e.champion ? (
          <>
            <strong>
              <HistorySchool entry={e.champion} programId={programId} />
            </strong>{" "}
            <span className="faint num">
              {e.champion.w}-{e.champion.l}
            </span>
          </>
        ) : (
          "—"
        ),
    },
    {
      key: "runner",
      label: "Runner-up",
      render: (e) =>
        e.runner_up ? <HistorySchool entry={e.runner_up} programId={programId} /> : "—",
    },
    {
      key: "final",
      label: "Final",
      align: "right",
      width: 60,
      render: (e) => e.final_series ?? "—",
    },
    {
      key: "rpi",
      label: "RPI No. 1",
      hide: 2,
      render: (e) => (e.rpi_top ? <HistorySchool entry={e.rpi_top} programId={programId} /> : "—"),
    },
    {
      key: "poy",
      label: relabel("Player of the Year"),
      hide: 1,
      render: (e) => <AwardCell entry={e} kind="player_of_year" />,
    },
    {
      key: "pitcher",
      label: relabel("Pitcher of the Year"),
      hide: 1,
      render: (e) => <AwardCell entry={e} kind="pitcher_of_year" />,
    },
  ];
}

export function Timeline({
  entries,
  meta,
  conferenceId,
  programId,
  version,
}: {
  entries: readonly TimelineEntry[];
  meta: RecordsMeta;
  conferenceId: number | null;
  programId: number;
  version: number;
}) {
  const [scope, setScope] = useState<Scope>("national");
  const [conference, setConference] = useState(conferenceId ?? meta.conferences[0]?.id ?? 0);
  if (entries.length === 0) return <EmptyState title="No completed seasons" />;
  const s = timelineSummary(entries, programId);
  return (
    <div className="timeline">
      <div className="toolbar">
        <Segmented<Scope>
          label="Champions scope"
          value={scope}
          onChange={setScope}
          options={[
            { value: "national", label: "National" },
            { value: "conference", label: "Conference" },
          ]}
        />
        {scope === "conference" && (
          <>
            <Select
              label="Conference"
              width={260}
              value={conference}
              onChange={setConference}
              options={meta.conferences.map((c) => ({
                value: c.id,
                label: c.name,
                sub: c.id === conferenceId ? "Yours" : undefined,
              }))}
            />
            <ConferenceLink id={conference}>Conference page</ConferenceLink>
          </>
        )}
      </div>
      {scope === "conference" ? (
        <ConferenceHistory
          key={conference}
          conferenceId={conference}
          programId={programId}
          version={version}
        />
      ) : (
        <>
          <Tiles columns={4} dense>
            <StatTile label="Seasons" value={s.seasons} numeric />
            <StatTile label="Different champions" value={s.champions} numeric />
            <StatTile
              label="Most titles"
              value={s.most}
              sub={s.mostSchool ? isolated(s.mostSchool) : undefined}
              numeric
            />
            <StatTile
              label="Your titles"
              value={s.yours}
              sub={repeatText(s.repeats)}
              tone="team"
              numeric
            />
          </Tiles>
          <DataTable
            compact
            className="timeline-table"
            columns={columns(programId)}
            rows={entries}
            rowKey={(e) => e.year}
            rowClass={(e) => (e.champion?.program_id === programId ? "title-year" : undefined)}
          />
        </>
      )}
    </div>
  );
}
