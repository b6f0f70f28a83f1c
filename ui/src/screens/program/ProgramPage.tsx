// Any program's page in its own colours: overview, roster, statistics, schedule, rivalries and
// its history.
import { NameParts } from "../../components/NameParts";
import { useEffect, useState, type ReactNode } from "react";
import { Button } from "../../components/Button";
import { CutText } from "../../components/CutText";
import { EmptyPane, FrameBody, Page, PageHeader } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { ConferenceLink } from "../../links/links";
import { isPitcher } from "../../naming/labels";
import { SchoolScope } from "../../schools/schools";
import { DataTable } from "../../tables/DataTable";
import { BoxScorePane } from "../games/BoxScorePane";
import { useOpenGamePreview } from "../games/previewContext";
import { scheduleColumns } from "../schedule/ScheduleGames";
import { ProgramHistory } from "../history/ProgramHistory";
import { RivalrySeriesPane } from "../history/RivalrySeriesPane";
import { RivalsTable } from "../history/RivalsTable";
import { scheduleRows, shownGame } from "../schedule/scheduleMath";
import { programData, type ProgramLoads } from "./program.data";
import { programRosterColumns } from "./programColumns";
import { conferencePlace, rosterLines } from "./programMath";
import { ProgramOverview } from "./ProgramOverview";
import { ProgramStatsView } from "./ProgramStatsView";
import type { StatDetail, StatGroup } from "../../stats/StatTables";

type ProgramView = "overview" | "roster" | "stats" | "schedule" | "rivalries" | "history";

const views: { value: ProgramView; label: string }[] = [
  { value: "overview", label: "Overview" },
  { value: "roster", label: "Roster" },
  { value: "stats", label: "Stats" },
  { value: "schedule", label: "Schedule" },
  { value: "rivalries", label: "Rivalries" },
  { value: "history", label: "Program History" },
];

export function ProgramPage({
  programId,
  userProgramId,
  eyebrow,
  actions,
  version,
  year,
  onBack,
}: {
  programId: number;
  userProgramId: number;
  /** The season the standings show. */
  year: number;
  eyebrow: ReactNode;
  actions: ReactNode;
  version: number;
  onBack: () => void;
}) {
  const openPreview = useOpenGamePreview();
  const [loads, setLoads] = useState<ProgramLoads | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [view, setView] = useState<ProgramView>("overview");
  const [group, setGroup] = useState<"hitters" | "pitchers">("hitters");
  const [selectedGame, setSelectedGame] = useState<number | null>(null);
  const [rival, setRival] = useState<number | null>(null);
  const [statGroup, setStatGroup] = useState<StatGroup>("batting");
  const [statDetail, setStatDetail] = useState<StatDetail>("standard");

  useEffect(() => {
    let live = true;
    setLoads(null);
    setError(null);
    programData.all(programId).then(
      (l) => live && setLoads(l),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [programId, version]);

  const program = loads?.roster.program;
  const rows = loads ? scheduleRows(loads.schedule) : [];
  const shown = shownGame(rows, selectedGame);
  const standing =
    loads && program ? conferencePlace(loads.standings, program.conference, programId) : null;
  const place = program ? [program.city, program.state].filter(Boolean) : [];
  const header = (
    <PageHeader
      colors={program?.colors}
      eyebrow={
        program ? (
          <>
            <ConferenceLink abbrev={standing?.table?.abbrev ?? program.conference}>
              <bdi>{standing?.table?.name ?? program.conference}</bdi>
            </ConferenceLink>
            {place.length > 0 && " · "}
            <NameParts parts={place.map((name) => ({ name }))} separator=", " />
          </>
        ) : (
          eyebrow
        )
      }
      title={
        program ? (
          <>
            {/* A school of one word wider than the banner ends in "…", whole in its title. */}
            <CutText text={program.school} wrap />{" "}
            <span className="nick">
              <bdi>{program.nickname}</bdi>
            </span>
          </>
        ) : (
          "Program"
        )
      }
      actions={
        <>
          <Button onClick={onBack}>Back</Button>
          {actions}
        </>
      }
    />
  );

  let body: ReactNode;
  if (view === "rivalries")
    body = (
      <RivalsTable programId={programId} version={version} selected={rival} onSelect={setRival} />
    );
  else if (view === "history")
    body = program ? (
      <ProgramHistory programId={programId} school={program.school} version={version} />
    ) : (
      <Skeleton />
    );
  else if (!loads) body = !error && <Skeleton />;
  else if (view === "overview")
    body = (
      <ProgramOverview
        loads={loads}
        programId={programId}
        own={programId === userProgramId}
        year={year}
        onGame={setSelectedGame}
      />
    );
  else if (view === "roster") {
    const lines = rosterLines(loads.roster.players, loads.stats.batting, loads.stats.pitching);
    const hitters = lines.filter((p) => !isPitcher(p.position));
    const pitchers = lines.filter((p) => isPitcher(p.position));
    body = (
      <>
        <Segmented
          label="Roster group"
          value={group}
          onChange={setGroup}
          options={[
            { value: "hitters", label: "Hitters", count: hitters.length },
            { value: "pitchers", label: "Pitchers", count: pitchers.length },
          ]}
        />
        <DataTable
          key={group}
          columns={programRosterColumns(group === "pitchers")}
          rows={group === "hitters" ? hitters : pitchers}
          rowKey={(p) => p.id}
          defaultSort={{ key: "ovr", desc: true }}
          className="all-required"
        />
      </>
    );
  } else if (view === "stats")
    body = (
      <ProgramStatsView
        stats={loads.stats}
        group={statGroup}
        detail={statDetail}
        onGroup={setStatGroup}
        onDetail={setStatDetail}
      />
    );
  else
    body = rows.length ? (
      <DataTable
        compact
        columns={scheduleColumns}
        rows={rows}
        rowKey={(g) => g.id}
        selectedKey={shown}
        onSelect={(g) => (g.won === null ? openPreview(g.id) : setSelectedGame(g.id))}
        arrowSkip={(g) => g.won === null}
        rowClass={(g) => (g.won === null ? "unplayed" : undefined)}
      />
    ) : (
      <EmptyState title="No schedule" />
    );

  const detail =
    view === "rivalries" ? (
      <RivalrySeriesPane programId={programId} rivalId={rival} version={version} />
    ) : view === "overview" || view === "schedule" ? (
      shown !== null ? (
        <BoxScorePane key={shown} gameId={shown} programId={programId} />
      ) : (
        <EmptyPane title="No games played" />
      )
    ) : undefined;

  return (
    <FrameBody colors={program?.colors} detail={detail}>
      <Page className="view-program">
        {header}
        <Segmented label="Program view" value={view} onChange={setView} options={views} />
        {view !== "history" && <ErrorText error={error} />}
        {program ? <SchoolScope colors={program.colors}>{body}</SchoolScope> : body}
      </Page>
    </FrameBody>
  );
}
