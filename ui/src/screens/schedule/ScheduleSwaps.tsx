// The preseason schedule: the non-conference slate with a summary of its strength and, for
// the selected series, the opponents it can be traded for. A switch shows the Games view.
import { useState, type ReactNode } from "react";
import type { SlateSeries } from "../../api/replies/results";
import { EmptyPane, FrameBody, Page, PageHeader } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { ErrorText, Skeleton } from "../../components/states";
import { DataTable, type Column } from "../../tables/DataTable";
import type { ScreenInputs } from "../screenInputs";
import { useLoad } from "../useLoad";
import { ScheduleGames } from "./ScheduleGames";
import { scheduleData } from "./Schedule.data";
import { selectedSeries, slateSummary } from "./scheduleMath";
import { PollBadge, PowerBadge } from "./slateBadges";
import { SwapPane } from "./SwapPane";
import { Versus } from "../../links/SchoolLine";

const columns: Column<SlateSeries>[] = [
  { key: "week", label: "Wk", title: "Week", align: "right", width: 40 },
  {
    key: "days",
    label: "Days",
    width: 72,
    render: (s) => (s.midweek ? "Tue" : "Fri–Sun"),
  },
  {
    key: "opponent",
    label: "Opponent",
    render: (s) => (
      <Versus
        home={s.home}
        id={s.opponent.program_id}
        school={s.opponent.school}
        rank={<PollBadge rank={s.opponent.rank} />}
        after={s.conference && <span className="mark">Conf</span>}
      />
    ),
  },
  {
    key: "conf",
    label: "Conf",
    title: "Opponent's conference",
    hide: 1,
    render: (s) => (
      <span className="muted">
        <bdi>{s.opponent.conference}</bdi>
      </span>
    ),
  },
  {
    key: "power",
    label: "Pwr",
    title: "Opponent's power",
    align: "center",
    render: (s) => <PowerBadge power={s.opponent.power} />,
  },
  {
    key: "miles",
    label: "Mi",
    title: "Miles away",
    align: "right",
    render: (s) => <span className="muted num">{Math.round(s.opponent.miles)}</span>,
  },
];

function Summary({ slate }: { slate: readonly SlateSeries[] }) {
  const s = slateSummary(slate);
  const items: [string, ReactNode][] = [
    ["Non-conf", `${s.games} games`],
    ["Opp Pwr", s.power],
    ["vs Top 25", s.top25],
    ["Home", s.home],
  ];
  return (
    <dl className="slate-summary" aria-label="Non-conference schedule">
      {items.map(([k, v]) => (
        <div key={k}>
          <dt className="eyebrow">{k}</dt>
          <dd className="num">{v}</dd>
        </div>
      ))}
    </dl>
  );
}

type ScheduleView = "series" | "games";

export function ScheduleSwaps({ programId, eyebrow, actions, version, onGame }: ScreenInputs) {
  const [view, setView] = useState<ScheduleView>("series");
  const [chosen, setChosen] = useState<number | null>(null);
  const [swapped, setSwapped] = useState<{ version: number; slate: SlateSeries[] } | null>(null);
  const loaded = useLoad(() => scheduleData.swapSlate(), String(version));
  const slate = swapped?.version === version ? swapped.slate : loaded.data;
  const viewSwitch = (
    <Segmented
      label="Schedule view"
      size="sm"
      value={view}
      onChange={setView}
      options={[
        { value: "series" as const, label: "Series" },
        { value: "games" as const, label: "Games" },
      ]}
    />
  );
  const headerActions = (
    <>
      {viewSwitch}
      {actions}
    </>
  );
  if (view === "games")
    return (
      <ScheduleGames
        programId={programId}
        eyebrow={eyebrow}
        actions={headerActions}
        version={version}
        onGame={onGame}
      />
    );
  const series = slate ? selectedSeries(slate, chosen) : null;
  return (
    <FrameBody
      detail={
        !slate ? undefined : series ? (
          <SwapPane
            key={`${series.game_id}-${series.opponent.program_id}`}
            series={series}
            onSlate={(next) => setSwapped({ version, slate: next })}
          />
        ) : (
          <EmptyPane title="No non-conference games" />
        )
      }
    >
      <Page className="view-schedule">
        <PageHeader eyebrow={eyebrow} title="Schedule" actions={headerActions} />
        {slate && <Summary slate={slate} />}
        <ErrorText error={loaded.error} />
        {slate ? (
          <DataTable
            compact
            columns={columns}
            rows={slate}
            rowKey={(s) => s.game_id}
            selectedKey={series?.game_id}
            onSelect={(s) => !s.conference && setChosen(s.game_id)}
            arrowSkip={(s) => s.conference}
            rowClass={(s) => (s.conference ? "locked" : undefined)}
          />
        ) : (
          !loaded.error && <Skeleton />
        )}
      </Page>
    </FrameBody>
  );
}
