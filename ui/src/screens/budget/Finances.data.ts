// The money screen's commands and the replies it reads.
import { api } from "../../api";

export type FacilityKind = "stadium" | "clubhouse" | "indoor" | "dev_center" | "field";

export interface BooksLines {
  year: number;
  conference: number;
  tickets: number;
  postseason: number;
  boosters: number;
  donors: number;
  camps: number;
  university: number;
  salaries: number;
  scholarships: number;
  upkeep: number;
  travel: number;
  operations: number;
  exit_fee: number;
  development: number;
  recruiting: number;
  projects: number;
  home_games: number;
  demand: number;
  fans: number;
  ticket_price: number;
}

export interface HistoryEntry extends BooksLines {
  reserves: number;
}

export interface FacilityEffect {
  growth: number | null;
  appeal: number | null;
  ticket: number | null;
}

export interface Facility {
  kind: FacilityKind;
  label: string;
  level: number;
  opened_year: number;
  condition: "new" | "good" | "dated" | "worn";
  effective: number;
  capacity: number | null;
  upkeep: number;
  effect: FacilityEffect;
  earned: number | null;
  payback: { cost: number; returned: number; paid_year: number | null } | null;
  building: [number, number] | null;
  renovating: boolean;
  decay_year: number | null;
  next: {
    level: number;
    cost: number;
    ready_year: number;
    upkeep: number;
    capacity: number | null;
    effect: FacilityEffect;
    new_fans: number | null;
    gain: number | null;
    payback_seasons: number | null;
  } | null;
  renovation: { cost: number; ready_year: number } | null;
}

export interface StaffRow {
  id: number;
  name: string;
  role: "head" | "assistant" | string;
  recruiting: number;
  scouting: number;
  development: number;
  salary: number;
  pitches: number;
  scouts: number;
  picks: number;
  dev_change: number;
}

export interface BoosterRow {
  id: number;
  name: string;
  background: string;
  capacity: number;
  enthusiasm: number;
  wish: string;
  last_gift: number;
  prior_gift: number | null;
  enthusiasm_change: number | null;
  met: string | null;
  new: boolean;
  player_id: number | null;
}

export interface Books {
  reserves: number;
  current: BooksLines | null;
  previous: BooksLines | null;
  history: HistoryEntry[];
  grant: number | null;
  development_input: number;
  bonus_pitches: number;
  bonus_scouts: number;
  facilities: Facility[];
  boosters: BoosterRow[];
  departed: BoosterRow[];
  staff: StaffRow[];
  staff_development: number;
}

export interface Forecast {
  development_input: number;
  bonus_pitches: number;
  bonus_scouts: number;
}

export const financesData = {
  budget: () => api.budget() as Promise<Books>,
  forecast: (development: number, recruiting: number) =>
    api.allocationForecast(development, recruiting) as Promise<Forecast>,
  setAllocation: (development: number, recruiting: number) =>
    api.setAllocation(development, recruiting) as Promise<Books>,
  startProject: (kind: FacilityKind) => api.startProject(kind) as Promise<Books>,
  renovate: (kind: FacilityKind) => api.renovate(kind) as Promise<Books>,
  coachMarket: () => api.coachMarket() as Promise<StaffRow[]>,
  hireCoach: (id: number) => api.hireCoach(id) as Promise<Books>,
  fireCoach: (id: number) => api.fireCoach(id) as Promise<Books>,
};
