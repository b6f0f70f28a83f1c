// Season grades as bars around a zero line, with the exceeded and failed lines and the schools.
import { useState, type PointerEvent } from "react";
import { useWidth } from "../../charts/useWidth";
import type { CareerSeason } from "./career.data";
import { formatSigned } from "../../format/numbers";
import { chartHeight, gradeChart, signedOne } from "./careerMath";
import { VerdictChip } from "./careerTables";
import { isolated } from "../../format/textDirection";

/** `seasons` newest first, as the career reply lists them. */
export function GradeChart({ seasons }: { seasons: readonly CareerSeason[] }) {
  const [ref, width] = useWidth<HTMLDivElement>();
  const [hover, setHover] = useState<number | null>(null);
  const oldest = [...seasons].reverse();
  const g = gradeChart(oldest, width);
  const n = oldest.length;

  const onMove = (e: PointerEvent<SVGRectElement>) => {
    const box = e.currentTarget.getBoundingClientRect();
    const i = g.column > 0 ? Math.floor((e.clientX - box.left) / g.column) : -1;
    setHover(i >= 0 && i < n ? i : null);
  };

  const top = g.y(g.scale);
  const bottom = g.y(-g.scale);
  const hovered = hover !== null ? oldest[hover] : null;
  const newest = n > 0 ? g.bars[n - 1] : null;
  const newestGrade = n > 0 ? oldest[n - 1].grade : 0;
  return (
    <div ref={ref} className="grade-chart" style={{ height: chartHeight }}>
      {width > 0 && (
        <svg className="chart" width={width} height={chartHeight} role="img" aria-label={g.label}>
          {hover !== null && (
            <rect
              className="grade-hover"
              x={g.plotLeft + g.column * hover}
              y={top}
              width={g.column}
              height={bottom - top}
            />
          )}
          {[
            { grade: 8, text: "Exceeded" },
            { grade: -12, text: "Failed" },
          ].map((r) => (
            <g key={r.grade}>
              <line
                className="grade-ref"
                x1={g.plotLeft}
                x2={g.plotRight}
                y1={g.y(r.grade)}
                y2={g.y(r.grade)}
                strokeDasharray="3 4"
              />
              <text x={g.plotRight + 8} y={g.y(r.grade) + 4}>
                {r.text}
              </text>
            </g>
          ))}
          <text x={32} y={top + 4} textAnchor="end">
            {formatSigned(g.scale)}
          </text>
          <text x={32} y={g.zero + 4} textAnchor="end">
            0
          </text>
          <text x={32} y={bottom + 4} textAnchor="end">
            {formatSigned(-g.scale)}
          </text>
          <line className="chart-zero" x1={g.plotLeft} x2={g.plotRight} y1={g.zero} y2={g.zero} />
          {g.schoolMarks.map((m) => (
            <g key={m.i}>
              <text className="grade-school" x={m.x + 4} y={16}>
                {isolated(m.school)}
              </text>
              {m.i > 0 && (
                <line
                  className="grade-change"
                  x1={m.x}
                  x2={m.x}
                  y1={8}
                  y2={150}
                  strokeDasharray="2 3"
                />
              )}
            </g>
          ))}
          {g.bars.map((b, i) => (
            <rect
              key={oldest[i].year}
              className={`grade-bar ${b.tone}`}
              x={b.x}
              y={b.y}
              width={b.width}
              height={b.height}
              rx={b.radius}
            />
          ))}
          {newest && (
            <text
              className="grade-value"
              x={newest.centre}
              y={newestGrade >= 0 ? newest.y - 6 : newest.y + newest.height + 15}
              textAnchor="middle"
            >
              {signedOne(newestGrade)}
            </text>
          )}
          {g.yearLabels.map((l) => (
            <text key={l.i} x={l.x} y={168} textAnchor="middle">
              {l.text}
            </text>
          ))}
          <rect
            x={g.plotLeft}
            y={top}
            width={Math.max(0, g.plotWidth)}
            height={Math.max(0, bottom - top)}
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
            left: g.bars[hover].centre,
            top: Math.min(g.bars[hover].y, g.zero) - 6,
            transform: "translate(-50%, -100%)",
          }}
        >
          <div className="faint">{hovered.year}</div>
          <div>
            <strong>
              <bdi>{hovered.school}</bdi>
            </strong>
          </div>
          <div className="muted">
            {hovered.w}-{hovered.l}
          </div>
          <VerdictChip season={hovered} />
        </div>
      )}
    </div>
  );
}
