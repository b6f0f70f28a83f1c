// A conference's seasons: regular-season and tournament champions, bids and the deepest run.
import { StatTile, Tiles } from "../../charts/tiles";
import { ClampText } from "../../components/CutText";
import { EmptyState } from "../../components/states";
import { LoadRetry, useLoad } from "../../components/useLoad";
import { finishIndex, finishLabels } from "../../naming/labels";
import { relabelApart } from "../../naming/naming";
import { DataTable, type Column } from "../../tables/DataTable";
import { historyApi, type ConferenceYear } from "./history.data";
import { HistorySchool } from "./HistorySchool";

function columns(programId: number): Column<ConferenceYear>[] {
  return [
    {
      key: "year",
      label: "Year",
      width: 60,
      sort: (y) => y.year,
      render: (y) => <strong className="num">{y.year}</strong>,
    },
    {
      key: "regular",
      label: "Regular season",
      render: (y) =>
        y.regular ? (
          <>
            <strong>
              <HistorySchool entry={y.regular} programId={programId} />
            </strong>{" "}
            <span className="faint num">
              {y.regular.conf_w}-{y.regular.conf_l} in conference
            </span>
          </>
        ) : (
          "—"
        ),
    },
    {
      key: "tournament",
      label: "Tournament",
      render: (y) =>
        y.tournament ? <HistorySchool entry={y.tournament} programId={programId} /> : "—",
    },
    {
      key: "bids",
      label: "Bids",
      title: "Teams in the national tournament",
      align: "right",
      width: 56,
      sort: (y) => y.bids,
      render: (y) => <span className="num">{y.bids}</span>,
    },
    {
      key: "deepest",
      label: "Deepest run",
      render: (y) =>
        y.deepest ? (
          <>
            <HistorySchool entry={y.deepest} programId={programId} />{" "}
            <span className="faint">
              <ClampText text={finishLabels[y.deepest.finish] ?? ""} most={24} />
            </span>
          </>
        ) : (
          <span className="faint">No bids</span>
        ),
    },
  ];
}

export function ConferenceHistory({
  conferenceId,
  programId,
  version,
  tiles,
}: {
  conferenceId: number;
  programId: number;
  version: number;
  tiles?: boolean;
}) {
  const { data, error, retry } = useLoad(
    () => historyApi.conferenceHistory(conferenceId),
    `${conferenceId}:${version}`,
  );
  if (!data) return <LoadRetry error={error} retry={retry} />;
  if (data.length === 0) return <EmptyState title="No completed seasons" />;
  const reached = (y: ConferenceYear, finish: string) =>
    y.deepest != null && finishIndex(y.deepest.finish) >= finishIndex(finish);
  return (
    <>
      {tiles && (
        <Tiles columns={4} dense>
          <StatTile label="Seasons" value={data.length} numeric />
          <StatTile label="National bids" value={data.reduce((s, y) => s + y.bids, 0)} numeric />
          <StatTile
            label="National titles"
            value={data.filter((y) => reached(y, "champion")).length}
            numeric
          />
          <StatTile
            label={relabelApart("CWS seasons")}
            value={data.filter((y) => reached(y, "cws")).length}
            numeric
          />
        </Tiles>
      )}
      <DataTable
        compact
        className="conference-history-table"
        columns={columns(programId)}
        rows={data}
        rowKey={(y) => y.year}
      />
    </>
  );
}
