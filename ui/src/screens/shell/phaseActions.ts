// The phase action bar: the actions a state offers, the sim-to menu and the results toast.
import type { SimScope } from "../../api";
import type { IconName } from "../../components/Icon";
import type { ToastInput } from "../../components/Toasts";
import type { SaveState, ScheduleGame } from "./GameShell.data";
import { preseasonTasks, type PreseasonTask, type ViewKey } from "./shellMath";
import type { ReportRange } from "./weekReportTrigger";

export type Run =
  | { command: "advance" }
  | { command: "sim"; scope: SimScope }
  | { command: "play_next_game" }
  | { command: "finish_signing" }
  | { command: "end_recruiting_week" };

export interface MenuOption {
  value: string;
  label: string;
  sub?: string;
  run: Run;
}

export interface PhaseAction {
  label: string;
  run?: Run;
  go?: ViewKey;
  /** Opens the season week report for these weeks. */
  open?: ReportRange;
  primary?: boolean;
  icon?: IconName;
  title?: string;
  sim?: boolean;
  confirm?: string;
  menu?: MenuOption[];
  disabled?: boolean;
}

export interface ActionInputs {
  view: ViewKey;
  picksLeft: number;
  lineupSet: boolean;
  seenTasks: readonly PreseasonTask[];
  budgetDirty: boolean;
  coachPoints: number;
  schedule: readonly ScheduleGame[];
  recruitingUnused: { pitches: number; scouts: number };
  /** The week of the week report action, or none (built by the shell). */
  reportWeek?: number | null;
  /** Whether the program has a postseason game ahead; unknown follows the standing alone. */
  gameAhead?: boolean;
}

const advance = (label: string): PhaseAction => ({
  label,
  run: { command: "advance" },
  primary: true,
  icon: "next",
});
const go = (label: string, view: ViewKey): PhaseAction => ({
  label,
  go: view,
  primary: true,
  icon: "next",
});
const sim = (scope: SimScope): Run => ({ command: "sim", scope });
const playNextGame = (primary = false): PhaseAction => ({
  label: "Play Next Game",
  run: { command: "play_next_game" },
  icon: "lineup",
  sim: true,
  title: "Sim to your next game and manage it",
  ...(primary ? { primary } : {}),
});
const counted = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

const fridayToSunday = new Set(["Fri", "Sat", "Sun"]);

/** The regular season's sim-to menu from week w. */
export function simToMenu(w: number, schedule: readonly ScheduleGame[]): MenuOption[] {
  const regular = schedule.filter((g) => g.stage === "regular");
  const last = Math.max(w, ...regular.map((g) => g.week));
  const conferenceWeeks = regular.filter((g) => g.conference).map((g) => g.week);
  const c = conferenceWeeks.length ? Math.min(...conferenceWeeks) : null;
  const menu: MenuOption[] = [];
  if (c !== null && c > w + 1) {
    menu.push({
      value: "conference",
      label: "Sim to Conference Play",
      sub: `Week ${c}`,
      run: sim({ to_week: c }),
    });
  }
  for (let v = w + 1; v <= last; v++) {
    const weekend = regular.find((g) => g.week === v && fridayToSunday.has(g.weekday));
    menu.push({
      value: `week-${v}`,
      label: `Sim to Week ${v}`,
      sub: weekend ? `${weekend.home ? "vs" : "at"} ${weekend.opponent}` : "Bye",
      run: sim({ to_week: v }),
    });
  }
  menu.push({ value: "phase", label: "Sim to End of Season", run: sim("phase") });
  return menu;
}

function preseasonActions(inputs: ActionInputs): PhaseAction[] {
  const blockers: string[] = [];
  if (inputs.picksLeft > 0) blockers.push(`${counted(inputs.picksLeft, "Pick", "Picks")} Unused`);
  if (!inputs.lineupSet && !inputs.seenTasks.includes("lineup")) blockers.push("Staff Lineup");
  const start: PhaseAction = {
    label: "Start Season",
    run: { command: "advance" },
    icon: "next",
    confirm: blockers.length ? `Start With ${blockers.join(", ")}` : undefined,
  };
  if (inputs.view === "schedule") return [{ ...start, primary: true }];
  const keys = preseasonTasks.map((t) => t.key as ViewKey);
  const at = keys.indexOf(inputs.view);
  let next: PreseasonTask;
  if (inputs.view === "phase") next = "positions";
  else if (at >= 0) next = preseasonTasks[Math.min(at + 1, keys.length - 1)].key;
  else {
    const done = (t: PreseasonTask) =>
      t === "training"
        ? inputs.picksLeft === 0
        : t === "lineup"
          ? inputs.lineupSet || inputs.seenTasks.includes("lineup")
          : inputs.seenTasks.includes(t);
    next = preseasonTasks.find((t) => !done(t.key))?.key ?? "schedule";
  }
  const task = preseasonTasks.find((t) => t.key === next)!;
  return [start, go(task.label, task.key)];
}

