// The projected win total as a normal curve over its likely range, with last season's mark and
// the chance of any count or more under the pointer.
import { useState } from "react";
import type { PreviewProjection } from "./SeasonPreview.data";
import { chanceOfAtLeast, oddsText, winChart } from "./seasonPreviewMath";

export function WinTotalChart({
  projection,
  lastWins,
}: {
  projection: PreviewProjection;
  lastWins: number | null;
}) {
  const chart = winChart(projection, lastWins);
  const [hover, setHover] = useState<number | null>(null);
  const drawable = chart.curve !== null;
  const lastShown = lastWins !== null && lastWins >= chart.low && lastWins <= chart.high;
  const pick = (e: React.PointerEvent<SVGSVGElement>) => {
    const box = e.currentTarget.getBoundingClientRect();
    const share = Math.min(1, Math.max(0, (e.clientX - box.left) / Math.max(box.width, 1)));
    setHover(Math.round(chart.low + share * (chart.high - chart.low)));
  };
  return (
    <div className="win-chart">
      <div className="win-readout">
        {hover === null ? (
          <>
            <b>{Math.round(chart.mean)} wins</b>{" "}
            <span className="muted">
              projected · likely {chart.likelyLow}–{chart.likelyHigh}
            </span>
          </>
        ) : (
          <>
            <b>{hover}+ wins</b>{" "}
            <span className="muted">{oddsText(chanceOfAtLeast(chart, hover))}</span>
          </>
        )}
      </div>
      <svg
        role="img"
        aria-label={chart.label}
        viewBox="0 0 100 120"
        preserveAspectRatio="none"
        className="win-curve"
        onPointerMove={drawable ? pick : undefined}
        onPointerLeave={() => setHover(null)}
      >
        {drawable && (
          <>
            <path d={chart.curve!} className="curve-area" />
            {chart.likelyCurve && <path d={chart.likelyCurve} className="curve-likely" />}
            <line
              x1={chart.x(chart.mean)}
              x2={chart.x(chart.mean)}
              y1={chart.y(chart.mean)}
              y2={119.5}
              className="curve-mean"
            />
            {lastShown && (
              <line
                x1={chart.x(lastWins!)}
                x2={chart.x(lastWins!)}
                y1={0}
                y2={120}
                className="curve-last"
              />
            )}
            {hover !== null && (
              <line
                x1={chart.x(hover)}
                x2={chart.x(hover)}
                y1={chart.y(hover)}
                y2={119.5}
                className="curve-hover"
              />
            )}
          </>
        )}
        <line x1={0} x2={100} y1={119.5} y2={119.5} className="curve-base" />
      </svg>
      <div className="win-axis faint num">
        <span>{chart.low}</span>
        <span className="win-key">
          <span className="key-mean" aria-hidden="true" /> Projection
          {lastWins !== null && (
            <>
              {" "}
              <span className="key-last" aria-hidden="true" /> Last season ({lastWins})
            </>
          )}
        </span>
        <span>{chart.high}</span>
      </div>
    </div>
  );
}
