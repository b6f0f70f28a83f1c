// What the shell works out from the save state: the heading line, the home week, the views the
// phase allows and the navigation.
import type { IconName } from "../../components/Icon";
import { phaseLabel, phaseList, type PhaseId } from "../../naming/labels";
import type { SaveState } from "./GameShell.data";

export type ViewKey =
  | "phase"
  | "cuts"
  | "evaluation"
  | "career"
  | "national"
  | "conference-summary"
  | "promotion"
  | "awards"
  | "positions"
  | "training"
  | "home"
  | "scoreboard"
  | "program"
  | "my-program"
  | "conference"
  | "schedule"
  | "standings"
  | "rankings"
  | "class-rankings"
  | "stats"
  | "leaderboards"
  | "roster"
  | "lineup"
  | "postseason"
  | "history"
  | "finances"
  | "game";

export type PreseasonTask = "positions" | "training" | "lineup" | "schedule";

export const preseasonTasks: ReadonlyArray<{ key: PreseasonTask; label: string; icon: IconName }> =
  [
    { key: "positions", label: "Positions", icon: "positions" },
    { key: "training", label: "Training", icon: "training" },
    { key: "lineup", label: "Lineup & Staff", icon: "lineup" },
    { key: "schedule", label: "Schedule", icon: "calendar" },
  ];

export const phaseTasks: Partial<Record<PhaseId, { label: string; icon: IconName }>> = {
  preseason: { label: "Preview", icon: "preview" },
  postseason_wrap: { label: "Team Review", icon: "review" },
  program_investment: { label: "Budget", icon: "money" },
  roster_attrition: { label: "Departing Players", icon: "turnover" },
  recruiting: { label: "Recruiting", icon: "recruit" },
  class_rankings: { label: "Class Rankings", icon: "recruit" },
  development: { label: "Development", icon: "growth" },
};

export interface StandingRow {
  w: number;
  l: number;
  conf_w: number;
  conf_l: number;
}

/** A program's row among all rows of all conference tables, or none. */
export function programRow<R extends { program_id: number }>(
  tables: readonly { rows: readonly R[] }[],
  programId: number,
): R | null {
  for (const t of tables) {
    const row = t.rows.find((r) => r.program_id === programId);
    if (row) return row;
  }
  return null;
}

export function eyebrow(state: SaveState, row: StandingRow | null): string {
  const parts = [String(state.year), phaseLabel(state.phase)];
  if (state.phase === "recruiting") {
    if (state.recruiting_week >= 1 && state.recruiting_week <= 4)
      parts.push(`Week ${state.recruiting_week}`);
    else if (state.recruiting_week === 5) parts.push(`Wave ${state.signing_wave + 1}`);
  }
  if (row && row.w + row.l > 0) parts.push(`${row.w}-${row.l} (${row.conf_w}-${row.conf_l})`);
  return parts.join(" · ");
}

export function homeWeek(state: Pick<SaveState, "week" | "phase">): number {
  const w = state.week !== null ? state.week - 1 : state.phase === "preseason" ? 1 : 14;
  return Math.min(14, Math.max(1, w));
}

export function prestigeRank(
  prestige: number,
  all: readonly { prestige: number }[],
): { rank: number; of: number } {
  return { rank: 1 + all.filter((p) => p.prestige > prestige).length, of: all.length };
}

export function startView(phase: PhaseId): ViewKey {
  if (phaseTasks[phase]) return "phase";
  return phase === "postseason" ? "postseason" : "home";
}

export function firstView(state: SaveState): ViewKey {
  return state.game_day ? "game" : startView(state.phase);
}

const phaseIndex = (phase: PhaseId) => phaseList.findIndex((p) => p.id === phase);
const reviewViews: readonly ViewKey[] = [
  "national",
  "conference-summary",
  "promotion",
  "awards",
  "evaluation",
];

/** The view drawn for the chosen one: Home wherever the phase does not allow it. */
export function shownView(view: ViewKey, state: SaveState): ViewKey {
  const p = state.phase;
  if (view === "phase" && !phaseTasks[p]) return "home";
  if (view === "cuts" && p !== "roster_attrition") return "home";
  if ((view === "positions" || view === "training") && p !== "preseason") return "home";
  if (view === "class-rankings" && p !== "development") return "home";
  if (reviewViews.includes(view) && p !== "postseason_wrap") return "home";
  if (view === "promotion" && state.promotion === 0) return "home";
  return view;
}

export interface NavItem {
  key: ViewKey;
  label: string;
  icon: IconName;
  group: "Team" | "League" | "Office" | null;
  task: boolean;
  done: boolean;
  badge?: number;
}

export interface NavInputs {
  view: ViewKey;
  seenTasks: readonly PreseasonTask[];
  picksLeft: number;
  lineupSet: boolean;
  coachPoints: number;
}

