// One conference's standings at a time, with form, run differential and RPI; the selected
// program's story in the detail pane.
import { useEffect, useState } from "react";
import type { ProgramOdds, StandingsRow, StandingsTable } from "../../api/replies/results";
import { FrameBody, Page, PageHeader } from "../../components/frame";
import { Select } from "../../components/Select";
import { ErrorText, Skeleton } from "../../components/states";
import { ConferenceLink } from "../../links/links";
import { SchoolLine } from "../../links/SchoolLine";
import { DataTable, type Column } from "../../tables/DataTable";
import type { ScreenInputs } from "../screenInputs";
import { useLoad } from "../useLoad";
import { standingsData } from "./Standings.data";
import { clinchMark } from "./ClinchMark";
import { DiffCell } from "./DiffCell";
import { OddsCell } from "./OddsCell";
import { StandingsDetail } from "./StandingsDetail";
import {
  cutPlace,
  gamesBehind,
  placeRpi,
  placeRpiTitle,
  rpiMove,
  runDiff,
  programTable,
  shownTable,
  streakCell,
  widestDiff,
} from "./standingsMath";
import { oddsLabels } from "../../naming/labels";

type Row = StandingsRow & { place: number };
/** Not yet loaded, the rows, or null outside the preseason and regular season. */
type OddsState = ProgramOdds[] | null | undefined;
type OddsKey = "conf_title" | "field" | "cws";

const oddsKeys: readonly OddsKey[] = ["conf_title", "field", "cws"];

function columns(table: StandingsTable, odds: OddsState): Column<Row>[] {
  const leader = table.rows[0];
  const widest = widestDiff(table.rows);
  const oddsOf = new Map((odds ?? []).map((o) => [o.program_id, o.now]));
  const oddsCells: Column<Row>[] =
    odds === null
      ? []
      : oddsKeys.map((key) => ({
          key: `odds-${key}`,
          label: oddsLabels[key].head,
          title: oddsLabels[key].title,
          width: 92,
          render: (r: Row) => <OddsCell value={oddsOf.get(r.program_id)?.[key]} />,
        }));
  return [
    { key: "place", label: "", width: 28, align: "right" },
    {
      key: "school",
      label: "Team",
      // One line, cut with "…": a school stacked down the row would push the numbers out of it.
      render: (r) => <SchoolLine id={r.program_id} school={r.school} after={clinchMark(r.berth)} />,
    },
    {
      key: "conf",
      label: "Conf",
      title: "Conference record",
      align: "right",
      render: (r) => `${r.conf_w}-${r.conf_l}`,
    },
    {
      key: "gb",
      label: "GB",
      title: "Games behind",
      align: "right",
      render: (r) => gamesBehind(leader, r),
    },
    {
      key: "rem",
      label: "Rem",
      title: "Conference games left",
      align: "right",
      hide: 1,
      render: (r) => (r.conf_rem === 0 ? "—" : r.conf_rem),
    },
    { key: "overall", label: "Overall", align: "right", render: (r) => `${r.w}-${r.l}` },
    {
      key: "l10",
      label: "L10",
      title: "Last 10 games",
      align: "right",
      hide: 2,
      render: (r) => (r.last10[0] + r.last10[1] === 0 ? "—" : `${r.last10[0]}-${r.last10[1]}`),
    },
    {
      key: "strk",
      label: "Strk",
      title: "Streak",
      align: "right",
      hide: 1,
      render: (r) => {
        const s = streakCell(r.streak);
        return <span className={s.tone}>{s.text}</span>;
      },
    },
    {
      key: "diff",
      label: "Diff",
      title: "Run differential",
      width: 104,
      hide: 2,
      render: (r) => <DiffCell diff={runDiff(r)} widest={widest} />,
    },
    {
      key: "rpi",
      label: "RPI",
      title: placeRpiTitle(table.rows, "National RPI rank and this week's move"),
      width: 72,
      align: "right",
      render: (r) => {
        const rank = placeRpi(r);
        if (rank === null) return <span className="faint">—</span>;
        const move = rpiMove(r);
        return (
          <>
            {rank}
            {move && <span className={`rpi-move ${move.tone}`}>{move.text}</span>}
          </>
        );
      },
    },
    ...oddsCells,
  ];
}

