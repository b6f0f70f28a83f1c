// One program's past: its mountain, totals, seasons, trend and honors; and the History page's tab
// that wraps it with a program picker.
import { useState } from "react";
import { StatTile, Tiles } from "../../charts/tiles";
import { CutText } from "../../components/CutText";
import { Select } from "../../components/Select";
import { Section } from "../../components/frame";
import { EmptyState } from "../../components/states";
import { LoadRetry, useLoad } from "../../components/useLoad";
import { relabelApart } from "../../naming/naming";
import { DataTable, type Column } from "../../tables/DataTable";
import { CoachLink } from "../career/CoachHistory";
import type { RecordsMeta } from "../records/records.data";
import { nationalColumns } from "../review/seasonColumns";
import { historyApi, type SeasonRow } from "./history.data";
import { programTotals } from "./historyMath";
import { ProgramHonors } from "./ProgramHonors";
import { ProgramMountain } from "./ProgramMountain";
import { TrendChart } from "./TrendChart";

const columns: readonly Column<SeasonRow>[] = [
  {
    key: "year",
    label: "Year",
    sort: (r) => r.year,
    render: (r) => <strong className="num">{r.year}</strong>,
  },
  // As the national review's: a finish named by a title at its bound asks its room, and in a narrow
  // window the runs per game, then the conference finish, give way.
  ...nationalColumns.filter((c) => c.key !== "school" && c.key !== "conf"),
  {
    key: "coach",
    label: "Coach",
    sort: (r) => r.coach ?? "",
    render: (r) =>
      r.coach_id != null ? (
        <CoachLink id={r.coach_id}>
          <CutText text={r.coach ?? ""} className="season-coach" />
        </CoachLink>
      ) : (
        <span className="faint">—</span>
      ),
  },
  {
    key: "class",
    label: "Class Rank",
    title: "National recruiting class rank for signees in this year",
    align: "right",
    // Negated so that the first click puts the best rank first; unranked classes go last.
    sort: (r) => (r.class_rank == null ? -Infinity : -r.class_rank),
    render: (r) => r.class_rank ?? "—",
  },
];

function Seasons({ rows }: { rows: readonly SeasonRow[] }) {
  const t = programTotals(rows);
  return (
    <>
      <Tiles columns={5} dense>
        <StatTile label="Record" value={`${t.w}-${t.l}`} numeric />
        <StatTile label="Tournaments" value={t.tournaments} numeric />
        <StatTile label={relabelApart("CWS trips")} value={t.cws} numeric />
        <StatTile label="Conf titles" value={t.confTitles} numeric />
        <StatTile label="Titles" value={t.titles} tone="team" numeric />
      </Tiles>
      <Section label="Seasons" count={rows.length}>
        <DataTable
          compact
          className="drops-early"
          columns={columns}
          rows={rows}
          rowKey={(r) => r.year}
        />
      </Section>
      <TrendChart rows={rows} />
    </>
  );
}

export function ProgramHistory({
  programId,
  school,
  version,
}: {
  programId: number;
  school: string;
  version: number;
}) {
  const { data, error, retry } = useLoad(
    () => historyApi.programHistory(programId),
    `${programId}:${version}`,
  );
  return (
    <div className="program-history">
      <ProgramMountain programId={programId} school={school} version={version} />
      {!data ? (
        <LoadRetry error={error} retry={retry} />
      ) : data.length === 0 ? (
        <EmptyState title="No completed seasons" />
      ) : (
        <>
          <Seasons rows={data} />
          <ProgramHonors programId={programId} version={version} />
        </>
      )}
    </div>
  );
}

export function ProgramHistoryTab({
  meta,
  programId,
  version,
}: {
  meta: RecordsMeta;
  programId: number;
  version: number;
}) {
  const [chosen, setChosen] = useState(programId);
  const school = meta.programs.find((p) => p.id === chosen)?.school ?? "Program";
  return (
    <>
      <div className="toolbar">
        <Select
          label="Program"
          width={240}
          search
          value={chosen}
          onChange={setChosen}
          options={meta.programs.map((p) => ({
            value: p.id,
            label: p.school,
            sub: p.id === programId ? "Yours" : undefined,
          }))}
        />
      </div>
      <ProgramHistory key={chosen} programId={chosen} school={school} version={version} />
    </>
  );
}
