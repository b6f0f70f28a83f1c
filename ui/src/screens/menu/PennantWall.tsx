// The pennants won in earlier careers, hung on the Main Menu's wall.
import { fitPennantLine, layPennants, pennantRoom, pennantSizes, pennantTitle } from "./menuMath";
import type { Pennant } from "./MainMenu.data";

const sleeveColor = "#f2efe6";
const feltColor = "#3a3f44";

function PennantShape({ p, w, h }: { p: Pennant; w: number; h: number }) {
  const sleeve = 0.25 * h;
  const secondary = p.secondary_color ?? sleeveColor;
  const primary = p.primary_color ?? feltColor;
  const small = Math.max(11, 0.1 * h);
  const text = (y: number, size: number, value: string, className?: string) => {
    const fit = fitPennantLine(value, size, pennantRoom(w, h, y, size));
    return (
      <text
        x={sleeve + 14}
        y={y}
        fontSize={size}
        fill={secondary}
        className={className}
        textLength={fit.length}
        lengthAdjust="spacingAndGlyphs"
      >
        {fit.text}
      </text>
    );
  };
  return (
    <g>
      <title>{`${p.year} ${pennantTitle(p)} · ${p.school}`}</title>
      <path d={`M${sleeve} 0 L${w} ${h / 2} L${sleeve} ${h} Z`} fill={primary} />
      <path
        d={`M${sleeve + 6} 6 L${w - 14} ${h / 2} L${sleeve + 6} ${h - 6}`}
        fill="none"
        stroke={secondary}
        strokeDasharray="4 3"
        strokeWidth="1.2"
      />
      <rect width={sleeve} height={h} fill={secondary} />
      <circle cx={sleeve / 2} cy={8} r="2.5" className="pin" />
      <circle cx={sleeve / 2} cy={h - 8} r="2.5" className="pin" />
      {text(0.42 * h, 0.4 * h, String(p.year), "pennant-year")}
      {text(0.42 * h + small + 4, small, pennantTitle(p))}
      {text(0.42 * h + 2 * small + 8, small, p.school, "pennant-school")}
    </g>
  );
}

export function PennantWall({ pennants }: { pennants: readonly Pennant[] }) {
  const { placed, height } = layPennants(pennants.map((p) => p.kind));
  const empty = pennantSizes.conference;
  return (
    <svg
      className="pennant-wall"
      viewBox={`0 0 800 ${height}`}
      preserveAspectRatio="xMaxYMin meet"
      aria-hidden="true"
    >
      <defs>
        <linearGradient id="wall-fade" x1="0" x2="1">
          <stop offset="0" stopColor="white" stopOpacity="0.3" />
          <stop offset="0.35" stopColor="white" stopOpacity="1" />
        </linearGradient>
        <mask id="wall-mask">
          <rect width="800" height={height} fill="url(#wall-fade)" />
        </mask>
      </defs>
      <g mask="url(#wall-mask)">
        {pennants.length === 0 ? (
          <path
            transform={`translate(${752 - empty.w} 88)`}
            d={`M0 0 L${empty.w} ${empty.h / 2} L0 ${empty.h} Z`}
            className="pennant-outline"
          />
        ) : (
          placed.map((at, i) => (
            <g
              key={i}
              transform={`translate(${at.x} ${at.y}) rotate(${at.turn} ${0.125 * at.h} 8)`}
            >
              <PennantShape p={pennants[i]} w={at.w} h={at.h} />
            </g>
          ))
        )}
      </g>
    </svg>
  );
}
