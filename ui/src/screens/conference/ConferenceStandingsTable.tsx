// One conference's standings, compact and in table order, marked for promotion and relegation
// and, as on Standings, for a sure tournament berth and for a program out of the race.
import type { StandingsRow, StandingsTable } from "../../api/replies/results";
import { formatRate } from "../../format/numbers";
import { ProgramLink } from "../../links/links";
import { DataTable, type Column } from "../../tables/DataTable";
import { clinchMark } from "../standings/ClinchMark";
import { gamesBehind, placeRpi, placeRpiTitle } from "../standings/standingsMath";

function columns(rows: readonly StandingsRow[]): Column<StandingsRow>[] {
  const leader = rows[0];
  return [
    {
      key: "school",
      label: "Team",
      render: (r) => (
        <b>
          <ProgramLink id={r.program_id} mark={clinchMark(r.berth)}>
            {r.school}
          </ProgramLink>
        </b>
      ),
    },
    {
      key: "conf",
      label: "Conf",
      title: "Conference record",
      align: "right",
      render: (r) => `${r.conf_w}-${r.conf_l}`,
    },
    {
      key: "conf-pct",
      label: "Pct",
      title: "Conference win pct",
      align: "right",
      render: (r) => formatRate(r.conf_w, r.conf_w + r.conf_l),
    },
    {
      key: "gb",
      label: "GB",
      title: "Games behind",
      align: "right",
      render: (r) => (leader ? gamesBehind(leader, r) : "—"),
    },
    { key: "overall", label: "Overall", align: "right", render: (r) => `${r.w}-${r.l}` },
    {
      key: "pct",
      label: "Pct",
      title: "Overall win pct",
      align: "right",
      render: (r) => formatRate(r.w, r.w + r.l),
    },
    {
      key: "rpi",
      label: "RPI",
      title: placeRpiTitle(rows, "National RPI rank"),
      align: "right",
      render: (r) => placeRpi(r) ?? "—",
    },
  ];
}

export function ConferenceStandingsTable({
  table,
  programId,
}: {
  table: StandingsTable;
  programId: number;
}) {
  const n = table.rows.length;
  const place = new Map(table.rows.map((r, i) => [r.program_id, i + 1]));
  return (
    <DataTable
      compact
      label={`${table.name} standings`}
      columns={columns(table.rows)}
      rows={table.rows}
      rowKey={(r) => r.program_id}
      selectedKey={programId}
      rowClass={(r) => {
        const at = place.get(r.program_id)!;
        const marks = [
          at <= table.up && "promote",
          at > n - table.down && "relegate",
          r.berth === "out" && "out",
        ];
        return marks.filter(Boolean).join(" ") || undefined;
      }}
    />
  );
}
