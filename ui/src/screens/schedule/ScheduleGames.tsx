// The player's games of the season with results and the running record; a played game's box
// score beside it, a coming game's preview on a click.
import { useState } from "react";
import { CutText } from "../../components/CutText";
import { EmptyPane, FrameBody, Page, PageHeader } from "../../components/frame";
import { ErrorText, Skeleton } from "../../components/states";
import { DataTable, type Column } from "../../tables/DataTable";
import { BoxScorePane } from "../games/BoxScorePane";
import { weekOrStage } from "../games/gamesMath";
import { useOpenGamePreview } from "../games/previewContext";
import type { ScreenInputs } from "../screenInputs";
import { useLoad } from "../useLoad";
import { scheduleData } from "./Schedule.data";
import { scheduleRows, shownGame, type ScheduleRow } from "./scheduleMath";
import { Versus } from "../../links/SchoolLine";

/** The schedule table's columns, which the program page shows too. */
export const scheduleColumns: Column<ScheduleRow>[] = [
  {
    key: "week",
    label: "Wk",
    title: "Week",
    width: 120,
    // A stage's name is the universe's title, up to 100 characters: cut, whole on hover.
    render: (g) => <CutText text={weekOrStage(g.stage, g.week, "")} className="stage-name" />,
  },
  { key: "weekday", label: "Day", width: 56 },
  {
    key: "opponent",
    label: "Opponent",
    render: (g) => (
      <Versus
        home={g.home}
        id={g.opponent_id}
        school={g.opponent}
        after={
          <>
            {g.conference && <span className="mark">Conf</span>}
            {g.rival && <span className="mark">Rival</span>}
          </>
        }
      />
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

function playColumn(
  saving: ReadonlySet<number>,
  onPlay: (g: ScheduleRow, on: boolean) => void,
): Column<ScheduleRow> {
  return {
    key: "play",
    label: "Play",
    title: "Manage it yourself on Game Day. Sims stop at its day.",
    width: 64,
    align: "center",
    render: (g) =>
      g.won === null ? (
        <input
          type="checkbox"
          aria-label={`Play ${g.home ? "vs" : "at"} ${g.opponent}`}
          checked={g.managed}
          disabled={saving.has(g.id)}
          onClick={(e) => e.stopPropagation()}
          onChange={(e) => onPlay(g, e.target.checked)}
        />
      ) : g.managed ? (
        <span className="faint">Played</span>
      ) : null,
  };
}

export function ScheduleGames({ programId, eyebrow, actions, version, onGame }: ScreenInputs) {
  const openPreview = useOpenGamePreview();
  const [selected, setSelected] = useState<number | null>(null);
  const [saving, setSaving] = useState<ReadonlySet<number>>(new Set());
  const [managed, setManaged] = useState<ReadonlyMap<number, boolean>>(new Map());
  const [playError, setPlayError] = useState<string | null>(null);
  const loaded = useLoad(() => scheduleData.schedule(programId), `${programId}|${version}`);
  const games = loaded.data?.map((g) => ({ ...g, managed: managed.get(g.id) ?? g.managed }));
  const rows = games ? scheduleRows(games) : null;
  const onPlay = async (g: ScheduleRow, on: boolean) => {
    setPlayError(null);
    setSaving((s) => new Set(s).add(g.id));
    try {
      const state = await scheduleData.setManaged(g.id, on);
      setManaged((m) => new Map(m).set(g.id, on));
      onGame?.(state);
    } catch (e) {
      setPlayError(String(e));
    } finally {
      setSaving((s) => {
        const next = new Set(s);
        next.delete(g.id);
        return next;
      });
    }
  };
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
        <ErrorText error={loaded.error ?? playError} />
        {rows ? (
          <DataTable
            compact
            columns={[...scheduleColumns, playColumn(saving, (g, on) => void onPlay(g, on))]}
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
