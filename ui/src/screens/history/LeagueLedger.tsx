// Every program's all-time record side by side.
import { useState } from "react";
import { ClampText } from "../../components/CutText";
import { Select } from "../../components/Select";
import { Signed } from "../../components/badges";
import { SearchInput } from "../../components/inputs";
import { EmptyState } from "../../components/states";
import { LoadRetry, useLoad } from "../../components/useLoad";
import { formatRate } from "../../format/numbers";
import { ConferenceLink } from "../../links/links";
import { SchoolLine } from "../../links/SchoolLine";
import { finishIndex, finishLabels } from "../../naming/labels";
import { relabel } from "../../naming/naming";
import { DataTable, type Column } from "../../tables/DataTable";
import type { RecordsMeta } from "../records/records.data";
import { historyApi, type LedgerRow } from "./history.data";
import { ledgerConferences, ledgerRows, ledgerStatus } from "./historyMath";

type CountKey = "titles" | "finals" | "omaha" | "tourneys" | "conf_titles" | "conf_tourneys";

function countColumn(
  key: CountKey,
  label: string,
  title: string,
  hide?: number,
): Column<LedgerRow> {
  return {
    key,
    label,
    title,
    hide,
    align: "right",
    sort: (r) => r[key],
    render: (r) => <span className={r[key] === 0 ? "faint num" : "num"}>{r[key]}</span>,
  };
}

function ledgerColumns(): Column<LedgerRow>[] {
  return [
    {
      key: "school",
      label: "School",
      sort: (r) => r.school,
      render: (r) => <SchoolLine id={r.program_id} school={r.school} />,
    },
    {
      key: "conf",
      label: "Conf",
      title: "Conference now",
      sort: (r) => r.conference,
      render: (r) => (
        <span className="muted">
          <ConferenceLink abbrev={r.conference} />
        </span>
      ),
    },
    { key: "rec", label: "W-L", align: "right", sort: (r) => r.w, render: (r) => `${r.w}-${r.l}` },
    {
      key: "pct",
      label: "Pct",
      align: "right",
      sort: (r) => r.w / Math.max(1, r.w + r.l),
      render: (r) => formatRate(r.w, Math.max(1, r.w + r.l)),
    },
    countColumn("titles", "Titles", "National titles"),
    countColumn("finals", "Finals", relabel("CWS Finals reached"), 2),
    countColumn("omaha", relabel("CWS"), relabel("College World Series trips")),
    countColumn("tourneys", relabel("NCAA"), relabel("National tournament appearances")),
    countColumn("conf_titles", "Conf", "Regular-season conference titles", 1),
    countColumn("conf_tourneys", "Tourn", "Conference tournament titles", 1),
    {
      key: "best",
      label: "Best finish",
      hide: 2,
      sort: (r) => finishIndex(r.best) * 10000 + r.best_year,
      render: (r) =>
        r.best === "none" ? (
          <span className="faint">—</span>
        ) : (
          <>
            <ClampText text={finishLabels[r.best]} most={24} />{" "}
            <span className="faint num">{r.best_year}</span>
          </>
        ),
    },
    {
      key: "prestige",
      label: "Prestige",
      title: "Now, and the change since the first season",
      align: "right",
      sort: (r) => r.prestige,
      render: (r) => (
        <span className="num">
          {r.prestige} <Signed value={r.prestige - r.prestige_start} afterValue />
        </span>
      ),
    },
  ];
}

export function LeagueLedger({
  meta,
  programId,
  version,
}: {
  meta: RecordsMeta;
  programId: number;
  version: number;
}) {
  const { data, error, retry } = useLoad(historyApi.ledger, version);
  const [search, setSearch] = useState("");
  const [conference, setConference] = useState<string | null>(null);
  if (!data) return <LoadRetry error={error} retry={retry} />;
  if (data.length === 0) return <EmptyState title="No completed seasons" />;
  const shown = ledgerRows(data, conference, search);
  return (
    <>
      <div className="toolbar">
        <SearchInput value={search} onChange={setSearch} placeholder="School" />
        <Select<string | null>
          label="Conference"
          width={200}
          value={conference}
          onChange={setConference}
          options={[
            { value: null, label: "All conferences" },
            ...ledgerConferences(data).map((abbrev) => ({
              value: abbrev as string | null,
              label: meta.conferences.find((c) => c.abbrev === abbrev)?.name ?? abbrev,
            })),
          ]}
        />
        <span className="muted">{ledgerStatus(shown.length, data)}</span>
      </div>
      {shown.length > 0 ? (
        <DataTable
          compact
          className="ledger-table drops-early"
          columns={ledgerColumns()}
          rows={shown}
          rowKey={(r) => r.program_id}
          selectedKey={programId}
        />
      ) : (
        <EmptyState title="No matching programs" />
      )}
    </>
  );
}
