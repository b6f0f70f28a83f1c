// The in-game frame: navigation, phase strip, phase actions and the screen of the chosen view.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { Button } from "../../components/Button";
import { Icon } from "../../components/Icon";
import { ScaleControl } from "../../components/ScaleControl";
import { useToast, type ToastInput } from "../../components/Toasts";
import {
  Frame,
  FrameBody,
  Page,
  PageHeader,
  Sidebar,
  SidebarFoot,
  TeamBlock,
} from "../../components/frame";
import { takeHint } from "../../prefs/hints";
import { useNavigationPosition } from "../../prefs/navigationPosition";
import { readStored, writeStored } from "../../prefs/storage";
import { SchoolRegistry } from "../../schools/schools";
import { applyPalette } from "../../theme/teamPalette";
import { GamePreviewProvider } from "../games/GamePreviewProvider";
import { GameDayScreen } from "../gameday/GameDayScreen";
import { logUnhandled } from "../crash/crash.data";
import { Finances } from "../budget/Finances";
import { SettingsDialog } from "../menu/SettingsDialog";
import { Career } from "../career/Career";
import { CoachHistoryProvider } from "../career/CoachHistory";
import { Evaluation } from "../career/Evaluation";
import { careerData } from "../career/career.data";
import {
  shellData,
  type ProgramCard,
  type RosterReply,
  type SaveState,
  type ScheduleGame,
} from "./GameShell.data";
import { SeasonPreview } from "../preview/SeasonPreview";
import { ClassRankings } from "../recruiting/ClassRankings";
import { Recruiting } from "../recruiting/Recruiting";
import { noneUnused, type Unused } from "../recruiting/recruitingMath";
import { PhaseBar } from "./PhaseBar";
import { useGameAhead } from "./useGameAhead";
import { useReviewProgram } from "./useReviewProgram";
import { phaseActions, resultsToast, type PhaseAction, type Run } from "./phaseActions";
import { RecordView, recordViews } from "../records/RecordViews";
import { LinkContext } from "../../links/linkContext";
import type { StandingsTable } from "../../api/replies/results";
import { SidebarConference } from "./SidebarConference";
import { Skeleton } from "../../components/states";
import { ProfileProvider } from "../../players/ProfileProvider";
import { DevelopmentPage } from "../development/DevelopmentPage";
import { ProgramPage } from "../program/ProgramPage";
import { ConferencePage } from "../conference/ConferencePage";
import { recordsApi } from "../records/records.data";
import { RosterPage } from "../roster/RosterPage";
import { isSeasonEndView, SeasonEndView, seasonEndViews } from "./SeasonEndViews";
import { SeasonView, seasonViews } from "./SeasonViews";
import { TeamView, teamScreen } from "./TeamViews";
import { PhaseStrip, ShellNav } from "./ShellNav";
import { WeekReportDialog } from "../weekreport/WeekReportDialog";
import {
  reportActionWeek,
  reportMemory,
  reportToOpen,
  reportWillOpen,
  type ReportRange,
} from "./weekReportTrigger";
import {
  backPlace,
  conferenceAbbrev,
  eyebrow,
  firstView,
  homeWeek,
  navItems,
  openConferencePlace,
  openProgramPlace,
  parseSeenTasks,
  prestigeRank,
  phaseTasks,
  preseasonTasks,
  programRow,
  seenTasksKey,
  shownView,
  startView,
  type ConferenceTab,
  type NavItem,
  type Place,
  type PreseasonTask,
  type ViewKey,
} from "./shellMath";

// Only the season's screens, the season's end, the record book's, Career, Evaluation, the
// conference review, Finances, the recruiting screens, the roster and program pages, Development
// and the preseason's own pages are built so far; the navigation offers nothing else yet.
const inNavigation = (item: NavItem, phase: SaveState["phase"]) =>
  item.key === "home" ||
  item.key === "roster" ||
  item.key === "my-program" ||
  (phase === "development" && item.key === "phase") ||
  item.key === "game" ||
  item.key === "career" ||
  item.key === "evaluation" ||
  seasonViews.includes(item.key) ||
  seasonEndViews.includes(item.key) ||
  item.key === "finances" ||
  (phase === "program_investment" && item.key === "phase") ||
  ((phase === "recruiting" || phase === "class_rankings") && item.key === "phase") ||
  item.key === "class-rankings" ||
  (phase === "postseason_wrap" && item.key === "phase") ||
  item.key === "cuts" ||
  item.key === "lineup" ||
  (phase === "roster_attrition" && item.key === "phase") ||
  recordViews.includes(item.key) ||
  (phase === "preseason" &&
    item.task &&
    (item.key === "phase" || preseasonTasks.some((t) => t.key === item.key)));

