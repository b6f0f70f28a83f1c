// The conference's member programs, searchable, with their ratings and records.
import { CutText } from "../../components/CutText";
import { Place } from "../../components/NameParts";
import { SearchInput } from "../../components/inputs";
import { EmptyState } from "../../components/states";
import { ProgramLink } from "../../links/links";
import { DataTable, type Column } from "../../tables/DataTable";
import { matchPrograms, type Member } from "./conferenceMath";

// Unranked programs sort after every rank.
const unranked = 1e9;

const columns: Column<Member>[] = [
  {
    key: "program",
    label: "Program",
    sort: (m) => m.school,
    // The school and its nickname a line each, cut with "…" and whole on hover.
    render: (m) => (
      <span className="cell-name">
        <ProgramLink id={m.id} cut>
          {m.school}
        </ProgramLink>
        <CutText text={m.nickname} />
      </span>
    ),
  },
  {
    key: "location",
    label: "Location",
    hide: 1,
    sort: (m) => `${m.state}\u0000${m.city}`,
    render: (m) => <Place city={m.city} state={m.state} />,
  },
  {
    key: "ovr",
    label: "OVR",
    title: "Mean roster overall rating",
    align: "right",
    sort: (m) => m.team_ovr,
    render: (m) => m.team_ovr,
  },
  {
    key: "prestige",
    label: "Prestige",
    align: "right",
    sort: (m) => m.prestige,
    render: (m) => m.prestige,
  },
  {
    key: "overall",
    label: "Overall",
    align: "right",
    sort: (m) => m.record.w,
    render: (m) => `${m.record.w}-${m.record.l}`,
  },
  {
    key: "conf",
    label: "Conf",
    title: "Conference record",
    align: "right",
    sort: (m) => m.record.conf_w,
    render: (m) => `${m.record.conf_w}-${m.record.conf_l}`,
  },
  {
    key: "rpi",
    label: "RPI",
    align: "right",
    sort: (m) => m.record.rpi_rank ?? unranked,
    render: (m) => m.record.rpi_rank ?? "—",
  },
];

export function ConferencePrograms({
  list,
  programId,
  search,
  onSearch,
}: {
  list: readonly Member[];
  programId: number;
  search: string;
  onSearch: (text: string) => void;
}) {
  const shown = matchPrograms(list, search);
  return (
    <>
      <div className="toolbar">
        <SearchInput value={search} onChange={onSearch} placeholder="Find a program" width={240} />
        <span className="toolbar-end muted">{shown.length} programs</span>
      </div>
      {shown.length ? (
        <DataTable
          compact
          label="Member programs"
          columns={columns}
          rows={shown}
          rowKey={(m) => m.id}
          selectedKey={programId}
          defaultSort={{ key: "program", desc: false }}
        />
      ) : (
        <EmptyState title="No matching programs" />
      )}
    </>
  );
}
