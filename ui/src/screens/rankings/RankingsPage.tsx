// The national rankings in five lists: the RPI top 25 and all programs, the computer poll, and
// the preseason poll's top 25 and full list. The RPI lists show the selected team's conference
// standing beside them.
import { useState } from "react";
import { FrameBody, Page, PageHeader } from "../../components/frame";
import { Select } from "../../components/Select";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { useLoad } from "../../components/useLoad";
import { DataTable } from "../../tables/DataTable";
import type { ScreenInputs } from "../screenInputs";
import { StandingsDetail } from "../standings/StandingsDetail";
import { widestDiff } from "../standings/standingsMath";
import { rankingsData } from "./rankings.data";
import "./rankings.css";
import { pollColumns, powerColumns, rpiColumns } from "./rankingsColumns";
import {
  defaultList,
  detailRow,
  isPollList,
  listChoices,
  listedRows,
  rankedRows,
  type ListKey,
} from "./rankingsMath";

export function RankingsPage({ programId, eyebrow, actions, version }: ScreenInputs) {
  const [chosen, setChosen] = useState<ListKey | null>(null);
  const [selected, setSelected] = useState<number | null>(null);
  const standings = useLoad(() => rankingsData.standings(), version);
  const tables = standings.data;
  // The odds are asked once the standings have answered; their failure only hides their columns.
  const odds = useLoad(tables ? () => rankingsData.standingsOdds() : null, version);
  const poll = useLoad(() => rankingsData.preseasonPoll(), version);

  const all = tables ? rankedRows(tables, odds.data) : null;
  const pollEntries = poll.data?.length ?? 0;
  const choices = listChoices(pollEntries);
  const list =
    chosen && choices.some((c) => c.value === chosen) ? chosen : defaultList(all, pollEntries);
  const listed = all && !isPollList(list) ? listedRows(list, all) : [];
  const ranked = all?.some((r) => r.rpi_rank !== null) ?? false;
  const detail =
    all && ranked && !isPollList(list) ? detailRow(all, listed, selected, programId) : undefined;
  const detailTable = detail && tables?.find((t) => t.conference_id === detail.conferenceId);

  let body;
  if (isPollList(list)) {
    body = poll.data ? (
      <DataTable
        compact
        className="poll-table"
        label={list === "poll25" ? "Preseason Top 25" : "Preseason, all programs"}
        columns={pollColumns}
        rows={list === "poll25" ? poll.data.slice(0, 25) : poll.data}
        rowKey={(p) => p.program_id}
        selectedKey={programId}
        defaultSort={{ key: "rank", desc: false }}
      />
    ) : (
      !poll.error && <Skeleton />
    );
  } else if (!all) {
    body = !standings.error && <Skeleton />;
  } else if (!ranked) {
    body = <EmptyState title="Rankings available once games are played" />;
  } else {
    const widest = widestDiff(listed);
    const cp = list === "cp";
    body = (
      <DataTable
        key={cp ? "cp" : "rpi"}
        compact
        className="stand-table"
        label={choices.find((c) => c.value === list)?.label}
        columns={cp ? powerColumns(widest) : rpiColumns(widest, Boolean(odds.data))}
        rows={listed}
        rowKey={(r) => r.program_id}
        selectedKey={detail?.program_id}
        onSelect={(r) => setSelected(r.program_id)}
        rowClass={(r) => (r.program_id === programId ? "stand-mine" : undefined)}
        defaultSort={{ key: "rank", desc: false }}
      />
    );
  }

  return (
    <FrameBody
      detail={
        detail && detailTable ? (
          <StandingsDetail
            key={detail.program_id}
            table={detailTable}
            row={detailTable.rows[detail.place - 1]}
            odds={odds.data?.find((o) => o.program_id === detail.program_id)}
            version={version}
          />
        ) : undefined
      }
    >
      <Page className="view-rankings">
        <PageHeader
          eyebrow={eyebrow}
          title="Rankings"
          actions={
            <>
              <Select
                label="Rankings"
                width={220}
                value={list}
                options={choices}
                onChange={setChosen}
              />
              {actions}
            </>
          }
        />
        <ErrorText error={standings.error ?? poll.error} />
        {body}
      </Page>
    </FrameBody>
  );
}
