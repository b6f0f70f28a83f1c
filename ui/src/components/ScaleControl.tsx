import { useEffect, useState } from "react";
import { MINUS } from "../format/numbers";
import { readUiScale, stepAndSetUiScale, uiScaleEvent, uiScaleSteps } from "../prefs/uiScale";

/** The UI scale in force, re-read whenever it changes. */
export function useUiScale(): number {
  const [scale, setScale] = useState(readUiScale);
  useEffect(() => {
    const onChange = () => setScale(readUiScale());
    window.addEventListener(uiScaleEvent, onChange);
    return () => window.removeEventListener(uiScaleEvent, onChange);
  }, []);
  return scale;
}

export function ScaleControl({ compact = false }: { compact?: boolean }) {
  const scale = useUiScale();
  const percent = Math.round(scale * 100);
  return (
    <span
      className="scale-control"
      role="group"
      aria-label="UI scale"
      title={`UI scale ${percent}% · Ctrl+0 resets`}
    >
      <button
        type="button"
        className="btn btn-quiet btn-sm"
        aria-label="Smaller"
        disabled={scale <= uiScaleSteps[0]}
        onClick={() => stepAndSetUiScale(-1)}
      >
        A{MINUS}
      </button>
      {!compact && (
        <button
          type="button"
          className="btn btn-quiet btn-sm num"
          title="Reset (Ctrl+0)"
          onClick={() => stepAndSetUiScale(0)}
        >
          {percent}%
        </button>
      )}
      <button
        type="button"
        className="btn btn-quiet btn-sm"
        aria-label="Larger"
        disabled={scale >= uiScaleSteps[uiScaleSteps.length - 1]}
        onClick={() => stepAndSetUiScale(1)}
      >
        A+
      </button>
    </span>
  );
}
