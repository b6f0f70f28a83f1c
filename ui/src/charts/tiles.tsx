// Tiles, meters and small bars.
import type { CSSProperties, ReactNode } from "react";
import { TitleLine } from "../components/TitleLine";
import { formatTenth, heatClass } from "../format/numbers";
import { clamp, signedTenth } from "./chartMath";

export function StatTile({
  label,
  value,
  sub,
  tone,
  rating,
  numeric,
}: {
  label: ReactNode;
  value: ReactNode;
  sub?: ReactNode;
  tone?: string;
  rating?: number | null;
  numeric?: boolean;
}) {
  const cls =
    rating !== undefined && rating !== null
      ? `stat heat ${heatClass(rating)}`
      : tone
        ? `stat ${tone}`
        : "stat";
  return (
    <div className={cls}>
      <TitleLine className="stat-label" text={label} most={24} />
      <span className={numeric ? "stat-value num" : "stat-value"}>{value}</span>
      {sub !== undefined && <TitleLine className="stat-sub" text={sub} most={48} />}
    </div>
  );
}

export function Tiles({
  columns,
  dense,
  children,
}: {
  columns: number;
  dense?: boolean;
  children: ReactNode;
}) {
  return (
    <div
      className={["tiles", dense && "dense", columns > 2 && "many"].filter(Boolean).join(" ")}
      style={{ "--cols": columns } as CSSProperties}
    >
      {children}
    </div>
  );
}

export function RatingTiles({
  labels,
  values,
  columns = 4,
  off = [],
  dense,
}: {
  labels: readonly ReactNode[];
  values: readonly number[];
  columns?: number;
  off?: readonly number[];
  dense?: boolean;
}) {
  return (
    <Tiles columns={columns} dense={dense}>
      {values.map((v, i) => (
        <div key={i} className={off.includes(i) ? "stat off" : `stat heat ${heatClass(v)}`}>
          <span className="stat-label">{labels[i]}</span>
          <span className="stat-value num">{v}</span>
        </div>
      ))}
    </Tiles>
  );
}

export function Meter({
  label,
  value,
  max,
  unit = String,
  ticks,
}: {
  label: ReactNode;
  value: number;
  max: number;
  unit?: (v: number) => ReactNode;
  ticks?: boolean;
}) {
  const fill = max > 0 ? clamp(value / max, 0, 1) : value > 0 ? 1 : 0;
  return (
    <div className={value > max ? "meter over" : "meter"}>
      <div className="meter-head">
        <span>{label}</span>
        <span className="num">
          {unit(value)} / {unit(max)}
        </span>
      </div>
      <div className="meter-track">
        <div className="meter-fill" style={{ width: `${fill * 100}%` }} />
        {ticks &&
          max <= 24 &&
          Array.from({ length: max }, (_, i) => (
            <span key={i} className="meter-tick" style={{ left: `${((i + 1) / max) * 100}%` }} />
          ))}
      </div>
    </div>
  );
}

export function Level({ value, max = 100 }: { value: number; max?: number }) {
  const v = clamp(value, 0, max);
  return (
    <span className="level">
      <span className="num">{value}</span>
      <span className="level-track">
        <span
          className="level-fill"
          style={{ display: "block", width: `${max > 0 ? (v / max) * 100 : 0}%` }}
        />
      </span>
    </span>
  );
}

export function Pips({
  value,
  max = 5,
  next,
  label = "Level",
}: {
  value: number;
  max?: number;
  next?: number;
  label?: string;
}) {
  const spoken = `${label} ${value} of ${max}` + (next !== undefined ? `, ${next} building` : "");
  return (
    <span className="pips" role="img" aria-label={spoken}>
      {Array.from({ length: max }, (_, i) => (
        <span
          key={i}
          className={i < value ? "pip on" : next !== undefined && i < next ? "pip next" : "pip"}
        />
      ))}
    </span>
  );
}

export function MiniBar({
  value,
  tone,
  width = 44,
}: {
  value: number;
  tone?: string;
  width?: number;
}) {
  return (
    <span className={tone ? `minibar ${tone}` : "minibar"} style={{ width }}>
      <span className="minibar-fill" style={{ width: `${clamp(value, 0, 100)}%` }} />
    </span>
  );
}

export function ContributionBar({
  value,
  scale,
  text,
  caption,
  base,
}: {
  value: number;
  scale: number;
  text?: ReactNode;
  caption?: ReactNode;
  base?: boolean;
}) {
  const share = Math.min(1, Math.abs(value) / (scale || 1));
  const width = (base ? 100 : 50) * share;
  const rounded = Math.round(value * 10) / 10;
  const tone = rounded > 0 ? "good" : rounded < 0 ? "bad" : "muted";
  const shown = text ?? (base ? formatTenth(value) : signedTenth(value));
  return (
    <div className={base ? "contrib base" : "contrib"}>
      <div className="contrib-row">
        <span className="contrib-track">
          <span
            className={value < 0 ? "contrib-bar down" : "contrib-bar up"}
            style={{ width: `${width}%` }}
          />
        </span>
        <span
          className={text !== undefined || base ? "contrib-text num" : `contrib-text num ${tone}`}
        >
          {shown}
        </span>
      </div>
      {caption && <span className="contrib-caption">{caption}</span>}
    </div>
  );
}
