// Home's mandate tile: the goal, the pace toward it on a track of RPI ranks, and job security.
import { ordinal } from "../../format/ordinal";
import { useMandate } from "./CareerWidgets";
import { firingLine, goalText, paceLabels, securityLabels, trackPosition } from "./careerMath";
import { CutText } from "../../components/CutText";
import { relabelApart } from "../../naming/naming";

/** Loads the mandate whenever `version` changes; shows nothing without one. */
export function MandateTile({ version, programs }: { version: number; programs: number }) {
  const mandate = useMandate(version);
  if (!mandate) return null;

  const { goal, rpi, pace } = mandate;
  const paceLabel = pace ? paceLabels[pace] : null;
  const status = securityLabels[mandate.status];
  const fill = rpi === null ? 0 : trackPosition(rpi, programs);
  return (
    <div className="stat mandate-tile">
      <CutText className="stat-label" text={`Mandate · ${goalText(goal, true, relabelApart)}`} />
      <span className={paceLabel?.tone ? `stat-value ${paceLabel.tone}` : "stat-value"}>
        {paceLabel ? paceLabel.label : `RPI top ${goal.rpi}`}
      </span>
      <span className="stat-sub">
        {rpi === null ? `Needs RPI top ${goal.rpi}` : `RPI ${ordinal(rpi)} · needs top ${goal.rpi}`}
      </span>
      <div
        className="mandate-track"
        role="img"
        aria-label={`RPI ${rpi ?? "unranked"}, target top ${goal.rpi}`}
      >
        <span
          className={paceLabel?.tone ? `mandate-fill ${paceLabel.tone}` : "mandate-fill"}
          style={{ width: `${fill}%` }}
        />
        <span
          className="mandate-target"
          style={{ left: `${trackPosition(goal.rpi, programs)}%` }}
        />
      </div>
      <span className="stat-sub">
        Job security <span className={status.tone || undefined}>{status.label}</span>{" "}
        <span className="faint num">{mandate.security}</span> · {firingLine(mandate)}
      </span>
    </div>
  );
}
