// The career's shared widgets: the job security meter, the mandate panel and the coach point
// panel where unspent coach points are placed.
import { useEffect, useState } from "react";
import { Button } from "../../components/Button";
import { ErrorText } from "../../components/states";
import { coachRatings } from "../choose/chooseMath";
import { ordinal } from "../../format/ordinal";
import {
  careerData,
  type CoachEffects,
  type CoachRecord,
  type Mandate,
  type SeasonGoal,
} from "./career.data";
import {
  effectLine,
  firingLine,
  goalText,
  paceLabels,
  placeLabel,
  placement,
  securityLabels,
  securityZones,
  type RowSteps,
  type Tone,
} from "./careerMath";
import { CutText } from "../../components/CutText";
import { relabelApart } from "../../naming/naming";

const toned = (tone: Tone) => tone || undefined;

/** The 0-100 security track with its four zones, a faint "was" mark and the current mark. */
export function SecurityMeter({
  value,
  before,
  zoneLabels = true,
}: {
  value: number;
  before?: number;
  zoneLabels?: boolean;
}) {
  const pct = (v: number) => `${Math.min(100, Math.max(0, v))}%`;
  return (
    <div
      className={zoneLabels ? "security-meter" : "security-meter bare"}
      role="meter"
      aria-valuemin={0}
      aria-valuemax={100}
      aria-valuenow={value}
      aria-label="Job security"
    >
      {zoneLabels && (
        <div className="security-zone-labels" aria-hidden="true">
          {securityZones.map((z) => (
            <span key={z.status} style={{ left: pct(z.from), width: pct(z.to - z.from) }}>
              {securityLabels[z.status].label}
            </span>
          ))}
        </div>
      )}
      <div className="security-track">
        {securityZones.map((z) => (
          <span
            key={z.status}
            className={`security-zone ${z.status}`}
            style={{ left: pct(z.from), width: pct(z.to - z.from) }}
          />
        ))}
        {before !== undefined && before !== value && (
          <span className="security-mark was" style={{ left: pct(before) }} />
        )}
        <span className="security-mark" style={{ left: pct(value) }} />
      </div>
    </div>
  );
}

/** Eyebrow "Mandate", the goal sentence and, for a postseason goal, the RPI rank it stands for. */
export function MandateGoal({ goal }: { goal: SeasonGoal }) {
  return (
    <div className="mandate-block">
      <span className="eyebrow">Mandate</span>
      <CutText as="strong" text={goalText(goal, false, relabelApart)} wrap />
      {goal.kind !== "rpi" && <span className="faint">RPI top {goal.rpi}</span>}
    </div>
  );
}

/** The status in its tone, the number faint. */
export function SecurityStatusLine({ mandate }: { mandate: Pick<Mandate, "status" | "security"> }) {
  const status = securityLabels[mandate.status];
  return (
    <span>
      <span className={toned(status.tone)}>{status.label}</span>{" "}
      <span className="faint num">{mandate.security}</span>
    </span>
  );
}

/** The mandate, loaded again whenever `version` changes; null until it loads or when it fails. */
export function useMandate(version: number): Mandate | null {
  const [mandate, setMandate] = useState<Mandate | null>(null);
  useEffect(() => {
    let live = true;
    careerData.mandate().then(
      (m) => live && setMandate(m),
      () => live && setMandate(null),
    );
    return () => {
      live = false;
    };
  }, [version]);
  return mandate;
}

/** Goal, where the program stands now and the coach's security; nothing until it loads. */
export function MandatePanel({ version }: { version: number }) {
  const mandate = useMandate(version);
  if (!mandate) return null;
  const now = mandate.rpi !== null && mandate.pace !== null;
  const pace = mandate.pace ? paceLabels[mandate.pace] : null;
  return (
    <div className={now ? "mandate" : "mandate two"}>
      <MandateGoal goal={mandate.goal} />
      {now && pace && (
        <div className="mandate-block">
          <span className="eyebrow">Now</span>
          <strong>RPI {ordinal(mandate.rpi!)}</strong>
          <span className={toned(pace.tone)}>{pace.label}</span>
        </div>
      )}
      <div className="mandate-block">
        <span className="eyebrow">Job security</span>
        <SecurityStatusLine mandate={mandate} />
        <span className="faint">{firingLine(mandate)}</span>
      </div>
    </div>
  );
}

