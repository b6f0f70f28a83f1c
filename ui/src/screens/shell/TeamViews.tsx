// The team screens as the shell shows them: positions, training, the lineup and the roster
// turnover's two forms.
import type { ReactNode } from "react";
import type { PhaseId } from "../../naming/labels";
import { Lineup } from "../team/Lineup";
import { PositionsBoard } from "../team/PositionsBoard";
import { Training } from "../team/Training";
import { TurnoverPage } from "../team/TurnoverPage";
import type { RosterReply } from "./GameShell.data";
import type { ViewKey } from "./shellMath";

export type TeamScreen = "positions" | "training" | "lineup" | "departing" | "cuts";

/** The team screen drawn for a shown view in a phase, or none. */
export function teamScreen(view: ViewKey, phase: PhaseId): TeamScreen | null {
  if (view === "phase") return phase === "roster_attrition" ? "departing" : null;
  if (view === "positions" || view === "training" || view === "lineup" || view === "cuts")
    return view;
  return null;
}

export interface TeamViewInputs {
  roster: RosterReply | null;
  eyebrow: ReactNode;
  actions: ReactNode;
  version: number;
  /** Another command changed the save: reload the roster and raise the version. */
  onChange: () => Promise<void>;
  onBusy: (busy: boolean) => void;
  onLineupSaved: () => void;
}

export function TeamView({ screen, inputs }: { screen: TeamScreen; inputs: TeamViewInputs }) {
  const { roster, eyebrow, actions, version, onChange } = inputs;
  switch (screen) {
    case "positions":
      return (
        <PositionsBoard
          roster={roster}
          eyebrow={eyebrow}
          actions={actions}
          version={version}
          onChange={onChange}
        />
      );
    case "training":
      return (
        <Training
          roster={roster}
          eyebrow={eyebrow}
          actions={actions}
          version={version}
          onChange={onChange}
        />
      );
    case "lineup":
      return (
        <Lineup
          eyebrow={eyebrow}
          actions={actions}
          version={version}
          onSaved={inputs.onLineupSaved}
        />
      );
    case "departing":
    case "cuts":
      return (
        <TurnoverPage
          roster={roster}
          form={screen === "cuts" ? "returning" : "leaving"}
          eyebrow={eyebrow}
          actions={actions}
          onChange={onChange}
          onBusy={inputs.onBusy}
        />
      );
  }
}
