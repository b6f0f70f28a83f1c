// Game Day: the player manages one of his program's games. Every command replays the stored game
// and returns a fresh view; this screen shows the newest one, sends decisions and animates the
// plays a reply adds.
import { useCallback, useEffect, useRef, useState } from "react";
import type { CallKind, GameAction, GameView, Pregame } from "../../api/replies/gameday";
import { Button, ConfirmButton } from "../../components/Button";
import { CutText } from "../../components/CutText";
import { FrameBody, Page, PageHeader } from "../../components/frame";
import { Icon } from "../../components/Icon";
import { Segmented } from "../../components/inputs";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { useToast } from "../../components/Toasts";
import { prefersReducedMotion } from "../../prefs/motion";
import { readStored, writeStored } from "../../prefs/storage";
import { weekOrStage } from "../games/gamesMath";
import type { SaveState } from "../shell/GameShell.data";
import { DugoutPanel } from "./DugoutPanel";
import { GameField, type Focus } from "./GameField";
import { buildPlayFrames, stillFrame, type PlayFrame } from "./frameMath";
import {
  adviceSnapshot,
  adviceText,
  callLabel,
  resultToast,
  speedFactor,
  speeds,
  stopReason,
  stopsList,
  storedChoice,
  userBats,
  type Speed,
  type Stops,
} from "./gameDayMath";
import { gamedayData } from "./gameday.data";
import { MatchupPanel } from "./MatchupPanel";
import { PregamePanel } from "./PregamePanel";
import { emptyPick } from "./pregameMath";
import { LastPlay, PlayByPlay } from "./PlayLog";
import { FinalScore, LiveLineScore } from "./ScoreBoard";

const speedKey = "gameday.speed";
const stopsKey = "gameday.stops";
// Replies that add more plays than this jump straight to the new view.
const maxAnimatedPlays = 3;

export interface GameDayProps {
  eyebrow: string;
  onGame: (state: SaveState) => void;
  onDone: () => void;
}

// Keys typed into controls and dialogs belong to them.
function ownsKeys(target: EventTarget | null): boolean {
  const el = target as HTMLElement | null;
  return !!el?.closest?.(
    'button, input, select, textarea, [role="listbox"], [role="dialog"], dialog',
  );
}