/** Every navigation item the phase offers, in order. */
export function navItems(state: SaveState, inputs: NavInputs): NavItem[] {
  const items: NavItem[] = [];
  const task = (key: ViewKey, label: string, icon: IconName, extra: Partial<NavItem> = {}) =>
    items.push({ key, label, icon, group: null, task: true, done: false, ...extra });
  const plain = (key: ViewKey, label: string, icon: IconName, group: NavItem["group"]) =>
    items.push({ key, label, icon, group, task: false, done: false });
  const p = state.phase;
  if (state.game_day || inputs.view === "game") task("game", "Game Day", "play");
  const phaseTask = phaseTasks[p];
  if (phaseTask) task("phase", phaseTask.label, phaseTask.icon);
  if (p === "postseason") task("postseason", "Postseason", "bracket");
  if (p === "roster_attrition") task("cuts", "Cut Players", "scissors");
  if (p === "preseason") {
    for (const t of preseasonTasks) {
      const seen = inputs.seenTasks.includes(t.key);
      const done =
        t.key === "training"
          ? inputs.picksLeft === 0
          : t.key === "lineup"
            ? inputs.lineupSet || seen
            : seen;
      task(t.key, t.label, t.icon, {
        done,
        badge: t.key === "training" ? inputs.picksLeft : undefined,
      });
    }
  }
  if (p === "postseason_wrap") {
    task("national", "National Review", "national");
    task("conference-summary", "Conference Summary", "conference");
    if (state.promotion > 0) task("promotion", "Promotion & Relegation", "promotion");
    task("awards", "Awards", "trophy");
    task("evaluation", "Evaluation", "gauge", { badge: inputs.coachPoints });
  }
  plain("home", "Home", "home", null);
  plain("my-program", "Program", "pennant", "Team");
  if (p !== "preseason") plain("schedule", "Schedule", "calendar", "Team");
  plain("roster", "Roster", "roster", "Team");
  if (p !== "preseason") plain("lineup", "Lineup", "lineup", "Team");
  plain("stats", "Stats", "stats", "Team");
  if (p !== "program_investment") plain("finances", "Finances", "money", "Team");
  plain("scoreboard", "Scoreboard", "news", "League");
  plain("standings", "Standings", "standings", "League");
  plain("rankings", "Rankings", "rankings", "League");
  plain("leaderboards", "Leaderboards", "podium", "League");
  if (phaseIndex(p) > phaseIndex("postseason"))
    plain("postseason", "Postseason", "bracket", "League");
  if (p === "development") plain("class-rankings", "Class Rankings", "recruit", "League");
  plain("career", "Career", "career", "Office");
  plain("history", "History", "history", "Office");
  return items;
}

/** The accessible name of a navigation item. */
export function navItemName(item: NavItem): string {
  if (item.badge) return `${item.label}, ${item.badge} needing attention`;
  return item.task && item.done ? `${item.label}, done` : item.label;
}

export function parseSeenTasks(text: string | null): PreseasonTask[] {
  try {
    const list: unknown = JSON.parse(text ?? "");
    if (!Array.isArray(list)) return [];
    const keys = preseasonTasks.map((t) => t.key as string);
    return list.filter((k): k is PreseasonTask => keys.includes(k));
  } catch {
    return [];
  }
}

export const seenTasksKey = (saveId: string, year: number) => `preseason.seen.${saveId}.${year}`;

/** The tabs of the conference page. */
export type ConferenceTab =
  "overview" | "standings" | "programs" | "scoreboard" | "leaders" | "history" | "awards";

/** A place the back button returns to. */
export interface Place {
  view: ViewKey;
  programTarget: number | null;
  conferenceTarget: string | null;
  conferenceTab: ConferenceTab;
}

export const homePlace: Place = {
  view: "home",
  programTarget: null,
  conferenceTarget: null,
  conferenceTab: "overview",
};

const onPage = (view: ViewKey) =>
  view === "program" || view === "my-program" || view === "conference";

/** The stack once `here` is left for a program or conference page: appended from such a page,
 * otherwise only `here`. */
const pushed = (here: Place, stack: readonly Place[]) =>
  onPage(here.view) ? [...stack, here] : [here];

/** The place and back stack after opening a program's page, or null when it is already shown. */
export function openProgramPlace(
  here: Place,
  stack: readonly Place[],
  programId: number,
  userProgramId: number,
): { place: Place; stack: Place[] } | null {
  const view: ViewKey = programId === userProgramId ? "my-program" : "program";
  if (view === here.view && (view === "my-program" || here.programTarget === programId))
    return null;
  return {
    place: { ...here, view, programTarget: programId },
    stack: pushed(here, stack),
  };
}

/** The place and back stack after opening a conference's page on its overview, or null when
 * that conference is already shown. */
export function openConferencePlace(
  here: Place,
  stack: readonly Place[],
  abbrev: string,
): { place: Place; stack: Place[] } | null {
  if (here.view === "conference" && here.conferenceTarget === abbrev) return null;
  return {
    place: { ...here, view: "conference", conferenceTarget: abbrev, conferenceTab: "overview" },
    stack: pushed(here, stack),
  };
}

/** A conference link's target as an abbreviation: a number is a conference id, looked up among
 * the known conferences; null when no conference has it. */
export function conferenceAbbrev(
  target: number | string,
  conferences: readonly { id: number; abbrev: string }[],
): string | null {
  if (typeof target === "string") return target;
  return conferences.find((c) => c.id === target)?.abbrev ?? null;
}

/** Back pops the last place; with none left it goes Home. */
export function backPlace(stack: readonly Place[]): { place: Place; stack: Place[] } {
  if (!stack.length) return { place: homePlace, stack: [] };
  return { place: stack[stack.length - 1], stack: stack.slice(0, -1) };
}
