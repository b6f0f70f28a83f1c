import { ClampText } from "./CutText";
import { formatMoney, formatSigned, gradeClass, heatClass } from "../format/numbers";
import { finishLabels, finishText } from "../naming/labels";

export type RatingValue = number | readonly [number, number] | null | undefined;

export function Rating({ value, size, off }: { value: RatingValue; size?: "lg"; off?: boolean }) {
  const lg = size === "lg" ? " rating-lg" : "";
  if (value === null || value === undefined) return <span className={`rating hidden${lg}`}>—</span>;
  if (Array.isArray(value)) {
    const [lo, hi] = value as readonly [number, number];
    const wide = hi - lo > 5 ? " wide" : "";
    return (
      <span className={`rating range ${heatClass((lo + hi) / 2)}${wide}${lg} num`}>
        {lo}–{hi}
      </span>
    );
  }
  const v = value as number;
  if (off) return <span className={`rating off${lg} num`}>{v}</span>;
  return <span className={`rating ${heatClass(v)}${lg} num`}>{v}</span>;
}

export function GradeBadge({ grade }: { grade?: string | null }) {
  if (!grade) {
    return (
      <span className="grade hidden" title="Not scouted">
        ?
      </span>
    );
  }
  return <span className={`grade ${gradeClass(grade)}`}>{grade}</span>;
}

export function Stars({ count, of = 5 }: { count: number; of?: number }) {
  return (
    <span className="stars" role="img" aria-label={`${count} stars`}>
      {Array.from({ length: of }, (_, i) => (
        <span key={i} className={i < count ? "star lit" : "star"} aria-hidden="true">
          ★
        </span>
      ))}
    </span>
  );
}

export function PosTag({ position, quiet }: { position: string; quiet?: boolean }) {
  return <span className={quiet ? "tag tag-quiet" : "tag"}>{position}</span>;
}

/** A signed change; `afterValue` marks one written right after the value it changed, where a
 * bare "0" would read as one more digit of it ("19 0"), so it shows "±0". */
export function Signed({
  value,
  digits = 0,
  invert = false,
  money = false,
  afterValue = false,
}: {
  value: number;
  digits?: number;
  invert?: boolean;
  money?: boolean;
  afterValue?: boolean;
}) {
  const tone = value === 0 ? "muted" : value > 0 !== invert ? "good" : "bad";
  const text = money ? formatMoney(value, true) : formatSigned(value, digits);
  return <span className={`num ${tone}`}>{afterValue && value === 0 ? `±${text}` : text}</span>;
}

export function Money({ value }: { value: number }) {
  return <span className="num">{formatMoney(value)}</span>;
}

/** A season's finish in a table: faint without postseason play, good for a title. */
export function FinishCell({ finish }: { finish: string }) {
  const tone = !finishLabels[finish] ? "faint" : finish === "champion" ? "good" : undefined;
  // A finish named by the universe's title at its bound keeps to two lines.
  return <ClampText className={tone} text={finishText(finish)} most={24} />;
}