function viewTitle(view: ViewKey, state: SaveState): string {
  if (view === "phase")
    return state.phase === "preseason" ? "Season Preview" : (phaseTasks[state.phase]?.label ?? "");
  const task = preseasonTasks.find((t) => t.key === view);
  if (task) return task.label;
  const titles: Partial<Record<ViewKey, string>> = {
    home: "Home",
    postseason: "Postseason",
    game: "Game Day",
    cuts: "Cut Players",
  };
  return titles[view] ?? "";
}

function runCommand(run: Run): Promise<SaveState> {
  switch (run.command) {
    case "advance":
      return shellData.advance();
    case "sim":
      return shellData.sim(run.scope);
    case "finish_signing":
      return shellData.finishSigning();
    case "end_recruiting_week":
      return shellData.endRecruitingWeek();
    case "play_next_game":
      return shellData.playNextGame();
  }
}

export function GameShell({ state, onExit }: { state: SaveState; onExit: () => void }) {
  const showToast = useToast();
  const position = useNavigationPosition();
  const [game, setGame] = useState(state);
  const [version, setVersion] = useState(0);
  const [view, setView] = useState<ViewKey>(() => firstView(state));
  const [programTarget, setProgramTarget] = useState<number | null>(null);
  const [conferenceTarget, setConferenceTarget] = useState<string | null>(null);
  const [conferenceTab, setConferenceTab] = useState<ConferenceTab>("overview");
  const [backStack, setBackStack] = useState<Place[]>([]);
  const [roster, setRoster] = useState<RosterReply | null>(null);
  const [programs, setPrograms] = useState<ProgramCard[]>([]);
  const [schedule, setSchedule] = useState<ScheduleGame[]>([]);
  const [tables, setTables] = useState<StandingsTable[]>([]);
  const [picksLeft, setPicksLeft] = useState(0);
  const [lineupSet, setLineupSet] = useState(false);
  const [childBusy, setChildBusy] = useState(false);
  const [seenTasks, setSeenTasks] = useState<PreseasonTask[]>([]);
  const [busyLabel, setBusyLabel] = useState<string | null>(null);
  const [actionError, setActionError] = useState<string | null>(null);
  const [settingsOpen, setSettingsOpen] = useState(false);
  const [budgetDirty, setBudgetDirty] = useState(false);
  const [coachPoints, setCoachPoints] = useState(0);
  const [recruitingUnused, setRecruitingUnused] = useState<Unused>(noneUnused);
  const [weekReport, setWeekReport] = useState<ReportRange | null>(null);

  const programId = game.user_program_id!;
  const phase = game.phase;
  const fail = useCallback((e: unknown) => setActionError(String(e)), []);
  const gameAhead = useGameAhead(game, version);

  useEffect(() => {
    shellData.roster(programId).then(setRoster, fail);
  }, [programId, version, fail]);
  useEffect(() => {
    shellData.listPrograms().then(setPrograms, fail);
  }, [fail]);
  useEffect(() => {
    // A failed standings load only loses the record in the heading line: it goes to the log
    // as an unhandled failure and is not shown.
    shellData.standings().then(setTables, logUnhandled);
  }, [programId, version]);
  useEffect(() => {
    if (phase !== "regular_season") {
      setSchedule([]);
      return;
    }
    shellData.schedule(programId).then(setSchedule, fail);
  }, [programId, phase, version, fail]);
  useEffect(() => {
    if (phase !== "preseason") {
      setPicksLeft(0);
      setLineupSet(false);
      return;
    }
    shellData.training().then((t) => setPicksLeft(Math.max(0, t.max - t.used)), fail);
    shellData.lineup().then((l) => setLineupSet(l.custom), fail);
  }, [phase, version, fail]);

  useEffect(() => {
    if (phase !== "postseason_wrap") {
      setCoachPoints(0);
      return;
    }
    careerData.coachingCareer().then((c) => setCoachPoints(c.coach.points), fail);
  }, [phase, version, fail]);

  const colors = roster?.program.colors;
  useEffect(() => {
    applyPalette(colors ?? null);
    return () => applyPalette(null);
  }, [colors]);

  useEffect(() => {
    setSeenTasks(parseSeenTasks(readStored(seenTasksKey(game.save_id, game.year))));
  }, [game.save_id, game.year]);

  // A phase's hint shows once, the first time the phase opens, and only while that phase lasts:
  // a new phase or leaving the save takes it down. The hint taken is kept so that an effect run
  // again for the same phase shows it again rather than losing it.
  const hintShown = useRef<{ phase: string; hint: ToastInput } | null>(null);
  useEffect(() => {
    const taken = takeHint(phase);
    const hint = taken ?? (hintShown.current?.phase === phase ? hintShown.current.hint : null);
    if (!hint) return;
    hintShown.current = { phase, hint };
    return showToast(hint);
  }, [phase, showToast]);

  const shown = shownView(view, game);

  // A new view or target closes the week report; a state past an unreported week opens it.
  useEffect(() => setWeekReport(null), [shown, programTarget, conferenceTarget]);
  useEffect(() => {
    const range = reportToOpen(reportMemory, game);
    if (range) setWeekReport(range);
  }, [game]);

  useEffect(() => {
    if (phase !== "preseason") return;
    const task = preseasonTasks.find((t) => t.key === shown);
    if (!task || seenTasks.includes(task.key)) return;
    const next = [...seenTasks, task.key];
    setSeenTasks(next);
    writeStored(seenTasksKey(game.save_id, game.year), JSON.stringify(next));
  }, [phase, shown, seenTasks, game.save_id, game.year]);

  const current = useRef(game);
  current.current = game;
  const applyState = (next: SaveState) => {
    const before = current.current;
    if (next.phase !== before.phase) setView(startView(next.phase));
    if (next.game_day && next.game_day.game_id !== before.game_day?.game_id) setView("game");
    current.current = next;
    setGame(next);
    setVersion((v) => v + 1);
    shellData.takeUnlocks().then(
      (list) =>
        list.forEach((a) =>
          showToast({ title: `Achievement · ${a.name}`, body: a.description, tone: "good" }),
        ),
      () => {},
    );
  };

  const raise = () => setVersion((v) => v + 1);
  const reloadRoster = async () => {
    try {
      setRoster(await shellData.roster(programId));
    } catch (e) {
      fail(e);
    }
    raise();
  };

  const place: Place = { view, programTarget, conferenceTarget, conferenceTab };
  const here = useRef(place);
  here.current = place;
  const stack = useRef(backStack);
  stack.current = backStack;
  const goTo = useCallback((next: { place: Place; stack: Place[] } | null) => {
    if (!next) return;
    setBackStack(next.stack);
    setView(next.place.view);
    setProgramTarget(next.place.programTarget);
    setConferenceTarget(next.place.conferenceTarget);
    setConferenceTab(next.place.conferenceTab);
  }, []);
  const openers = useMemo(
    () => ({
      openProgram: (id: number) =>
        goTo(openProgramPlace(here.current, stack.current, id, programId)),
      openConference: (target: number | string) => {
        const open = (abbrev: string | null) =>
          abbrev === null
            ? setActionError("Conference unavailable")
            : goTo(openConferencePlace(here.current, stack.current, abbrev));
        if (typeof target === "string") open(target);
        else
          recordsApi
            .recordsMeta()
            .then((meta) => open(conferenceAbbrev(target, meta.conferences)), fail);
      },
    }),
    [goTo, programId, fail],
  );
  const back = () => goTo(backPlace(backStack));
  const pick = (key: ViewKey) => {
    if (key === "my-program" && view !== "my-program") {
      setBackStack([place]);
      setProgramTarget(programId);
    }
    setView(key);
  };

  const run = async (action: PhaseAction, command: Run) => {
    setBusyLabel(action.label);
    setActionError(null);
    try {
      const before = action.sim ? await shellData.schedule(programId) : null;
      const was = current.current;
      const next = await runCommand(command);
      applyState(next);
      // The results toast stands in for a week report that does not open.
      if (before && !reportWillOpen(was, next)) {
        const after = await shellData.schedule(programId);
        setSchedule(after);
        const toast = resultsToast(before, after);
        if (toast) showToast(toast);
      }
    } catch (e) {
      setActionError(String(e));
    } finally {
      setBusyLabel(null);
    }
  };

  const actions = phaseActions(game, {
    view: shown,
    picksLeft,
    lineupSet,
    seenTasks,
    budgetDirty,
    coachPoints,
    schedule,
    recruitingUnused: phase === "recruiting" ? recruitingUnused : noneUnused,
    reportWeek: reportActionWeek(game, schedule),
    gameAhead,
  });
  const bar = (
    <PhaseBar
      actions={actions}
      busyLabel={busyLabel}
      error={actionError}
      blocked={childBusy}
      onRun={run}
      onGo={(a) => a.go && setView(a.go)}
      onOpen={(a) => a.open && setWeekReport(a.open)}
    />
  );

  const items = navItems(game, {
    view,
    seenTasks,
    picksLeft,
    lineupSet,
    coachPoints,
  }).filter((i) => inNavigation(i, phase));
  // Season Review tells the season of the program he led, after he takes a new job too, and
  // names that school where it would say "your"; every heading carries the program he holds.
  const review = useReviewProgram(
    game,
    { programId, conference: roster?.program.conference ?? "" },
    version,
  );
  const heading = eyebrow(game, programRow(tables, programId));
  const nav = <ShellNav items={items} current={shown} position={position} onPick={pick} />;
  const navigationKey = `${shown}-${shown === "program" ? (programTarget ?? "") : ""}-${
    shown === "conference" ? (conferenceTarget ?? "") : ""
  }`;
  const shownProgram = shown === "program" ? programTarget : programId;
  const program = roster?.program;
  const foot = (
    <SidebarFoot>
      <PhaseStrip year={game.year} phase={phase} />
      <Button size="sm" variant="quiet" onClick={onExit}>
        <Icon name="exit" /> Main Menu
      </Button>
      <Button size="sm" variant="quiet" onClick={() => setSettingsOpen(true)}>
        <Icon name="settings" /> Settings
      </Button>
      <ScaleControl compact />
    </SidebarFoot>
  );

  return (
    <SchoolRegistry programs={programs}>
      <LinkContext.Provider value={openers}>
        <Frame
          navigation={position}
          sidebar={
            <Sidebar>
              {program ? (
                <TeamBlock
                  conference={
                    <SidebarConference
                      tables={tables}
                      programId={programId}
                      conference={program.conference}
                      year={game.year}
                    />
                  }
                  school={program.school}
                  nickname={program.nickname}
                />
              ) : (
                <TeamBlock conference="" school={game.name} nickname="" />
              )}
              {nav}
              {foot}
            </Sidebar>
          }
        >
          <GamePreviewProvider version={version} navigationKey={navigationKey}>
            <CoachHistoryProvider navKey={navigationKey}>
              <ProfileProvider
                version={version}
                navigationKey={navigationKey}
                previews={!(shown === "phase" && phase === "recruiting")}
              >
                {teamScreen(shown, phase) ? (
                  <TeamView
                    screen={teamScreen(shown, phase)!}
                    inputs={{
                      roster,
                      eyebrow: heading,
                      actions: bar,
                      version,
                      onChange: reloadRoster,
                      onBusy: setChildBusy,
                      onLineupSaved: () => setLineupSet(phase === "preseason"),
                    }}
                  />
                ) : seasonViews.includes(shown) ? (
                  <SeasonView
                    view={shown}
                    inputs={{
                      state: game,
                      programId,
                      conference: program?.conference ?? "",
                      homeWeek: homeWeek(game),
                      eyebrow: heading,
                      actions: bar,
                      version,
                      onScoreboard: () => setView("scoreboard"),
                      onGame: applyState,
                    }}
                  />
                ) : isSeasonEndView(shown, game) ? (
                  review === null ? (
                    <FrameBody>
                      <Page className={`view-${shown}`}>
                        <Skeleton />
                      </Page>
                    </FrameBody>
                  ) : (
                    <SeasonEndView
                      view={shown}
                      inputs={{
                        state: game,
                        programId: review.programId,
                        conference: review.conference,
                        former: review.former,
                        eyebrow: heading,
                        plainEyebrow: eyebrow(game, null),
                        actions: bar,
                        version,
                      }}
                    />
                  )
                ) : shown === "roster" ? (
                  <RosterPage
                    roster={roster}
                    eyebrow={heading}
                    actions={bar}
                    prestigeRank={program ? prestigeRank(program.prestige, programs) : null}
                    version={version}
                  />
                ) : shown === "conference" && conferenceTarget !== null ? (
                  <ConferencePage
                    key={conferenceTarget}
                    conference={conferenceTarget}
                    userProgramId={programId}
                    year={game.year}
                    week={homeWeek(game)}
                    actions={bar}
                    version={version}
                    tab={conferenceTab}
                    onTab={setConferenceTab}
                    onConference={openers.openConference}
                    onBack={back}
                  />
                ) : (shown === "program" || shown === "my-program") && shownProgram !== null ? (
                  <ProgramPage
                    key={shownProgram}
                    programId={shownProgram}
                    userProgramId={programId}
                    eyebrow={heading}
                    actions={bar}
                    version={version}
                    year={game.year}
                    onBack={back}
                  />
                ) : shown === "phase" && phase === "development" ? (
                  <DevelopmentPage
                    programId={programId}
                    eyebrow={heading}
                    actions={bar}
                    version={version}
                  />
                ) : shown === "game" ? (
                  <GameDayScreen
                    eyebrow={heading}
                    onGame={applyState}
                    onDone={() => {
                      setView("home");
                      raise();
                    }}
                  />
                ) : shown === "phase" && phase === "preseason" ? (
                  <SeasonPreview
                    programId={programId}
                    eyebrow={heading}
                    actions={bar}
                    version={version}
                    onLineup={() => setView("lineup")}
                  />
                ) : shown === "finances" ||
                  (shown === "phase" && phase === "program_investment") ? (
                  <Finances
                    eyebrow={heading}
                    actions={bar}
                    version={version}
                    editable={shown === "phase"}
                    onDirty={setBudgetDirty}
                  />
                ) : shown === "phase" && phase === "recruiting" ? (
                  <Recruiting
                    state={game}
                    school={program?.school ?? ""}
                    colors={program?.colors ?? null}
                    programId={programId}
                    eyebrow={heading}
                    actions={bar}
                    version={version}
                    applyState={applyState}
                    onUnused={setRecruitingUnused}
                  />
                ) : (shown === "phase" && phase === "class_rankings") ||
                  shown === "class-rankings" ? (
                  <ClassRankings
                    programId={programId}
                    eyebrow={heading}
                    actions={bar}
                    version={version}
                  />
                ) : recordViews.includes(shown) ? (
                  <RecordView
                    view={shown}
                    inputs={{
                      programId,
                      conference: program?.conference ?? "",
                      saveId: game.save_id,
                      year: game.year,
                      eyebrow: heading,
                      actions: bar,
                      version,
                    }}
                  />
                ) : (
                  <FrameBody>
                    {shown === "career" ? (
                      <Career eyebrow={heading} actions={bar} version={version} onSpent={raise} />
                    ) : shown === "evaluation" ? (
                      <Evaluation
                        eyebrow={heading}
                        actions={bar}
                        version={version}
                        onGame={applyState}
                        onSpent={raise}
                      />
                    ) : (
                      <Page className={`view-${shown}`}>
                        <PageHeader
                          eyebrow={heading}
                          title={viewTitle(shown, game)}
                          actions={bar}
                        />
                      </Page>
                    )}
                  </FrameBody>
                )}
                {/* Inside the providers so the report's links open pages and profiles. */}
                {weekReport && phase === "regular_season" && (
                  <WeekReportDialog
                    from={weekReport.from}
                    to={weekReport.to}
                    programId={programId}
                    roster={roster}
                    onClose={() => setWeekReport(null)}
                  />
                )}
              </ProfileProvider>
            </CoachHistoryProvider>
          </GamePreviewProvider>
        </Frame>
      </LinkContext.Provider>
      {settingsOpen && <SettingsDialog onClose={() => setSettingsOpen(false)} />}
    </SchoolRegistry>
  );
}
