// The program whose season the Season Review tells: the one the coach led. After he accepts an
// offer he holds the new program until the year turns, but the review stays with the old one.
import { useEffect, useState } from "react";
import { logUnhandled } from "../crash/crash.data";
import { careerData } from "../career/career.data";
import { reviewData } from "../review/review.data";
import { coachedProgram } from "../review/teamReview.data";
import type { SaveState } from "./GameShell.data";

export interface ReviewProgram {
  programId: number;
  conference: string;
  /** The school's name when the coach has since left it, for the screens to say whose season it
   * was; null for the program he holds. */
  former: string | null;
}

/** The coached program and its conference in Season Review, else the program held; null while
 * Season Review's answer is still on its way. */
export function useReviewProgram(
  state: Pick<SaveState, "phase">,
  held: Omit<ReviewProgram, "former">,
  version: number,
): ReviewProgram | null {
  const inReview = state.phase === "postseason_wrap";
  const [found, setFound] = useState<{ key: string; program: ReviewProgram } | null>(null);
  const key = `${held.programId}|${held.conference}|${version}`;
  useEffect(() => {
    if (!inReview) return;
    let live = true;
    const settle = (program: ReviewProgram) => live && setFound({ key, program });
    const own = { ...held, former: null };
    Promise.all([reviewData.seasonReview(), careerData.evaluation()]).then(
      ([seasons, evaluation]) => {
        const id = coachedProgram(seasons, evaluation, held.programId);
        const row = seasons.find((r) => r.program_id === id);
        settle(
          id === held.programId || !row
            ? own
            : { programId: id, conference: row.conference, former: row.school },
        );
      },
      // Without the review's answer the program held stands in; the failure goes to the log.
      (e: unknown) => {
        logUnhandled(e);
        settle(own);
      },
    );
    return () => {
      live = false;
    };
  }, [inReview, key]); // eslint-disable-line react-hooks/exhaustive-deps
  if (!inReview) return { ...held, former: null };
  return found?.key === key ? found.program : null;
}