function reviewActions(state: SaveState, inputs: ActionInputs): PhaseAction[] {
  const v = inputs.view;
  if (v === "phase") return [go("National Review", "national")];
  if (v === "national") return [go("Conference Summary", "conference-summary")];
  if (v === "conference-summary" && state.promotion > 0)
    return [go("Promotion & Relegation", "promotion")];
  if (v === "conference-summary" || v === "promotion") return [go("Awards", "awards")];
  if (v === "awards") return [go("Evaluation", "evaluation")];
  if (state.can_advance) {
    const a = advance("Continue to Budget");
    if (inputs.coachPoints > 0) {
      a.confirm = `Continue With ${counted(inputs.coachPoints, "Point", "Points")} Unplaced`;
      a.title = "Your coach has rating points to place";
    }
    return [a];
  }
  if (v === "evaluation")
    return [{ ...go("Take a Job to Continue", "evaluation"), disabled: true }];
  return [go("Choose Your Next Job", "evaluation")];
}

/** The actions of the bar for a state, in order. */
export function phaseActions(state: SaveState, inputs: ActionInputs): PhaseAction[] {
  if (state.game_day) {
    return [
      {
        label: state.game_day.started ? "Resume Game" : "Game Day",
        go: "game",
        primary: true,
        icon: "play",
      },
    ];
  }
  switch (state.phase) {
    case "preseason":
      return preseasonActions(inputs);
    case "regular_season": {
      const r = inputs.reportWeek ?? null;
      const report: PhaseAction[] =
        r === null ? [] : [{ label: `Week ${r} Report`, open: { from: r, to: r }, icon: "news" }];
      if (state.can_advance) return [...report, advance("Start Postseason")];
      return [
        ...report,
        playNextGame(),
        {
          label: `Sim Week ${state.week ?? ""}`,
          run: sim("week"),
          primary: true,
          icon: "play",
          sim: true,
          menu: simToMenu(state.week ?? 1, inputs.schedule),
        },
      ];
    }
    case "postseason": {
      if (state.can_advance) return [advance("Season Review")];
      const day = { value: "day", label: "Sim Day", run: sim("day") };
      const round = { value: "round", label: "Sim this Round", run: sim("round") };
      const rest = { value: "phase", label: "Sim to End of Postseason", run: sim("phase") };
      // Play Next Game could only fail for a program with no game ahead.
      if (state.standing === "alive" && inputs.gameAhead !== false) {
        return [
          {
            label: "Sim Day",
            run: sim("day"),
            icon: "play",
            sim: true,
            menu: [round, rest],
          },
          playNextGame(true),
        ];
      }
      return [
        {
          label: "Sim this Round",
          run: sim("round"),
          primary: true,
          icon: "forward",
          sim: true,
          title: "Finish the current round across all brackets",
          menu: [day, rest],
        },
      ];
    }
    case "postseason_wrap":
      return reviewActions(state, inputs);
    case "program_investment": {
      const a = advance("Continue to Roster Turnover");
      if (!inputs.budgetDirty) return [a];
      return [
        {
          ...a,
          confirm: "Drop Unset Budget and Continue",
          title: "The sliders hold an amount you haven't set",
        },
      ];
    }
    case "roster_attrition":
      return inputs.view === "cuts"
        ? [advance("Start Recruiting")]
        : [go("Continue to Cut Players", "cuts")];
    case "recruiting": {
      if (state.can_advance) return [advance("Continue to Class Rankings")];
      if (state.recruiting_week === 5) {
        return [
          {
            label: "Auto-Sign Rest",
            run: { command: "finish_signing" },
            confirm: "Staff Signs the Rest",
            title: "Your staff makes every remaining signing",
          },
        ];
      }
      const { pitches, scouts } = inputs.recruitingUnused;
      const parts: string[] = [];
      if (pitches > 0) parts.push(counted(pitches, "Pitch", "Pitches"));
      if (scouts > 0) parts.push(counted(scouts, "Scout", "Scouts"));
      return [
        {
          label: `End Week ${state.recruiting_week}`,
          run: { command: "end_recruiting_week" },
          primary: true,
          icon: "next",
          ...(parts.length
            ? {
                confirm: `End With ${parts.join(" and ")} Unused`,
                title: "You haven't used every action this week",
              }
            : {}),
        },
      ];
    }
    case "class_rankings":
      return [advance("Continue to Development")];
    case "development":
      return [advance(`Start ${state.year + 1} Preseason`)];
  }
  return [];
}

const hasResult = (g: ScheduleGame) => g.runs_for !== null && g.runs_against !== null;
const won = (g: ScheduleGame) => (g.runs_for ?? 0) > (g.runs_against ?? 0);

/** The toast for the games a simulation played, or none when it played none. */
export function resultsToast(
  before: readonly ScheduleGame[],
  after: readonly ScheduleGame[],
): ToastInput | null {
  const had = new Set(before.filter(hasResult).map((g) => g.id));
  const fresh = after.filter((g) => hasResult(g) && !had.has(g.id));
  if (fresh.length === 0) return null;
  const all = after.filter(hasResult);
  const wins = all.filter(won).length;
  const body = `${wins}-${all.length - wins} overall`;
  if (fresh.length === 1) {
    const g = fresh[0];
    return {
      title: `${won(g) ? "W" : "L"} ${g.runs_for}-${g.runs_against} ${g.home ? "vs" : "at"} ${g.opponent}`,
      body,
      tone: won(g) ? "good" : "bad",
    };
  }
  const w = fresh.filter(won).length;
  const l = fresh.length - w;
  return {
    title: `Went ${w}-${l}`,
    body,
    tone: w > l ? "good" : l > w ? "bad" : undefined,
  };
}
