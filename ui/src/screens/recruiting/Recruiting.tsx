// The recruiting phase's screen: four pitching weeks, Signing Day in waves and the closed board.
import { useCallback, useEffect, useMemo, useState, type ReactNode } from "react";
import type { RosterPlayer } from "../../api/replies/programs";
import type {
  AutoWeek,
  Pitch,
  RecruitDetail as Detail,
  RecruitingState,
  RecruitRow,
  SigningReport,
  StaffCoach,
  WeekReport,
} from "../../api/replies/recruiting";
import { Meter } from "../../charts/tiles";
import { Button } from "../../components/Button";
import { DetailPane, FrameBody, Page, PageHeader } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { readStored, writeStored } from "../../prefs/storage";
import type { SchoolColors } from "../../theme/teamPalette";
import { DataTable } from "../../tables/DataTable";
import type { SaveState } from "../shell/GameShell.data";
import { PitchDialog } from "./PitchDialog";
import { Primer } from "./Primers";
import { RecruitBoard } from "./RecruitBoard";
import { RecruitDetail, type Receipt } from "./RecruitDetail";
import { RosterBoard } from "./RosterBoard";
import { LeadsTable, SigningWaveHeader, WaitingTable } from "./SigningDay";
import { SigningShow } from "./SigningShow";
import { WeekReportShow, WeekResults } from "./WeekReports";
import { pitchOver, type PitchSnapshot } from "./pitchDialogMath";
import { primerDue, primerSchools, type PrimerKind, type PrimerSchool } from "./primerMath";
import { targetColumns } from "./recruitColumns";
import { recruitingData } from "./recruiting.data";
import {
  boardRows,
  coachesByRecruiting,
  defaultFilters,
  leadingHeading,
  leadRows,
  nextUnpitched,
  passesFilters,
  pitchesLeft,
  rangeMiddle,
  revealTone,
  selectedRow,
  staffSpent,
  startTab,
  targetRows,
  targetsSummary,
  unusedActions,
  waitingRows,
  weekReportDue,
  type BoardFilters,
  type BoardTab,
  type Unused,
} from "./recruitingMath";
import { withOlderBuildsFinish } from "./olderBuildsFinish";
import "./recruiting.css";

// Why "Add Suggested" added no one: the staff plans only for open roster spots.
const noSpotsToSuggest = "No open spots: your staff has no one to add";
const nothingSuggested = "Your staff found no one new to add";

// Kept for as long as the page is loaded.
let lastFilters: BoardFilters = { ...defaultFilters, pos: [] };
let lastWeekSeen: { year: number; week: number } | null = null;

export interface RecruitingProps {
  state: SaveState;
  school: string;
  colors: SchoolColors | null;
  programId: number;
  eyebrow: ReactNode;
  actions: ReactNode;
  version: number;
  applyState: (state: SaveState) => void;
  onUnused: (unused: Unused) => void;
}

type PitchView = "targets" | "board" | "roster";
type SignView = "leads" | "waiting" | "board" | "roster";

interface HeldPitch {
  pitch: Pitch;
  name: string;
  coach: StaffCoach;
  snapshot: PitchSnapshot | null;
}

function BudgetItem({
  label,
  value,
  max,
  pips,
}: {
  label: string;
  value: number;
  max?: number;
  pips?: ReactNode;
}) {
  return (
    <div className={pips && value === 0 ? "budget-item spent" : "budget-item"}>
      <span className="budget-label">{label}</span>
      <span className="num">
        <b>{value}</b>
        {max !== undefined && <span className="faint"> / {max}</span>}
      </span>
      {pips}
    </div>
  );
}

function PipGroup({ left, max, title }: { left: number; max: number; title?: string }) {
  return (
    <span className="pip-group" title={title}>
      {Array.from({ length: max }, (_, i) => (
        <span key={i} className={i < left ? "pip on" : "pip"} />
      ))}
    </span>
  );
}

