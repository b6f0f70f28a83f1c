// Argument shapes the client builds itself. Reply shapes belong to the screens that read them.

export type Json = null | boolean | number | string | Json[] | { [key: string]: Json };

export interface Rules {
  field: number;
  automatic_bids: boolean;
  conference_tournaments: string;
  hosting_standards: boolean;
  conference_weekends: number;
  midweek_games: boolean;
  coach_firing: boolean;
  conference_invites: boolean;
  promotion: number;
}

export interface Settings {
  fullscreen: boolean;
  reduce_motion: boolean;
}

export interface AppInfo {
  version: string;
  steam: boolean;
}

// A universe record as the universe editor holds it.
export type Universe = { [key: string]: Json };
export type LineupCard = { [key: string]: Json };

export type SimScope = "day" | "week" | "round" | "phase" | { to_week: number };

export interface GamePick {
  starter: number | null;
  // The batting order as nine slots, or null for the card's.
  order: { player_id: number; position: string }[] | null;
}

export type GameAction = { kind: string; [key: string]: Json };
export type Until = string | { [key: string]: Json };

export type RecordSpan = { kind: "season"; year: number } | { kind: string };
export type RecordScope = { kind: "national" } | { kind: "conference" | "program"; id: number };

// Coach points in the order recruiting, scouting, development.
export type PointSplit = readonly [number, number, number];

export interface UniverseFile {
  name: string;
  text: string;
}

export type FolderKind = "saves" | "logs";
