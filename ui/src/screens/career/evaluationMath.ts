// The Evaluation screen's band, tile sub-lines and money changes.
import { formatMoney } from "../../format/numbers";
import { ordinal } from "../../format/ordinal";
import { finishLabels } from "../../naming/labels";
import type { EvaluationView } from "./career.data";
import { signedOne, verdictLabels } from "./careerMath";

/** The verdict band: a new job first, then a firing, else the verdict. */
export function evaluationBand(v: Pick<EvaluationView, "moved_to" | "fired" | "verdict">): {
  heading: string;
  tone: string;
} {
  if (v.moved_to !== null) return { heading: "New Job", tone: "good" };
  if (v.fired) return { heading: "Fired", tone: "bad" };
  const verdict = verdictLabels[v.verdict];
  return { heading: verdict.label, tone: verdict.tone };
}

/** The finish and the RPI rank, whichever there are; "No postseason" without either. */
export function mandateSub(v: Pick<EvaluationView, "finish" | "rpi">): string {
  const parts = [
    v.finish === "none" ? "" : (finishLabels[v.finish] ?? ""),
    v.rpi === null ? "" : `RPI ${ordinal(v.rpi)}`,
  ].filter((p) => p !== "");
  return parts.length ? parts.join(" · ") : "No postseason";
}

/** The Recruiting tile's sub-line parts; none when the class is not his. */
export function recruitingTile(
  v: Pick<EvaluationView, "class_rank" | "expected_class_rank" | "recruiting">,
): { expected: string | null; grade: { text: string; tone: "good" | "bad" } | null } {
  if (v.class_rank === null || v.expected_class_rank === null)
    return { expected: null, grade: null };
  const grade =
    v.recruiting !== null && v.recruiting !== 0
      ? {
          text: signedOne(v.recruiting),
          tone: v.recruiting > 0 ? ("good" as const) : ("bad" as const),
        }
      : null;
  return { expected: `Expected ${ordinal(v.expected_class_rank)}`, grade };
}

/** A change of money: nothing for zero, else the signed amount. */
export function moneyChange(change: number): string | null {
  return change === 0 ? null : formatMoney(change, true);
}