function BudgetStrip({ state }: { state: RecruitingState }) {
  if (state.week <= 4) {
    const coaches = coachesByRecruiting(state.coaches);
    const max = coaches.reduce((s, c) => s + c.max, 0);
    const scoutsLeft = state.scouts_max - state.scouts_used;
    return (
      <div className="budget-strip">
        <BudgetItem
          label="Pitches left"
          value={pitchesLeft(coaches)}
          max={max}
          pips={
            <span className="budget-pips">
              {coaches.map((c) => (
                <PipGroup
                  key={c.coach_id}
                  left={c.max - c.used}
                  max={c.max}
                  title={`${c.name}: ${c.max - c.used}/${c.max}`}
                />
              ))}
            </span>
          }
        />
        <BudgetItem
          label="Scouts left"
          value={scoutsLeft}
          max={state.scouts_max}
          pips={<PipGroup left={scoutsLeft} max={state.scouts_max} />}
        />
        <BudgetItem label="Open spots" value={state.open_slots} />
      </div>
    );
  }
  if (state.week === 6) {
    return (
      <div className="budget-strip">
        <BudgetItem label="Signed" value={state.signed} max={state.signed + state.open_slots} />
        <BudgetItem label="Spots left" value={state.open_slots} />
      </div>
    );
  }
  return null;
}

