// Reply shapes of the program commands.
import type { SchoolColors } from "../../theme/teamPalette";

export interface ProgramCard {
  [field: string]: unknown;
  id: number;
  school: string;
  nickname: string;
  conference: string;
  city: string;
  state: string;
  prestige: number;
  team_ovr: number;
  colors: SchoolColors;
}

export interface RosterPlayer {
  id: number;
  first_name: string;
  last_name: string;
  position: string;
  class: string;
  bats: string;
  throws: string;
  hometown: string;
  home_state: string;
  potential: string;
  ovr: number;
  ratings: number[];
}

export interface Roster {
  program: ProgramCard;
  players: RosterPlayer[];
  /** The most players the program may carry (recruiting and walk-ons obey it too). */
  roster_limit: number;
}
