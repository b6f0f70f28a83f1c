// The record book's and the awards' commands and the reply shapes their screens read.
import { useEffect, useState } from "react";
import { api } from "../../api";
import type { RecordScope, RecordSpan } from "../../api/types";

export interface RecordsMeta {
  years: number[];
  award_years: number[];
  conferences: { id: number; name: string; abbrev: string }[];
  programs: { id: number; school: string }[];
}

export type StatFormat = "avg" | "pct" | "era" | "dec1" | "ip" | "count";

export interface LeaderRow {
  rank: number;
  pa: number;
  outs: number;
  player_id: number;
  name: string;
  position: string;
  program_id: number;
  school: string;
  years: string;
  value: number;
}

export interface Leaderboard {
  stat: string;
  title: string;
  format: StatFormat;
  rows: LeaderRow[];
}

export interface RecordBook {
  batting: Leaderboard[];
  pitching: Leaderboard[];
}

export type AwardKind =
  | "player_of_year"
  | "pitcher_of_year"
  | "freshman_of_year"
  | "all_american"
  | "all_conference"
  | "gold_glove"
  | "silver_slugger";

export interface AwardRow {
  year: number;
  kind: AwardKind;
  conference_id: number | null;
  conference: string | null;
  team: number;
  slot: string | null;
  player_id: number;
  name: string;
  position: string;
  class: string;
  program_id: number;
  school: string;
  nickname: string;
  colors: { primary: string; secondary: string };
  line: string;
  face_key?: string;
  extra_stats?: [string, string][];
}

export interface CoachAwardRow {
  year: number;
  conference_id: number | null;
  rank: number;
  coach_id: number;
  name: string;
  program_id: number;
  school: string;
  nickname: string;
  colors: { primary: string; secondary: string };
  w: number;
  l: number;
  rpi_rank: number | null;
  finish: string;
  poll_rank: number | null;
}

export interface AwardCeremonyReply {
  coach_finalists: CoachAwardRow[];
  conference_id: number;
  conference: string;
  finalists: AwardRow[];
  awards: AwardRow[];
}

export interface RatedPlayer {
  id: number;
  first_name: string;
  last_name: string;
  program_id: number;
  school: string;
  conference_id: number;
  conference: string;
  position: string;
  class: string;
  ovr: number;
  potential: string;
  ratings: number[];
}

export const recordsApi = {
  recordsMeta: () => api.recordsMeta() as Promise<RecordsMeta>,
  leaders: (span: RecordSpan, scope: RecordScope) =>
    api.leaders(span, scope) as Promise<RecordBook>,
  leaderboard: (span: RecordSpan, scope: RecordScope, stat: string, pitching: boolean) =>
    api.leaderboard(span, scope, stat, pitching) as Promise<RecordBook>,
  awards: (year: number) => api.awards(year) as Promise<AwardRow[]>,
  awardCeremony: (year: number) => api.awardCeremony(year) as Promise<AwardCeremonyReply>,
  playerRatings: () => api.playerRatings() as Promise<RatedPlayer[]>,
};

/** The records menus: requested on opening, when the version changes and on retry; a new
 * request clears the error but keeps the menus already held. */
export function useRecordsMeta(version: number): {
  meta: RecordsMeta | null;
  error: string | null;
  retry: () => void;
} {
  const [meta, setMeta] = useState<RecordsMeta | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [attempt, setAttempt] = useState(0);
  useEffect(() => {
    let live = true;
    setError(null);
    recordsApi.recordsMeta().then(
      (m) => live && setMeta(m),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [version, attempt]);
  return { meta, error, retry: () => setAttempt((a) => a + 1) };
}

/** The id of the conference with that abbreviation, or none. */
export function conferenceIdOf(meta: RecordsMeta | null, abbrev: string): number | null {
  return meta?.conferences.find((c) => c.abbrev === abbrev)?.id ?? null;
}