export function Recruiting(props: RecruitingProps) {
  const { state: game, school, programId, version, onUnused } = props;
  const w = game.recruiting_week;
  const signingDay = w === 5;
  const [rows, setRows] = useState<RecruitRow[] | null>(null);
  const [rec, setRec] = useState<RecruitingState | null>(null);
  const [roster, setRoster] = useState<RosterPlayer[]>([]);
  const [detail, setDetail] = useState<Detail | null>(null);
  const [chosen, setChosen] = useState<number | null>(null);
  const [held, setHeld] = useState<HeldPitch | null>(null);
  const [receipt, setReceipt] = useState<Receipt | null>(null);
  const [reveal, setReveal] = useState<{ id: number; before: number | null } | null>(null);
  const [results, setResults] = useState<AutoWeek | null>(null);
  const [signing, setSigning] = useState<SigningReport | null>(null);
  const [report, setReport] = useState<WeekReport | null>(null);
  const [primer, setPrimer] = useState<PrimerKind | null>(null);
  const [schools, setSchools] = useState<PrimerSchool[]>([]);
  const [picks, setPicks] = useState<number[]>([]);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [suggestNote, setSuggestNote] = useState<string | null>(null);
  const [refresh, setRefresh] = useState(0);
  const [autoPitch, setAutoPitch] = useState(() => readStored("autoPitch") === "1");
  const [view, setView] = useState<PitchView>("targets");
  const [signView, setSignView] = useState<SignView>("leads");
  const [tab, setTab] = useState<BoardTab>(() => startTab(w));
  const [filters, setFiltersState] = useState<BoardFilters>(lastFilters);
  const setFilters = (f: BoardFilters) => {
    lastFilters = f;
    setFiltersState(f);
  };
  const again = () => setRefresh((n) => n + 1);

  useEffect(() => {
    let live = true;
    recruitingData.recruits().then(
      (r) => live && setRows(r),
      (e: unknown) => live && setError(String(e)),
    );
    recruitingData.state().then(
      (s) => live && setRec(withOlderBuildsFinish(s, game.save_id, game.year)),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [version, refresh, game.save_id, game.year]);

  useEffect(() => {
    if (w > 5) return;
    let live = true;
    recruitingData.roster(programId).then(
      (r) => live && setRoster(r.players),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [programId, w, version, refresh]);

  useEffect(() => {
    let live = true;
    recruitingData.programs().then(
      (list) => live && setSchools(primerSchools(list, programId)),
      () => {},
    );
    return () => {
      live = false;
    };
  }, [programId]);

  useEffect(() => {
    setPrimer(primerDue(w));
  }, [w]);

  // A new week starts clean: a receipt speaks of the week it was made in.
  useEffect(() => {
    setTab(startTab(w));
    setSignView("leads");
    setPicks([]);
    setReceipt(null);
    setSuggestNote(null);
  }, [w, game.can_advance]);

  useEffect(() => {
    const due = weekReportDue(lastWeekSeen, game.year, w);
    lastWeekSeen = { year: game.year, week: w };
    if (!due) return;
    let live = true;
    recruitingData.weekReport().then(
      (r) => live && setReport(r),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [game.year, w]);

  const recommended = rec?.recommended_signings.join(",") ?? "";
  useEffect(() => {
    setPicks(recommended ? recommended.split(",").map(Number) : []);
  }, [rec?.wave, recommended]);

  const unused = unusedActions(rec, w);
  useEffect(() => {
    onUnused(unused);
  }, [unused.pitches, unused.scouts, onUnused]); // eslint-disable-line react-hooks/exhaustive-deps

  // Lists.
  const all = useMemo(() => rows ?? [], [rows]);
  const filtered = useMemo(
    () => all.filter((r) => passesFilters(r, filters, signingDay)),
    [all, filters, signingDay],
  );
  const board = useMemo(
    () => boardRows(filtered, tab, school, signingDay),
    [filtered, tab, school, signingDay],
  );
  const leads = useMemo(() => leadRows(all), [all]);
  const waiting = useMemo(() => waitingRows(all), [all]);
  const targets = useMemo(() => targetRows(all), [all]);
  const shown =
    w === 5
      ? signView === "leads"
        ? leads
        : signView === "waiting"
          ? waiting
          : board
      : w <= 4 && view === "targets"
        ? targets
        : board;
  const selected = selectedRow(chosen, shown, all, w, leads, waiting, board);
  const selectedId = selected?.id ?? null;

  useEffect(() => {
    if (selectedId === null) {
      setDetail(null);
      return;
    }
    let live = true;
    recruitingData.detail(selectedId).then(
      (d) => live && setDetail(d),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [selectedId, version, refresh]);

  const revealScouted = reveal !== null && all.some((r) => r.id === reveal.id && r.scouted);
  useEffect(() => {
    if (!revealScouted) return;
    const t = window.setTimeout(() => setReveal(null), 1400);
    return () => window.clearTimeout(t);
  }, [revealScouted]);

  const act = async (run: () => Promise<void>) => {
    setError(null);
    setSuggestNote(null);
    setBusy(true);
    try {
      await run();
    } catch (e) {
      setError(String(e));
    } finally {
      setBusy(false);
    }
  };

  const onTarget = (id: number, on: boolean) => {
    setSuggestNote(null);
    setRows((list) => list && list.map((r) => (r.id === id ? { ...r, target: on } : r)));
    setDetail((d) =>
      d && d.recruit.id === id ? { ...d, recruit: { ...d.recruit, target: on } } : d,
    );
    recruitingData.target(id, on).then(
      () => {},
      (e: unknown) => {
        setError(String(e));
        again();
      },
    );
  };

  const onScout = useCallback(
    (id: number) => {
      const row = all.find((r) => r.id === id);
      void act(async () => {
        await recruitingData.scout(id);
        if (rec) {
          setReceipt({
            kind: "scout",
            recruitId: id,
            left: Math.max(0, rec.scouts_max - rec.scouts_used - 1),
            max: rec.scouts_max,
          });
        }
        setReveal({ id, before: rangeMiddle(row?.ovr ?? null) });
        again();
      });
    },
    [all, rec],
  );

  const onPitch = useCallback(
    (id: number, coach: StaffCoach) => {
      const d = detail && detail.recruit.id === id ? detail : null;
      const snapshot: PitchSnapshot | null = d
        ? {
            interest: d.recruit.interest,
            rank: d.recruit.rank,
            rows: d.mine ? [...d.top, d.mine] : d.top,
          }
        : null;
      const name = d ? `${d.recruit.first_name} ${d.recruit.last_name}` : "";
      void act(async () => {
        const pitch = autoPitch
          ? await recruitingData.pitchAuto(id, coach.coach_id)
          : await recruitingData.pitchStart(id, coach.coach_id);
        setHeld({ pitch, name, coach, snapshot });
        if (pitchOver(pitch)) again();
      });
    },
    [detail, autoPitch],
  );

  const onPlay = (card: number | null) =>
    void act(async () => {
      const pitch = await recruitingData.pitchPlay(card);
      setHeld((h) => h && { ...h, pitch });
      if (pitchOver(pitch)) again();
    });

  const closePitch = () => {
    if (!held || !pitchOver(held.pitch)) return;
    const { pitch, coach, snapshot } = held;
    const now = rec?.coaches.find((c) => c.coach_id === coach.coach_id) ?? coach;
    setReceipt({
      kind: "pitch",
      recruitId: pitch.recruit_id,
      gain: pitch.status === "busted" ? pitch.gained : (pitch.result ?? pitch.gained),
      busted: pitch.status === "busted",
      spent: pitch.budget - Math.max(0, pitch.remaining),
      budget: pitch.budget,
      from: snapshot?.rank ?? 0,
      coach: coach.name,
      left: Math.max(0, now.max - now.used),
    });
    if (w <= 4 && view === "targets") {
      const next = nextUnpitched(
        targets.map((t) => (t.id === pitch.recruit_id ? { ...t, pitched_this_week: true } : t)),
        pitch.recruit_id,
      );
      if (next !== null) setChosen(next);
    }
    setHeld(null);
  };

  const onSuggest = () =>
    void act(async () => {
      const added = await recruitingData.suggest();
      setView("targets");
      if (added.length === 0) setSuggestNote(nothingSuggested);
      again();
    });
  const suggestBlocked = rec !== null && rec.open_slots === 0 ? noSpotsToSuggest : null;

  const onSign = () =>
    void act(async () => {
      const reply = await recruitingData.sign(picks);
      setPicks([]);
      setSignView("leads");
      setChosen(null);
      setSigning(reply.report);
      props.applyState(reply.game);
    });

  const keysOn = !held && !report && !signing && !primer && !results;
  const primerOpen = primer !== null;

  const headerActions = (
    <>
      {rec && w !== 5 && <BudgetStrip state={rec} />}
      <span className="recruiting-buttons">
        {w <= 5 && (
          <Button
            size="sm"
            aria-label={signingDay ? "How Signing Day works" : "How recruiting works"}
            title={signingDay ? "How Signing Day works" : "How recruiting works"}
            onClick={() => setPrimer(signingDay ? "signing" : "recruiting")}
          >
            ?
          </Button>
        )}
        {w <= 4 && rec && (
          <Button
            busy={busy}
            disabled={staffSpent(rec) || rec.staff_finished}
            onClick={() =>
              void act(async () => {
                setResults(await recruitingData.autoWeek());
                again();
              })
            }
          >
            CPU Finish Week
          </Button>
        )}
        {props.actions}
      </span>
    </>
  );

  const select = (r: RecruitRow) => setChosen(r.id);
  const boardView = (
    <RecruitBoard
      week={w}
      school={school}
      filtered={filtered}
      board={board}
      tab={tab}
      onTab={setTab}
      filters={filters}
      onFilters={setFilters}
      error={error}
      selectedId={selectedId}
      onSelect={select}
      onTarget={(r) => onTarget(r.id, !r.target)}
      reveal={
        reveal && {
          ...reveal,
          tone: revealTone(
            reveal.before,
            rangeMiddle(all.find((r) => r.id === reveal.id)?.ovr ?? null) ?? 0,
          ),
        }
      }
    />
  );

  let body: ReactNode = null;
  if (signingDay && rec) {
    const pickSet = new Set(picks);
    body = (
      <>
        <SigningWaveHeader
          leads={leads.length}
          open={rec.open_slots}
          signed={rec.signed}
          onBoard={rec.on_board}
          classRank={rec.class && rec.class.points > 0 ? rec.class.rank : null}
          picks={picks}
          suggestions={rec.recommended_signings}
          busy={busy}
          onPicks={setPicks}
          onConfirm={onSign}
        />
        <div className="view-bar">
          <Segmented
            label="Signing Day view"
            value={signView}
            onChange={setSignView}
            options={[
              { value: "leads" as const, label: "Your Leads", count: leads.length },
              { value: "waiting" as const, label: "Waiting On", count: waiting.length },
              { value: "board" as const, label: "Board" },
              { value: "roster" as const, label: "Roster" },
            ]}
          />
          {signView !== "board" && <ErrorText error={error} />}
        </div>
        {signView === "leads" && (
          <LeadsTable
            leads={leads}
            picks={pickSet}
            open={rec.open_slots}
            selectedId={selectedId}
            onSelect={select}
            onPick={(r) =>
              setPicks((p) => (p.includes(r.id) ? p.filter((x) => x !== r.id) : [...p, r.id]))
            }
          />
        )}
        {signView === "waiting" && (
          <WaitingTable rows={waiting} selectedId={selectedId} onSelect={select} />
        )}
        {signView === "board" && boardView}
        {signView === "roster" && (
          <RosterBoard
            players={roster}
            picks={leads.filter((l) => pickSet.has(l.id))}
            selected={selectedId}
            onSelect={setChosen}
          />
        )}
      </>
    );
  } else if (w <= 4 && rec && rows) {
    const sum = targetsSummary(targets, rec.open_slots);
    body = (
      <>
        <div className="targets-header">
          <div>
            <span className="eyebrow">
              Week {w} of 4
              {sum.targets > 0 && ` · Pitched ${sum.pitched} of ${sum.targets} this week`}
            </span>
            <h2 className="title">{leadingHeading(sum.leading, sum.targets)}</h2>
          </div>
          <div className="targets-meter">
            <Meter label="Leads / spots" value={sum.meterValue} max={sum.meterMax} ticks />
            {sum.past && <span className="faint">{sum.past}</span>}
          </div>
          <div className="targets-buttons">
            {w > 1 && (
              <Button
                size="sm"
                onClick={() =>
                  void act(async () => {
                    setReport(await recruitingData.weekReport());
                  })
                }
              >
                Week {w - 1} Report
              </Button>
            )}
            <Button
              size="sm"
              busy={busy}
              disabled={suggestBlocked !== null}
              title={suggestBlocked ?? "Add the recruits a staff in your place would chase"}
              onClick={onSuggest}
            >
              Add Suggested
            </Button>
          </div>
        </div>
        <div className="view-bar">
          <Segmented
            label="Recruiting view"
            value={view}
            onChange={setView}
            options={[
              { value: "targets" as const, label: "Targets", count: targets.length },
              { value: "board" as const, label: "Board" },
              { value: "roster" as const, label: "Roster" },
            ]}
          />
          {view !== "board" && <ErrorText error={error} />}
          {view === "targets" && (suggestNote ?? suggestBlocked) && (
            <span className="faint" role="status">
              {suggestNote ?? suggestBlocked}
            </span>
          )}
        </div>
        {view === "targets" &&
          (targets.length > 0 ? (
            <DataTable
              label="Targets"
              columns={targetColumns(w, (r) => onTarget(r.id, false))}
              rows={targets}
              rowKey={(r) => r.id}
              selectedKey={selectedId}
              onSelect={select}
              compact
              focusOnSelect
              rowClass={(r) => (r.pitched_this_week ? "recruit-pitched" : undefined)}
            />
          ) : (
            <EmptyState title="No targets">
              <div className="empty-buttons">
                <Button
                  busy={busy}
                  disabled={suggestBlocked !== null}
                  title={suggestBlocked ?? undefined}
                  onClick={onSuggest}
                >
                  Add Suggested
                </Button>
                <Button onClick={() => setView("board")}>Open Board</Button>
              </div>
            </EmptyState>
          ))}
        {view === "board" && boardView}
        {view === "roster" && (
          <RosterBoard
            players={roster}
            picks={targets.filter((t) => t.rank === 1)}
            label="leading"
            selected={selectedId}
            onSelect={setChosen}
          />
        )}
      </>
    );
  } else if (w === 6 && rows) {
    body = boardView;
  } else if (!rows) {
    body = error ? <ErrorText error={error} /> : <Skeleton />;
  }

  const pane =
    rec && detail && selected && detail.recruit.id === selected.id ? (
      <RecruitDetail
        detail={detail}
        state={rec}
        school={school}
        colors={props.colors}
        programId={programId}
        busy={busy}
        pitchOpen={held !== null}
        receipt={receipt}
        keysOn={keysOn}
        autoPitch={autoPitch}
        onAutoPitch={(on) => {
          setAutoPitch(on);
          writeStored("autoPitch", on ? "1" : "0");
        }}
        onTarget={onTarget}
        onScout={onScout}
        onPitch={onPitch}
      />
    ) : rows && board.length === 0 && shown.length === 0 ? (
      <DetailPane>
        <EmptyState title="No recruits" />
      </DetailPane>
    ) : (
      <DetailPane>
        <Skeleton rows={6} />
      </DetailPane>
    );

  return (
    <FrameBody detail={pane}>
      <Page className="view-recruiting">
        <PageHeader
          eyebrow={props.eyebrow}
          title={signingDay ? "Signing Day" : "Recruiting"}
          actions={headerActions}
        />
        {body}
      </Page>
      {held && (
        <PitchDialog
          pitch={held.pitch}
          name={held.name}
          coach={held.coach.name}
          snapshot={held.snapshot}
          programId={programId}
          busy={busy}
          onPlay={onPlay}
          onClose={closePitch}
        />
      )}
      {results && <WeekResults week={results} onClose={() => setResults(null)} />}
      {signing && (
        <SigningShow report={signing} rows={all} school={school} onClose={() => setSigning(null)} />
      )}
      {report && !primerOpen && <WeekReportShow report={report} onClose={() => setReport(null)} />}
      {primer && (
        <Primer
          kind={primer}
          schools={schools}
          doneLabel={primer === "recruiting" && w === 1 ? "Start Recruiting" : "Done"}
          onClose={() => setPrimer(null)}
        />
      )}
    </FrameBody>
  );
}
