// The command client: one method a command, named as the command in camel case, arguments sent
// under the names the back end reads, split by area under commands/. No caching, batching or
// retries.
import { applicationCommands } from "./commands/application";
import { budgetCommands } from "./commands/budget";
import { careerCommands } from "./commands/career";
import { lineupsCommands } from "./commands/lineups";
import { previewsCommands } from "./commands/previews";
import { programsCommands } from "./commands/programs";
import { recordsCommands } from "./commands/records";
import { recruitingCommands } from "./commands/recruiting";
import { resultsCommands } from "./commands/results";
import { savesCommands } from "./commands/saves";
import { seasonCommands } from "./commands/season";
import type { Rules } from "./types";

// The league rules League Setup starts from.
export const defaultRules: Rules = {
  field: 64,
  automatic_bids: true,
  conference_tournaments: "standard",
  hosting_standards: true,
  conference_weekends: 10,
  midweek_games: true,
  coach_firing: true,
  conference_invites: true,
  promotion: 0,
};

// Postseason field sizes the rules editor offers, largest first.
export const fieldSizes: readonly number[] = [64, 32, 16, 8];

export const api = {
  ...savesCommands,
  ...programsCommands,
  ...resultsCommands,
  ...seasonCommands,
  ...lineupsCommands,
  ...budgetCommands,
  ...previewsCommands,
  ...recordsCommands,
  ...recruitingCommands,
  ...careerCommands,
  ...applicationCommands,
};

export type Api = typeof api;