/** One rating of the coach point panel: its value, bar, steppers and effect line. */
function CoachPointRow({
  label,
  sub,
  rating,
  placed,
  steps,
  steppers,
  line,
  onStep,
}: {
  label: string;
  sub: string;
  rating: number;
  placed: number;
  steps: RowSteps;
  steppers: boolean;
  line: ReturnType<typeof effectLine> | null;
  onStep: (by: number) => void;
}) {
  return (
    <div className="coach-row">
      <div className="coach-row-head">
        <span className="eyebrow">{label}</span>
        <span>
          <strong className="num">{steps.after}</strong>
          {placed > 0 && <span className="good num"> +{placed}</span>}
        </span>
        {steppers && (
          <span className="coach-steps">
            <Button
              size="sm"
              aria-label={`Less ${label}`}
              disabled={!steps.canRemove}
              onClick={() => onStep(-1)}
            >
              −
            </Button>
            <Button
              size="sm"
              aria-label={`More ${label}`}
              disabled={!steps.canAdd}
              onClick={() => onStep(1)}
            >
              +
            </Button>
          </span>
        )}
      </div>
      <div
        className="coach-bar"
        role="meter"
        aria-valuemin={0}
        aria-valuemax={99}
        aria-valuenow={steps.after}
        aria-label={label}
      >
        <span className="coach-bar-now" style={{ width: `${rating}%` }} />
        <span className="coach-bar-added" style={{ left: `${rating}%`, width: `${placed}%` }} />
      </div>
      <div className="coach-row-sub">
        {line ? (
          <>
            {line.parts.map((part, k) => (
              <span key={k}>
                {k > 0 && " · "}
                <span className={part.better ? "good" : undefined}>{part.text}</span>
              </span>
            ))}
            {line.next && <span className="faint">{line.next}</span>}
          </>
        ) : (
          <span className="muted">{sub}</span>
        )}
      </div>
    </div>
  );
}

type Split = [number, number, number];

/** The head coach's three ratings with steppers for his unspent points. */
export function CoachPointPanel({
  coach,
  onSpent,
}: {
  coach: CoachRecord;
  onSpent: (coach: CoachRecord) => void;
}) {
  const [placed, setPlaced] = useState<Split>([0, 0, 0]);
  const [now, setNow] = useState<CoachEffects | null>(null);
  const [then, setThen] = useState<CoachEffects | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const { recruiting, scouting, development, points } = coach;

  useEffect(() => setPlaced([0, 0, 0]), [recruiting, scouting, development, points]);

  useEffect(() => {
    let live = true;
    careerData.coachEffects([recruiting, scouting, development]).then(
      (e) => live && setNow(e),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [recruiting, scouting, development]);

  const [p0, p1, p2] = placed;
  useEffect(() => {
    let live = true;
    careerData.coachEffects([recruiting + p0, scouting + p1, development + p2]).then(
      (e) => live && setThen(e),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [recruiting, scouting, development, p0, p1, p2]);

  const { left, rows } = placement(coach, placed);
  const total = p0 + p1 + p2;
  const step = (i: number, by: number) =>
    setPlaced((p) => p.map((v, j) => (j === i ? v + by : v)) as Split);

  const spend = () => {
    setBusy(true);
    setError(null);
    careerData.spendCoachPoints(placed).then(
      (next) => {
        setBusy(false);
        onSpent(next);
      },
      (e: unknown) => {
        setBusy(false);
        setError(String(e));
      },
    );
  };

  return (
    <div className="coach-points">
      {coachRatings.map((r, i) => (
        <CoachPointRow
          key={r.key}
          label={r.label}
          sub={r.sub}
          rating={coach[r.key]}
          placed={placed[i]}
          steps={rows[i]}
          steppers={points > 0}
          line={now && then ? effectLine(i, now, then) : null}
          onStep={(by) => step(i, by)}
        />
      ))}
      {points > 0 && (
        <div className="coach-points-foot">
          <span>
            <strong className="num">{left}</strong>{" "}
            <span className="muted">{left === 1 ? "point" : "points"} to place</span>
          </span>
          <Button variant="primary" size="sm" busy={busy} disabled={total === 0} onClick={spend}>
            {placeLabel(total)}
          </Button>
        </div>
      )}
      <ErrorText error={error} />
    </div>
  );
}
