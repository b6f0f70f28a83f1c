// A displayed number that eases to its target; under reduced motion it jumps.
import { useEffect, useRef, useState } from "react";
import { prefersReducedMotion } from "../../prefs/motion";
import { easeOut } from "./pitchDialogMath";

export function useCountUp(
  target: number,
  duration: number,
  start?: number,
  delay = 0,
  skip = false,
) {
  const [shown, setShown] = useState(() =>
    prefersReducedMotion() || skip ? target : (start ?? target),
  );
  const shownRef = useRef(shown);
  shownRef.current = shown;
  useEffect(() => {
    if (prefersReducedMotion() || skip) {
      setShown(target);
      return;
    }
    const from = shownRef.current;
    if (from === target) return;
    let frame = 0;
    let began: number | null = null;
    const tick = (now: number) => {
      began ??= now;
      const t = Math.min(1, (now - began) / duration);
      setShown(Math.round(from + (target - from) * easeOut(t)));
      if (t < 1) frame = requestAnimationFrame(tick);
    };
    const timer = window.setTimeout(() => {
      frame = requestAnimationFrame(tick);
    }, delay);
    return () => {
      window.clearTimeout(timer);
      cancelAnimationFrame(frame);
    };
  }, [target, duration, delay, skip]);
  return shown;
}

/** True once `ms` have passed (at once under reduced motion or when skipped). */
export function useAfter(ms: number, skip = false): boolean {
  const [done, setDone] = useState(() => skip || prefersReducedMotion());
  useEffect(() => {
    if (skip || prefersReducedMotion()) {
      setDone(true);
      return;
    }
    const t = window.setTimeout(() => setDone(true), ms);
    return () => window.clearTimeout(t);
  }, [ms, skip]);
  return done;
}
