// A program's rivals with the head-to-head summary of each; the page holds the selection.
import { useEffect, useRef } from "react";
import { MiniBar } from "../../charts/tiles";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { useLoad } from "../../components/useLoad";
import { ProgramLink } from "../../links/links";
import { DataTable, type Column } from "../../tables/DataTable";
import { streakCell } from "../standings/standingsMath";
import { historyApi, type Rival } from "./history.data";
import { meetingResult, pairText, selectedRival, seriesText } from "./rivalsMath";

const columns: Column<Rival>[] = [
  {
    key: "rival",
    label: "Rival",
    // The school gives way, cut with "…", so the meetings' columns keep in the page.
    render: (r) => (
      <span className="name-line">
        <ProgramLink id={r.program_id} cut>
          {r.school}
        </ProgramLink>
        <span className="faint">
          · <bdi>{r.conference}</bdi>
        </span>
      </span>
    ),
  },
  {
    key: "since",
    label: "Since",
    align: "right",
    width: 60,
    render: (r) => <span className="num">{r.since}</span>,
  },
  {
    key: "heat",
    label: "Heat",
    title: "Against the hottest rivalry in the league",
    width: 64,
    render: (r) => <MiniBar value={r.heat_share * 100} width={48} />,
  },
  {
    key: "series",
    label: "Series",
    align: "right",
    width: 104,
    render: (r) => seriesText(r.w, r.l),
  },
  {
    key: "l10",
    label: "L10",
    title: "Last 10 meetings",
    align: "right",
    hide: 1,
    render: (r) => pairText(r.last10_w, r.last10_l),
  },
  {
    key: "strk",
    label: "Strk",
    title: "Streak",
    hide: 1,
    render: (r) => {
      const s = streakCell(r.streak);
      return <span className={s.tone}>{s.text}</span>;
    },
  },
  {
    key: "post",
    label: "Post",
    title: "Postseason meetings",
    hide: 2,
    render: (r) => pairText(r.post_w, r.post_l),
  },
  {
    key: "close",
    label: "1-Run",
    title: "One-run games",
    hide: 2,
    render: (r) => pairText(r.close_w, r.close_l),
  },
  {
    key: "last",
    label: "Last",
    title: "Last meeting",
    align: "right",
    width: 96,
    render: (r) => {
      if (!r.last) return null;
      const m = meetingResult(r.last);
      return (
        <>
          <span className="faint num">{r.last.year}</span>{" "}
          <span className={`num rival-result ${m.tone}`}>{m.text}</span>
        </>
      );
    },
  },
];

export function RivalsTable({
  programId,
  version,
  selected,
  onSelect,
}: {
  programId: number;
  version: number;
  selected: number | null;
  onSelect: (rivalId: number) => void;
}) {
  const { data, error } = useLoad(() => historyApi.rivals(programId), `${programId}:${version}`);
  const want = selectedRival(data, selected);
  const select = useRef(onSelect);
  select.current = onSelect;
  useEffect(() => {
    if (want !== selected && want !== null) select.current(want);
  }, [want, selected]);

  if (error) return <ErrorText error={error} />;
  if (!data) return <Skeleton />;
  if (data.length === 0) return <EmptyState title="No rivals yet" />;
  return (
    <DataTable
      compact
      className="rivals-table"
      label="Rivals"
      columns={columns}
      rows={data}
      rowKey={(r) => r.program_id}
      selectedKey={want}
      onSelect={(r) => onSelect(r.program_id)}
    />
  );
}
