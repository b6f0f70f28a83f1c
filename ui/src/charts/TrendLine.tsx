import { useState, type PointerEvent } from "react";
import {
  hoverIndex,
  labelStep,
  showsLabel,
  trendScale,
  trendSegments,
  type TrendPoint,
} from "./chartMath";
import { useWidth } from "./useWidth";

export interface TrendLineProps {
  points: readonly TrendPoint[];
  domain: [number, number];
  invert?: boolean;
  ticks?: readonly number[];
  name: string;
  height?: number;
  format?: (v: number) => string;
  tickFormat?: (v: number) => string;
}

export function TrendLine({
  points,
  domain,
  invert = false,
  ticks = [],
  name,
  height = 200,
  format = String,
  tickFormat = String,
}: TrendLineProps) {
  const [ref, width] = useWidth<HTMLDivElement>();
  const [hover, setHover] = useState<number | null>(null);
  const n = points.length;
  const s = trendScale(width, height, n, domain, invert);
  const step = labelStep(n, s.plotWidth, 48);
  const spoken =
    `${name} by season: ` +
    points.map((p) => `${p.label} ${p.value === null ? "none" : format(p.value)}`).join(", ");

  const onMove = (e: PointerEvent<SVGRectElement>) => {
    const box = e.currentTarget.getBoundingClientRect();
    const f = box.width > 0 ? s.plotWidth / box.width : 1;
    setHover(hoverIndex((e.clientX - box.left) * f, s.plotWidth, n));
  };

  const hovered = hover !== null ? points[hover] : null;
  return (
    <div ref={ref} className="trend" style={{ height }}>
      {width > 0 && (
        <svg className="chart" width={width} height={height} role="img" aria-label={spoken}>
          {ticks.map((t) => (
            <g key={t}>
              <line className="chart-grid" x1={48} x2={width - 32} y1={s.y(t)} y2={s.y(t)} />
              <text x={40} y={s.y(t) + 4} textAnchor="end">
                {tickFormat(t)}
              </text>
            </g>
          ))}
          {points.map((p, i) =>
            showsLabel(i, n, step) ? (
              <text key={i} x={s.x(i)} y={height - 8} textAnchor="middle">
                {p.label}
              </text>
            ) : null,
          )}
          {hover !== null && (
            <line
              className="trend-guide"
              x1={s.x(hover)}
              x2={s.x(hover)}
              y1={24}
              y2={height - 28}
            />
          )}
          {trendSegments(points).map((run, i) => (
            <polyline
              key={i}
              className="trend-line"
              points={run.map((j) => `${s.x(j)},${s.y(points[j].value!)}`).join(" ")}
            />
          ))}
          {points.map((p, i) =>
            p.value === null ? null : (
              <circle
                key={i}
                className="trend-dot"
                cx={s.x(i)}
                cy={s.y(p.value)}
                r={i === hover ? 5 : 3.5}
              />
            ),
          )}
          <rect
            x={48}
            y={24}
            width={Math.max(0, s.plotWidth)}
            height={Math.max(0, s.plotHeight)}
            fill="transparent"
            onPointerMove={onMove}
            onPointerLeave={() => setHover(null)}
          />
        </svg>
      )}
      {hovered && hover !== null && (
        <div
          className="chart-tip"
          style={{
            left: s.x(hover),
            top: (hovered.value === null ? 24 + s.plotHeight / 2 : s.y(hovered.value)) - 6,
            transform: "translate(-50%, -100%)",
          }}
        >
          <div className="faint">{hovered.label}</div>
          <div className="num">{hovered.value === null ? "--" : format(hovered.value)}</div>
          {hovered.note && <div className="muted">{hovered.note}</div>}
        </div>
      )}
    </div>
  );
}
