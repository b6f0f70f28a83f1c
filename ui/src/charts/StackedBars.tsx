import { useState, type PointerEvent } from "react";
import {
  activePart,
  labelStep,
  showsLabel,
  sideLabels,
  stackParts,
  stackScale,
  type StackPart,
  type StackPoint,
  type StackSeries,
} from "./chartMath";
import { useWidth } from "./useWidth";

export interface StackedBarsProps {
  series: readonly StackSeries[];
  negatives?: readonly StackSeries[];
  points: readonly StackPoint[];
  negativeName?: string;
  ticks: readonly number[];
  name: string;
  height?: number;
  format?: (v: number) => string;
  tickFormat?: (v: number) => string;
}

const sum = (xs: readonly number[] = []) => xs.reduce((a, b) => a + b, 0);

// A bar's rectangle, with rounded top corners when it tops its stack.
function partPath(x: number, w: number, p: StackPart): string {
  const r = p.top ? Math.min(4, p.height, w / 2) : 0;
  const y = p.y;
  const b = p.y + p.height;
  return `M${x},${b}V${y + r}Q${x},${y} ${x + r},${y}H${x + w - r}Q${x + w},${y} ${x + w},${y + r}V${b}Z`;
}

export function StackedBars({
  series,
  negatives = [],
  points,
  negativeName = "",
  ticks,
  name,
  height = 240,
  format = String,
  tickFormat = String,
}: StackedBarsProps) {
  const [ref, width] = useWidth<HTMLDivElement>();
  const [hover, setHover] = useState<{ index: number; y: number } | null>(null);
  const n = points.length;
  const s = stackScale(width, height, n, ticks);
  const step = labelStep(n, s.plotWidth, 44);
  const bars = points.map((p) => stackParts(p, s.y));
  const spoken =
    `${name} and ${negativeName} by season: ` +
    points
      .map(
        (p) =>
          `${p.label}: revenue ${format(sum(p.parts))}, ${negativeName} ${format(sum(p.negatives))}`,
      )
      .join(", ");

  const onMove = (e: PointerEvent<SVGRectElement>) => {
    const svg = e.currentTarget.ownerSVGElement!.getBoundingClientRect();
    const f = svg.width > 0 ? width / svg.width : 1;
    const x = (e.clientX - svg.left) * f;
    const y = (e.clientY - svg.top) * f;
    const index = Math.floor((x - 56) / s.slot);
    setHover(index >= 0 && index < n ? { index, y } : null);
  };

  const last = bars[n - 1] ?? [];
  const labels = sideLabels(last, series, negatives.length ? negativeName : undefined);
  const active = hover ? activePart(bars[hover.index], hover.y) : null;

  return (
    <div className="stacked">
      <div className="legend">
        {[...series, ...negatives].map((x) => (
          <span key={x.name}>
            <span className="chip" style={{ background: x.color }} />
            <bdi>{x.name}</bdi>
          </span>
        ))}
      </div>
      <div ref={ref} style={{ position: "relative", height }}>
        {width > 0 && (
          <svg className="chart" width={width} height={height} role="img" aria-label={spoken}>
            {hover && (
              <rect
                className="stack-slot hover"
                x={56 + s.slot * hover.index}
                y={16}
                width={s.slot}
                height={s.plotHeight}
              />
            )}
            {ticks.map((t) => (
              <g key={t}>
                <line
                  className={t === 0 ? "chart-zero" : "chart-grid"}
                  x1={56}
                  x2={width - 172}
                  y1={s.y(t)}
                  y2={s.y(t)}
                />
                <text x={48} y={s.y(t) + 4} textAnchor="end">
                  {tickFormat(t)}
                </text>
              </g>
            ))}
            {bars.map((parts, i) => {
              const x = s.centre(i) - s.barWidth / 2;
              return (
                <g key={i}>
                  {parts.map((p, j) => (
                    <path
                      key={j}
                      d={partPath(x, s.barWidth, p)}
                      fill={(p.negative ? negatives : series)[p.series]?.color}
                      opacity={active && hover?.index === i && active !== p ? 0.75 : 1}
                    />
                  ))}
                  {showsLabel(i, n, step) && (
                    <text x={s.centre(i)} y={height - 8} textAnchor="middle">
                      {points[i].label}
                    </text>
                  )}
                </g>
              );
            })}
            {labels.map((l) => (
              <text key={l.text} x={s.centre(n - 1) + s.barWidth / 2 + 8} y={l.y + 4}>
                {l.text}
              </text>
            ))}
            <rect
              x={56}
              y={16}
              width={Math.max(0, s.plotWidth)}
              height={Math.max(0, s.plotHeight)}
              fill="transparent"
              onPointerMove={onMove}
              onPointerLeave={() => setHover(null)}
            />
          </svg>
        )}
        {hover && (
          <StackTip
            point={points[hover.index]}
            x={s.centre(hover.index)}
            barWidth={s.barWidth}
            height={height}
            active={active}
            series={series}
            negatives={negatives}
            negativeName={negativeName}
            format={format}
          />
        )}
      </div>
    </div>
  );
}

function StackTip({
  point,
  x,
  barWidth,
  height,
  active,
  series,
  negatives,
  negativeName,
  format,
}: {
  point: StackPoint;
  x: number;
  barWidth: number;
  height: number;
  active: StackPart | null;
  series: readonly StackSeries[];
  negatives: readonly StackSeries[];
  negativeName: string;
  format: (v: number) => string;
}) {
  const rows: { key: string; color?: string; label: string; value: string; on: boolean }[] = [];
  for (let i = series.length - 1; i >= 0; i--) {
    rows.push({
      key: `p${i}`,
      color: series[i].color,
      label: series[i].name,
      value: format(point.parts[i] ?? 0),
      on: Boolean(active && !active.negative && active.series === i),
    });
  }
  negatives.forEach((ns, i) => {
    rows.push({
      key: `n${i}`,
      color: ns.color,
      label: ns.name,
      value: format(point.negatives?.[i] ?? 0),
      on: Boolean(active && active.negative && active.series === i),
    });
  });
  if (negatives.length)
    rows.push({ key: "neg", label: negativeName, value: format(sum(point.negatives)), on: false });
  for (const [label, value] of point.rows ?? []) {
    rows.push({ key: `r${label}`, label, value: String(value), on: false });
  }

  // Left of the bar unless that comes within 230 of the chart's left edge.
  const right = x - barWidth / 2 - 230 < 0;
  const rowH = 20;
  const activeRow = rows.findIndex((r) => r.on);
  const tipH = 28 + rows.length * rowH;
  const top = active
    ? Math.max(0, Math.min(height - tipH, active.mid - (28 + activeRow * rowH + rowH / 2)))
    : 16;
  const style = right
    ? { left: x + barWidth / 2 + 10, top }
    : { right: `calc(100% - ${x - barWidth / 2 - 10}px)`, top };
  return (
    <div className={right ? "chart-tip right" : "chart-tip"} style={style}>
      <div className="faint">{point.label}</div>
      {rows.map((r) => (
        <div key={r.key} className={r.on ? "tip-row active" : "tip-row"}>
          {r.color ? (
            <span className="chip" style={{ background: r.color }} />
          ) : (
            <span className="chip" />
          )}
          <span>{r.label}</span>
          <span className="tip-value num">{r.value}</span>
        </div>
      ))}
      {active && <span className="arrow" style={{ top: active.mid - top - 5 }} />}
    </div>
  );
}