function rowMarks(table: StandingsTable, programId: number) {
  const cut = cutPlace(table);
  const n = table.rows.length;
  return (r: Row) =>
    [
      r.program_id === programId && "mine",
      r.berth === "out" && "out",
      r.place === cut && "cut",
      r.place <= (table.up ?? 0) && "promote",
      r.place > n - (table.down ?? 0) && "relegate",
    ]
      .filter(Boolean)
      .join(" ") || undefined;
}

export function Standings({
  programId,
  conference,
  eyebrow,
  actions,
  version,
  year,
}: ScreenInputs & { conference: string; year: number }) {
  const [chosen, setChosen] = useState<string | null>(null);
  const [selected, setSelected] = useState<number | null>(null);
  const loaded = useLoad(() => standingsData.standings(), String(version));
  const tables = loaded.data;
  const [odds, setOdds] = useState<{ version: number; rows: OddsState }>({
    version: -1,
    rows: undefined,
  });
  const [oddsError, setOddsError] = useState<string | null>(null);
  const standingsArrived = loaded.current && tables !== null;
  useEffect(() => {
    if (!standingsArrived) return;
    let live = true;
    standingsData.standingsOdds().then(
      (rows) => live && (setOdds({ version, rows }), setOddsError(null)),
      (e: unknown) => live && setOddsError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [standingsArrived, version]);
  const shownOdds: OddsState = odds.version === version ? odds.rows : undefined;
  const own = tables ? programTable(tables, programId, conference) : undefined;
  const table = tables ? shownTable(tables, chosen ?? own?.abbrev ?? conference) : undefined;
  const rows: Row[] = table ? table.rows.map((r, i) => ({ ...r, place: i + 1 })) : [];
  const selectedRow =
    rows.find((r) => r.program_id === selected) ??
    rows.find((r) => r.program_id === programId) ??
    rows[0];
  const cut = table ? cutPlace(table) : null;
  const up = table?.up ?? 0;
  const down = table?.down ?? 0;

  return (
    <FrameBody
      detail={
        table && selectedRow ? (
          <StandingsDetail
            key={selectedRow.program_id}
            table={table}
            row={table.rows[selectedRow.place - 1]}
            odds={shownOdds?.find((o) => o.program_id === selectedRow.program_id)}
            version={version}
          />
        ) : undefined
      }
    >
      <Page className="view-standings">
        <PageHeader
          eyebrow={eyebrow}
          title="Standings"
          actions={
            <>
              {tables && table && (
                <Select
                  label="Conference"
                  width={260}
                  value={table.abbrev}
                  options={tables.map((t) => ({
                    value: t.abbrev,
                    label: t.name,
                    sub: t === own ? "Yours" : undefined,
                  }))}
                  onChange={(abbrev) => {
                    setChosen(abbrev);
                    setSelected(null);
                  }}
                />
              )}
              {actions}
            </>
          }
        />
        <ErrorText error={loaded.error ?? oddsError} />
        {table ? (
          <>
            <div className="toolbar standings-legend">
              <ConferenceLink abbrev={table.abbrev} id={table.conference_id}>
                {table.name}
              </ConferenceLink>
              <span className="muted">{year} season</span>
              {up > 0 && <span className="legend-up">Top {up} up</span>}
              {down > 0 && <span className="legend-down">Bottom {down} down</span>}
              {cut !== null && (
                <span className="legend-cut">
                  <span className="cut-marker" aria-hidden="true" />
                  Top {cut} to the tournament · <b>x</b> Clinched
                </span>
              )}
            </div>
            <DataTable
              compact
              className="standings-table"
              columns={columns(table, shownOdds)}
              rows={rows}
              rowKey={(r) => r.program_id}
              selectedKey={selectedRow?.program_id}
              onSelect={(r) => setSelected(r.program_id)}
              rowClass={rowMarks(table, programId)}
            />
          </>
        ) : (
          !loaded.error && <Skeleton />
        )}
      </Page>
    </FrameBody>
  );
}
