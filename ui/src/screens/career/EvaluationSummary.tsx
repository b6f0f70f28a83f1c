// The Evaluation screen's verdict band, its four tiles and the job security meter.
import { CutText } from "../../components/CutText";
import { Section } from "../../components/frame";
import { StatTile, Tiles } from "../../charts/tiles";
import { ordinal } from "../../format/ordinal";
import type { EvaluationView } from "./career.data";
import {
  goalText,
  scoreAgainst,
  securityLabels,
  signedOne,
  verdictLabels,
  verdictSentence,
} from "./careerMath";
import { SecurityMeter } from "./CareerWidgets";
import { evaluationBand, mandateSub, recruitingTile } from "./evaluationMath";
import { relabelApart } from "../../naming/naming";

export function EvaluationSummary({ view }: { view: EvaluationView }) {
  const band = evaluationBand(view);
  const verdict = verdictLabels[view.verdict];
  const status = securityLabels[view.status];
  const recruiting = recruitingTile(view);
  const securityChange = view.security - view.security_before;
  const [score, mark] = scoreAgainst(view.score, view.expectation);
  return (
    <>
      <div className={`verdict-band ${band.tone}`}>
        <span className="eyebrow">
          {view.year} · <CutText text={view.school} /> · Season {view.seasons}
        </span>
        <h2 className="display">{band.heading}</h2>
        <p>{verdictSentence(view)}</p>
      </div>
      <Tiles columns={4}>
        <StatTile
          label="Season score"
          value={
            <>
              {score} <span className="faint">/ {mark}</span>
            </>
          }
          sub={<span className={verdict.tone || undefined}>{signedOne(view.grade)} grade</span>}
        />
        <StatTile
          label="Mandate"
          tone="words"
          value={<CutText text={goalText(view.goal, true, relabelApart)} wrap />}
          sub={mandateSub(view)}
        />
        <StatTile
          label="Recruiting"
          value={view.class_rank === null ? "—" : `${ordinal(view.class_rank)} class`}
          sub={
            recruiting.expected ? (
              <>
                {recruiting.expected}
                {recruiting.grade && (
                  <>
                    {" · "}
                    <span className={recruiting.grade.tone}>{recruiting.grade.text}</span>
                  </>
                )}
              </>
            ) : (
              "Not your class"
            )
          }
        />
        <StatTile
          label="Job security"
          value={
            <>
              {view.security}{" "}
              <span className={status.tone ? `stat-note ${status.tone}` : "stat-note"}>
                {status.label}
              </span>
            </>
          }
          sub={
            securityChange === 0 ? (
              "No change"
            ) : (
              <span className={securityChange > 0 ? "good" : "bad"}>
                {securityChange > 0 ? "+" : "−"}
                {Math.abs(securityChange)}
              </span>
            )
          }
        />
      </Tiles>
      <Section label="Job security">
        <SecurityMeter value={view.security} before={view.security_before} />
        <p className="muted">
          Last four grades, newest weighted most:{" "}
          {view.grades.map((g, i) => (
            <span key={i}>
              {i > 0 && <span className="faint"> · </span>}
              <span className={(g ?? 0) >= 0 ? "good" : "bad"}>
                {g === null ? "—" : signedOne(g)}
              </span>
            </span>
          ))}
          {!view.firing && <span className="faint"> · Firing is off in this save.</span>}
        </p>
      </Section>
    </>
  );
}
