import { waterfallLayout, ovrBarsLayout, type WaterfallStep } from "./chartMath";

export function Waterfall({
  steps,
  total,
  width = 332,
  height = 170,
}: {
  steps: readonly WaterfallStep[];
  total: WaterfallStep;
  width?: number;
  height?: number;
}) {
  const w = waterfallLayout(steps, total, width, height);
  return (
    <svg
      className="chart waterfall"
      width={width}
      height={height}
      viewBox={`0 0 ${width} ${height}`}
      role="img"
      aria-label={w.label}
    >
      <line className="chart-grid" x1={0} x2={width} y1={w.zeroY} y2={w.zeroY} />
      {w.links.map((l, i) => (
        <line key={i} className="wf-link" x1={l.x1} x2={l.x2} y1={l.y} y2={l.y} />
      ))}
      {w.bars.map((b, i) => (
        <g key={i}>
          <rect
            className={`wf-${b.kind}`}
            x={b.x}
            y={b.y}
            width={b.width}
            height={b.height}
            rx={1}
          />
          <text className="value-text" x={b.x + b.width / 2} y={b.y - 4} textAnchor="middle">
            {b.text}
          </text>
          <text x={b.x + b.width / 2} y={height - 4} textAnchor="middle">
            {b.label}
          </text>
        </g>
      ))}
    </svg>
  );
}

export function OvrBars({
  points,
  width = 332,
  height = 96,
}: {
  points: readonly { label: string; value: number }[];
  width?: number;
  height?: number;
}) {
  const o = ovrBarsLayout(points, width, height);
  return (
    <svg
      className="chart ovr-bars"
      width={width}
      height={height}
      viewBox={`0 0 ${width} ${height}`}
      role="img"
      aria-label={o.label}
    >
      <rect className="ovr-panel" x={0} y={0} width={width} height={o.plot} rx={4} />
      <line className="ovr-mid" x1={0} x2={width} y1={o.y50} y2={o.y50} />
      {o.bars.map((b, i) => (
        <g key={i}>
          <rect
            x={b.x}
            y={b.y}
            width={b.width}
            height={Math.max(0, o.plot - b.y)}
            rx={2}
            fill={b.last ? "var(--team-accent)" : "var(--border-strong)"}
          />
          <text className="value-text" x={b.x + b.width / 2} y={b.y - 3} textAnchor="middle">
            {b.value}
          </text>
          <text x={b.x + b.width / 2} y={height - 4} textAnchor="middle">
            {b.label}
          </text>
        </g>
      ))}
    </svg>
  );
}