export function GameDayScreen({ eyebrow, onGame, onDone }: GameDayProps) {
  const showToast = useToast();
  const [view, setView] = useState<GameView | null>(null);
  const viewRef = useRef<GameView | null>(null);
  const [frame, setFrame] = useState<PlayFrame | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [noGame, setNoGame] = useState(false);
  const [busy, setBusy] = useState<string | null>(null);
  const [pick, setPick] = useState<Pregame>(emptyPick);
  const [call, setCall] = useState<CallKind>("normal");
  const [autoRun, setAutoRun] = useState<"play" | "half" | null>(null);
  const [pauseReason, setPauseReason] = useState<string | null>(null);
  const [speed, setSpeed] = useState<Speed>(() =>
    storedChoice(readStored(speedKey), speeds, "normal"),
  );
  const [stops, setStops] = useState<Stops>(() =>
    storedChoice(readStored(stopsKey), stopsList, "chances"),
  );
  const [focus, setFocus] = useState<Focus | null>(null);
  const token = useRef(0);
  const skip = useRef(false);
  const wake = useRef<(() => void) | null>(null);
  const snapshot = useRef("null");
  const factor = speedFactor(speed, prefersReducedMotion());
  const factorRef = useRef(factor);
  factorRef.current = factor;
  const stopsRef = useRef(stops);
  stopsRef.current = stops;

  const store = (v: GameView) => {
    viewRef.current = v;
    setView(v);
  };

  useEffect(() => {
    let live = true;
    gamedayData.gameDay(pick).then(
      (v) => {
        if (!live) return;
        store(v);
        setNoGame(false);
      },
      (e) => {
        if (!live) return;
        if (viewRef.current) setError(String(e));
        else setNoGame(true);
      },
    );
    return () => {
      live = false;
    };
  }, [pick]);

  const skipAnimation = useCallback(() => {
    skip.current = true;
    wake.current?.();
  }, []);

  // Leaving the screen ends any run and any wait, so nothing continues after it is gone.
  useEffect(
    () => () => {
      token.current += 1;
      skipAnimation();
    },
    [skipAnimation],
  );

  const wait = (ms: number) =>
    new Promise<void>((resolve) => {
      const done = () => {
        window.clearTimeout(timer);
        if (wake.current === done) wake.current = null;
        resolve();
      };
      const timer = window.setTimeout(done, ms);
      wake.current = done;
    });

  const animate = async (p: GameView, v: GameView) => {
    const f = factorRef.current;
    if (f <= 0) return;
    skip.current = false;
    for (const step of buildPlayFrames(p, v)) {
      if (skip.current) break;
      setFrame(step.frame);
      await wait(step.ms * f);
    }
  };

  const refreshState = () => gamedayData.gameState().then(onGame, (e) => setError(String(e)));

  const apply = async (command: () => Promise<GameView>) => {
    const p = viewRef.current;
    const v = await command();
    store(v);
    if (p && v.state.plays.length - p.state.plays.length <= maxAnimatedPlays) await animate(p, v);
    setFrame(null);
    setFocus(null);
    if ((!p || !p.started) && v.started) void refreshState();
    if (!p || p.state.plays.length !== v.state.plays.length || p.state.top !== v.state.top)
      setCall("normal");
    if (v.state.over && !p?.state.over) {
      showToast(resultToast(v, [v.state.teams[0].runs, v.state.teams[1].runs]));
      void refreshState();
    }
  };

  const run = async (key: string, command: () => Promise<GameView>) => {
    setBusy(key);
    setError(null);
    setPauseReason(null);
    try {
      await apply(command);
    } catch (e) {
      setError(String(e));
      setFrame(null);
    } finally {
      setBusy(null);
    }
  };

  const act = (action: GameAction) => run(action.kind, () => gamedayData.gameAction(action));

  const nextBatter = () => {
    snapshot.current = adviceSnapshot(viewRef.current);
    void run("call", () => gamedayData.gameAction({ kind: "call", call }));
  };

  const autoPlay = async (mode: "play" | "half") => {
    const mine = ++token.current;
    setAutoRun(mode);
    setPauseReason(null);
    setError(null);
    snapshot.current = adviceSnapshot(viewRef.current);
    const start = viewRef.current;
    let first = true;
    try {
      while (token.current === mine && viewRef.current && !viewRef.current.state.over) {
        const v = viewRef.current;
        if (
          mode === "half" &&
          (v.state.inning !== start?.state.inning || v.state.top !== start.state.top)
        )
          break;
        if (mode === "play" && !first) {
          const reason = stopReason(v, stopsRef.current, snapshot.current);
          if (reason) {
            setPauseReason(reason);
            break;
          }
        }
        first = false;
        await apply(() =>
          gamedayData.gameAction(
            mode === "play" ? { kind: "call", call: "normal" } : { kind: "staff" },
          ),
        );
      }
    } catch (e) {
      setError(String(e));
      setFrame(null);
    }
    if (token.current === mine) setAutoRun(null);
  };

  const pause = () => {
    token.current += 1;
    setAutoRun(null);
    skipAnimation();
  };

  const takeAdvice = () => {
    const advice = viewRef.current?.state.advice;
    if (!advice) return;
    if (advice.kind === "call") setCall(advice.call);
    else void act(advice);
  };

  // Handing the game to the staff: the game is unmanaged first, so the day's sim plays it.
  const simGame = async () => {
    const v = viewRef.current;
    if (!v) return;
    setBusy("sim");
    setError(null);
    try {
      await gamedayData.setManaged(v.game_id, false);
    } catch (e) {
      setError(String(e));
      setBusy(null);
      return;
    }
    try {
      const state = await gamedayData.simDay();
      const box = await gamedayData.boxScore(v.game_id);
      showToast(resultToast(v, [box.teams[0].runs, box.teams[1].runs]));
      onGame(state);
      onDone();
    } catch (e) {
      // The game is no longer managed: without a fresh state the shell would keep offering it.
      setError(String(e));
      setBusy(null);
      gamedayData.gameState().then(onGame, () => {});
    }
  };

  const animating = frame !== null;
  const blocked = busy !== null || animating || autoRun !== null;

  const keys = useRef<(e: KeyboardEvent) => void>(() => {});
  keys.current = (e: KeyboardEvent) => {
    const v = viewRef.current;
    if (!v?.started || e.ctrlKey || e.metaKey || e.altKey || ownsKeys(e.target)) return;
    if (v.state.over) {
      if (e.key === "Enter") onDone();
      return;
    }
    if (e.key === "p" || e.key === "P") {
      e.preventDefault();
      if (autoRun) pause();
      else if (!busy && !animating) void autoPlay("play");
    } else if (e.key === "d" || e.key === "D") {
      if (v.state.advice && !blocked) {
        e.preventDefault();
        takeAdvice();
      }
    } else if (e.key === "Enter" || e.key === " ") {
      e.preventDefault();
      if (autoRun) pause();
      else if (animating) skipAnimation();
      else if (!busy) nextBatter();
    }
  };
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => keys.current(e);
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);

  const chooseSpeed = (s: Speed) => {
    setSpeed(s);
    writeStored(speedKey, s);
  };
  const chooseStops = (s: Stops) => {
    setStops(s);
    writeStored(stopsKey, s);
  };

  if (!view) {
    return (
      <FrameBody>
        <Page className="view-game">
          <PageHeader eyebrow={eyebrow} title="Game Day" />
          <ErrorText error={error} />
          {noGame ? <EmptyState title="No game today" /> : <Skeleton />}
        </Page>
      </FrameBody>
    );
  }

  const s = view.state;
  const [away, home] = view.teams;
  const heading = [eyebrow, weekOrStage(view.stage, view.week), view.weekday].join(" · ");
  // The last plays still on show keep the game live until they have been drawn.
  const overShown = s.over && !frame;
  // Two schools at their longest fill several lines: each is cut to a line of its own at most.
  const title = overShown ? (
    "Final"
  ) : (
    <span className="gd-title">
      <CutText text={away.school} />{" "}
      <span className="gd-title-home">
        at <CutText text={home.school} />
      </span>
    </span>
  );

  if (!view.started) {
    return (
      <FrameBody>
        <Page className="view-game">
          <PageHeader
            eyebrow={heading}
            title={title}
            actions={
              <>
                <ConfirmButton
                  confirm="Staff Plays It"
                  onConfirm={() => void simGame()}
                  disabled={busy !== null}
                  busy={busy === "sim"}
                >
                  <Icon name="forward" /> Sim Game
                </ConfirmButton>
                <Button
                  variant="primary"
                  size="lg"
                  disabled={busy !== null}
                  busy={busy === "start"}
                  onClick={() => void run("start", () => gamedayData.startGame(pick))}
                >
                  <Icon name="play" /> Play Ball
                </Button>
              </>
            }
          />
          <ErrorText error={error} />
          <PregamePanel view={view} pick={pick} onPick={setPick} />
        </Page>
      </FrameBody>
    );
  }

  const shown = frame ?? stillFrame(view);
  const batsNow = userBats(view, shown.field.state.top);
  const calls = s.calls;
  const callValue = calls.includes(call) ? call : "normal";
  const status = autoRun ? "Playing" : pauseReason ? `Paused · ${pauseReason}` : null;
  const actions = overShown ? (
    <Button variant="primary" size="lg" onClick={onDone}>
      <Icon name="next" /> Done
    </Button>
  ) : (
    <>
      <Button
        disabled={blocked}
        title="The staff manages through the half-inning"
        onClick={() => void autoPlay("half")}
      >
        <Icon name="forward" /> Sim Inning
      </Button>
      <ConfirmButton
        confirm="Staff Finishes It"
        disabled={blocked}
        busy={busy === "end"}
        onConfirm={() => void run("end", () => gamedayData.simToEnd())}
      >
        <Icon name="forward" /> Sim to End
      </ConfirmButton>
      {autoRun ? (
        <Button onClick={pause}>
          <Icon name="pause" /> Pause
        </Button>
      ) : (
        <Button
          disabled={blocked}
          title="Plays on until a decision comes up (P)"
          onClick={() => void autoPlay("play")}
        >
          <Icon name="play" /> Play
        </Button>
      )}
      <Button
        variant="primary"
        size="lg"
        disabled={blocked}
        busy={busy === "call"}
        onClick={nextBatter}
      >
        <Icon name="next" /> Next Batter
      </Button>
    </>
  );

  return (
    <FrameBody
      detail={
        <DugoutPanel view={shown.view} busy={blocked} focus={focus} onAct={(a) => void act(a)} />
      }
    >
      <Page className="view-game">
        <PageHeader eyebrow={heading} title={title} actions={actions} />
        <ErrorText error={error} />
        <LiveLineScore view={shown.view} tally={shown.tally} />
        {overShown ? (
          <FinalScore view={view} />
        ) : (
          <div className="gd-stage">
            <div className="gd-stage-main">
              <GameField
                frame={shown}
                speed={factor}
                animating={animating}
                userFields={!batsNow}
                userCanBat={batsNow && busy === null}
                focus={focus}
                advice={animating ? null : s.advice}
                onFocus={setFocus}
                onSkip={skipAnimation}
              />
              <LastPlay view={view} count={shown.plays} status={status} />
              <div className="gd-call-row">
                <Segmented
                  label="Call"
                  value={callValue}
                  onChange={setCall}
                  options={calls.map((c) => ({ value: c, label: callLabel(c, batsNow) }))}
                />
                {s.advice && !animating && (
                  <span className="gd-advice">
                    <span className="eyebrow">Staff</span>
                    <span>{adviceText(view, s.advice)}</span>
                    <Button
                      size="sm"
                      variant="quiet"
                      title="Take the staff's suggestion (D)"
                      disabled={blocked}
                      onClick={takeAdvice}
                    >
                      Do It
                    </Button>
                  </span>
                )}
              </div>
              <div className="gd-pace-row">
                <span className="gd-pace">
                  <span className="eyebrow">Stops</span>
                  <Segmented
                    label="Auto-play stops for"
                    size="sm"
                    value={stops}
                    onChange={chooseStops}
                    options={[
                      { value: "advice", label: "Advice", title: "Only the staff's suggestions" },
                      {
                        value: "chances",
                        label: "RISP",
                        title: "The staff's suggestions and any runner in scoring position",
                      },
                      {
                        value: "late",
                        label: "Late",
                        title:
                          "Also every plate appearance from the 7th inning on with the game within two runs",
                      },
                    ]}
                  />
                </span>
                <span className="gd-pace">
                  <span className="eyebrow">Speed</span>
                  <Segmented
                    label="Speed"
                    size="sm"
                    value={speed}
                    onChange={chooseSpeed}
                    options={[
                      { value: "normal", label: "Normal" },
                      { value: "fast", label: "Fast" },
                      { value: "instant", label: "Instant" },
                    ]}
                  />
                </span>
              </div>
            </div>
            <MatchupPanel view={shown.field} />
          </div>
        )}
        <PlayByPlay view={view} count={shown.plays} />
      </Page>
    </FrameBody>
  );
}
