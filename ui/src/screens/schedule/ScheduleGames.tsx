// The player's games of the season with results and the running record; a played game's box
// score beside it, a coming game's preview on a click.
import { useState } from "react";
import { EmptyPane, FrameBody, Page, PageHeader } from "../../components/frame";
import { ErrorText, Skeleton } from "../../components/states";
import { ProgramLink } from "../../links/links";
import { DataTable, type Column } from "../../tables/DataTable";
import { BoxScorePane } from "../games/BoxScorePane";
import { weekOrStage } from "../games/gamesMath";
import { useOpenGamePreview } from "../games/previewContext";
import type { ScreenInputs } from "../screenInputs";
import { useLoad } from "../useLoad";
import { scheduleData } from "./Schedule.data";
import { scheduleRows, shownGame, type ScheduleRow } from "./scheduleMath";

const columns: Column<ScheduleRow>[] = [
  {
    key: "week",
    label: "Wk",
    title: "Week",
    width: 120,
    render: (g) => weekOrStage(g.stage, g.week, ""),
  },
  { key: "weekday", label: "Day", width: 56 },
  {
    key: "opponent",
    label: "Opponent",
    render: (g) => (
      <>
        <span className="muted">{g.home ? "vs" : "at"}</span>{" "}
        <ProgramLink id={g.opponent_id}>{g.opponent}</ProgramLink>
        {g.conference && <span className="mark">Conf</span>}
        {g.rival && <span className="mark">Rival</span>}
      </>
    ),
  },
  {
    key: "result",
    label: "Result",
    width: 110,
    render: (g) =>
      g.won === null ? (
        ""
      ) : (
        <span className="num">
          <span className={g.won ? "good" : "bad"}>{g.won ? "W" : "L"}</span> {g.runs_for}-
          {g.runs_against}
        </span>
      ),
  },
  { key: "record", label: "Record", width: 80, align: "right" },
];

export function ScheduleGames({ programId, eyebrow, actions, version }: ScreenInputs) {
  const openPreview = useOpenGamePreview();
  const [selected, setSelected] = useState<number | null>(null);
  const loaded = useLoad(() => scheduleData.schedule(programId), `${programId}|${version}`);
  const rows = loaded.data ? scheduleRows(loaded.data) : null;
  const shown = rows ? shownGame(rows, selected) : null;
  return (
    <FrameBody
      detail={
        shown !== null ? (
          <BoxScorePane key={shown} gameId={shown} programId={programId} />
        ) : (
          <EmptyPane title="No games played" />
        )
      }
    >
      <Page className="view-schedule">
        <PageHeader eyebrow={eyebrow} title="Schedule" actions={actions} />
        <ErrorText error={loaded.error} />
        {rows ? (
          <DataTable
            compact
            columns={columns}
            rows={rows}
            rowKey={(g) => g.id}
            selectedKey={shown}
            onSelect={(g) => (g.won === null ? openPreview(g.id) : setSelected(g.id))}
            arrowSkip={(g) => g.won === null}
            rowClass={(g) => (g.won === null ? "unplayed" : undefined)}
          />
        ) : (
          !loaded.error && <Skeleton />
        )}
      </Page>
    </FrameBody>
  );
}
