// The player's run through the postseason: his status, a step per bracket of his, and the chosen
// step's bracket in full.
import { CutText } from "../../components/CutText";
import { useState } from "react";
import type { ScheduleGame } from "../../api/replies/results";
import { ClampText } from "../../components/CutText";
import { Section } from "../../components/frame";
import { ProgramLink } from "../../links/links";
import { stageLabels } from "../../naming/labels";
import { relabel } from "../../naming/naming";
import { useSchool } from "../../schools/schools";
import { BracketCard, type CardInputs } from "./BracketCards";
import {
  runBrackets,
  runStatus,
  shortStageLabel,
  stepState,
  teamRecord,
  type RunStatus,
} from "./bracketMath";

function StatusText({ status }: { status: RunStatus }) {
  switch (status.kind) {
    case "champion":
      return <span className="good">National Champions</span>;
    case "eliminated":
      return <CutText className="bad" text={`Eliminated — ${status.bracket}`} wrap />;
    case "missed":
      return <span className="bad">Missed the Field</span>;
    case "next":
      return (
        <span>
          Next: {status.game.home ? "vs" : "at"}{" "}
          <ProgramLink id={status.game.opponent_id}>{status.game.opponent}</ProgramLink>
          <span className="muted"> · {stageLabels[status.game.stage] ?? status.game.stage}</span>
        </span>
      );
    case "won":
      return <CutText className="good" text={`Won the ${status.bracket}`} wrap />;
    case "tbd":
      return <span className="muted">Next round TBD</span>;
    case "awaiting":
      return <span className="muted">Awaiting the Field</span>;
  }
}

export function YourRun({
  standing,
  schedule,
  ...inputs
}: CardInputs & { standing: string | null; schedule: readonly ScheduleGame[] }) {
  const [chosen, setChosen] = useState<number | null>(null);
  const run = runBrackets([...inputs.all], inputs.programId);
  const latest = run.at(-1);
  // Titled with the school in every year, bracket or not: a year out of the field is still his.
  const own = useSchool(inputs.programId)?.school;
  const school =
    latest?.teams.find((t) => t.program_id === inputs.programId)?.school ??
    (typeof own === "string" ? own : undefined);
  const shown = run.find((b) => b.id === chosen) ?? latest;
  const status = runStatus(standing, inputs.all, schedule, inputs.programId);
  return (
    <Section
      // One line: beside a long status it keeps its share of the head as a name does.
      label={school ? <CutText text={school} /> : "Your run"}
      actions={<StatusText status={status} />}
    >
      {run.length > 0 && (
        <div className="your-run">
          <div className="run-steps" role="group" aria-label="Your run">
            {run.map((b) => {
              const state = stepState(b, inputs.programId);
              return (
                <button
                  key={b.id}
                  type="button"
                  className="run-step"
                  aria-pressed={b === shown}
                  onClick={() => setChosen(b.id)}
                >
                  <ClampText
                    className="eyebrow"
                    text={b.stage === "conference" ? relabel(b.name) : shortStageLabel(b.stage)}
                    most={24}
                  />
                  <span>
                    <span className="num">{teamRecord(b, inputs.programId)}</span>{" "}
                    <span className={state === "Won" ? "good" : state === "Out" ? "bad" : "muted"}>
                      {state}
                    </span>
                  </span>
                </button>
              );
            })}
          </div>
          {shown && <BracketCard bracket={shown} {...inputs} />}
        </div>
      )}
    </Section>
  );
}
