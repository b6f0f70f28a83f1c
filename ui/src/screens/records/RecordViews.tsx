// The record book's screens as the shell shows them for their view keys.
import type { ReactNode } from "react";
import type { ViewKey } from "../shell/shellMath";
import { HistoryPage } from "../history/HistoryPage";
import { LeaderboardsPage } from "./LeaderboardsPage";

export interface RecordViewInputs {
  programId: number;
  conference: string;
  saveId: string;
  year: number;
  eyebrow: ReactNode;
  actions: ReactNode;
  version: number;
}

/** The views of this module; each screen draws its own frame body. */
export const recordViews: readonly ViewKey[] = ["leaderboards", "history"];

export function RecordView({ view, inputs }: { view: ViewKey; inputs: RecordViewInputs }) {
  if (view === "leaderboards") return <LeaderboardsPage {...inputs} />;
  if (view === "history") return <HistoryPage {...inputs} />;
  return null;
}
