// The Season Preview screen's commands and the reply it reads.
import { api } from "../../api";
import type { Rules } from "../../api/types";

export interface PreviewProjection {
  wins: number;
  losses: number;
  conf_wins: number;
  conf_losses: number;
  conf_place: number;
  win_counts: number[];
  conf_title: number;
  conf_tournament: number;
  field: number;
  national_seed: number;
  super_regional: number;
  cws: number;
  champion: number;
}

export interface UnitRank {
  label: string;
  value: number;
  national: number;
  conference: number;
  last: number | null;
}

export interface PreviewPlayer {
  id: number;
  name: string;
  position: string;
  class: string;
  ovr: number;
  line: string;
  war: number | null;
}

export interface LineupSlot {
  slot: string;
  player: PreviewPlayer;
}

export interface Newcomer {
  id: number;
  name: string;
  position: string;
  ovr: number;
  stars: number | null;
  potential: string;
}

export interface Breakout {
  id: number;
  name: string;
  position: string;
  before: number;
  after: number;
}

export interface PreviewConferenceRow {
  program_id: number;
  school: string;
  poll_rank: number | null;
  power: number;
  wins: number;
  losses: number;
  conf_wins: number;
  conf_losses: number;
  conf_title: number;
  field: number;
}

export interface PreviewSeries {
  week: number;
  days: string[];
  opponent_id: number;
  opponent: string;
  home: boolean;
  conference: boolean;
  poll_rank: number | null;
  power: number;
  win_prob: number;
  expected_wins: number;
  record: [number, number] | null;
}

export interface LastSeason {
  finish: string;
  rpi_rank: number | null;
  w: number;
  l: number;
}

export interface SeasonPreviewReply {
  year: number;
  school: string;
  conference: string;
  poll_rank: number | null;
  conf_poll_rank: number;
  conf_size: number;
  power: number;
  power_rank: number;
  units: UnitRank[];
  projection: PreviewProjection;
  conference_table: PreviewConferenceRow[];
  last: LastSeason | null;
  last_regular: [number, number] | null;
  last_poll_rank: number | null;
  schedule: PreviewSeries[];
  sos_rank: number;
  home_games: number;
  away_games: number;
  ranked_series: number;
  returning: number;
  newcomers: Newcomer[];
  departures: PreviewPlayer[];
  war_returning: number | null;
  lineup: LineupSlot[];
  staff: LineupSlot[];
  breakouts: Breakout[];
  outlook: string[];
}

export const seasonPreviewData = {
  seasonPreview: () => api.seasonPreview() as Promise<SeasonPreviewReply>,
  leagueRules: (): Promise<Rules> => api.leagueRules(),
};
