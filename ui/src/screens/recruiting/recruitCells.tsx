// The small cells the recruiting tables share.
import type { RecruitRow, RatingWindow } from "../../api/replies/recruiting";
import { CutText } from "../../components/CutText";
import { Rating } from "../../components/badges";
import { capMark, classIndex, faceKey } from "../../faces/makeFace";
import { PlayerFace } from "../../faces/PlayerFace";
import { MINUS } from "../../format/numbers";
import { ordinal } from "../../format/ordinal";
import { SchoolSwatch } from "../../schools/schools";
import type { SchoolColors } from "../../theme/teamPalette";
import { countText, needLabels, needLevel } from "./recruitingMath";
import { linePlaceText } from "./signingMath";
import { Place } from "../../components/NameParts";

const range = (r: RatingWindow | null) => (r ? ([r.lo, r.hi] as const) : null);

export function OvrCell({ row }: { row: RecruitRow }) {
  return <Rating value={range(row.ovr)} />;
}

type FacedRecruit = Pick<RecruitRow, "id" | "first_name" | "last_name" | "hometown" | "home_state">;

/** A recruit's portrait as an incoming player, in a school's colours once he has signed there. */
export function RecruitPortrait({
  r,
  size,
  colors,
  school,
}: {
  r: FacedRecruit;
  size: number;
  colors: SchoolColors | null;
  school?: string;
}) {
  return (
    <PlayerFace
      faceKey={faceKey({
        id: r.id,
        first: r.first_name,
        last: r.last_name,
        hometown: r.hometown,
        home_state: r.home_state,
      })}
      year={classIndex("IN")}
      size={size}
      colors={colors}
      mark={school ? capMark(school) : undefined}
      backdrop
      title={`${r.first_name} ${r.last_name} portrait`}
    />
  );
}

export function TargetToggle({
  on,
  disabled,
  onToggle,
}: {
  on: boolean;
  disabled?: boolean;
  onToggle: () => void;
}) {
  return (
    <button
      type="button"
      className={on ? "target-toggle on" : "target-toggle"}
      aria-label={on ? "Remove from targets" : "Add to targets"}
      title={on ? "Target" : "Add to targets"}
      disabled={disabled}
      onClick={(e) => {
        e.stopPropagation();
        onToggle();
      }}
    >
      {on ? "◉" : "◎"}
    </button>
  );
}

export function InterestPlace({ row }: { row: RecruitRow }) {
  if (row.signed_with !== null) {
    return (
      <span className="signed-cell">
        Signed <CutText text={row.signed_with} className="muted signed-school" />
      </span>
    );
  }
  return <span className={row.rank === 1 ? "num good" : "num"}>{ordinal(row.rank)}</span>;
}

export function GapCell({ row }: { row: RecruitRow }) {
  if (row.signed_with !== null) return <span className="muted">–</span>;
  if (row.gap === 0) return <span className="num muted">0</span>;
  if (row.gap > 0) return <span className="num good">+{row.gap}</span>;
  return (
    <span className="num muted">
      {MINUS}
      {Math.abs(row.gap)}
    </span>
  );
}

export function GainBar({ row }: { row: RecruitRow }) {
  if (row.pitches === 0) return <span className="muted">–</span>;
  const title =
    countText(row.pitches, "pitch", "pitches") + (row.busts > 0 ? `, ${row.busts} busted` : "");
  return (
    <span className="gain-bar" title={title}>
      <span className="gain-track">
        <span className="gain-fill" style={{ width: `${Math.min(1, row.gained / 40) * 100}%` }} />
      </span>
      <span className={row.gained > 0 ? "num good" : "num faint"}>+{row.gained}</span>
      {row.busts > 0 && <span className="num bad">{row.busts}✕</span>}
    </span>
  );
}

const weekWords = ["–", "pitched", "busted"];

export function WeekPips({ weeks, current }: { weeks: readonly number[]; current: number }) {
  const title = [1, 2, 3, 4]
    .map((w) => `Wk ${w}: ${weekWords[weeks[w - 1] ?? 0] ?? "–"}`)
    .join(" · ");
  return (
    <span className="week-pips" title={title}>
      {[1, 2, 3, 4].map((w) => {
        const v = weeks[w - 1] ?? 0;
        const cls = [
          "week-pip",
          v === 1 && "pitched",
          v === 2 && "busted",
          w === current && "now",
          w > current && "later",
        ]
          .filter(Boolean)
          .join(" ");
        return <span key={w} className={cls} />;
      })}
    </span>
  );
}

export function ClosestRival({ row }: { row: RecruitRow }) {
  if (!row.rival || !row.rival_colors) return <span className="muted">–</span>;
  return (
    <span className={row.rank === 1 ? "rival faint" : "rival"}>
      <SchoolSwatch colors={row.rival_colors} size="small" /> <CutText text={row.rival} />
    </span>
  );
}

export function OvrReveal({ row, before }: { row: RecruitRow; before: number | null }) {
  const after = row.ovr ? (row.ovr.lo + row.ovr.hi) / 2 : null;
  const change = before !== null && after !== null ? Math.round(after - before) : null;
  return (
    <span className="ovr-reveal">
      <OvrCell row={row} />
      {change !== null && (
        <span className={change > 0 ? "num good" : change < 0 ? "num bad" : "num muted"}>
          {change > 0 ? `+${change}` : change < 0 ? `${MINUS}${-change}` : "±0"}
        </span>
      )}
    </span>
  );
}

export function NeedCell({ row }: { row: RecruitRow }) {
  return (
    <span className="need-cell" title={`${row.depth} returning at ${row.position}`}>
      <b>{needLabels[needLevel(row.need)]}</b> <span className="faint">{row.depth} back</span>
    </span>
  );
}

export function RecruitName({ row, flag }: { row: RecruitRow; flag?: "week" | "all" }) {
  let mark = null;
  if (flag && row.signed_with === null && row.pitches > 0) {
    if (row.pitched_this_week)
      mark = (
        <span className="pitched-flag" title="Pitched this week">
          Pitched
        </span>
      );
    else if (flag === "all")
      mark = (
        <span className="pitch-count faint">{countText(row.pitches, "pitch", "pitches")}</span>
      );
  }
  return (
    <span className="recruit-name">
      <span className="recruit-name-line">
        <span className="recruit-who" title={`${row.first_name} ${row.last_name}`}>
          <span className="recruit-first">{row.first_name}</span> <b>{row.last_name}</b>
        </span>
      </span>
      <span className="recruit-home-line">
        <span className="faint recruit-home" title={`${row.hometown}, ${row.home_state}`}>
          <Place city={row.hometown} state={row.home_state} />
        </span>
        {mark}
      </span>
    </span>
  );
}

export function LinePlace({ row }: { row: RecruitRow }) {
  if (row.signed_with !== null) return <InterestPlace row={row} />;
  if (!row.line) return <span className="muted">Out</span>;
  const t = linePlaceText(row.line);
  return (
    <span className="line-place" title={t.title}>
      <b className={t.up ? "good" : undefined}>{t.text}</b>
      {t.school && (
        <span className="line-place-school">
          <SchoolSwatch colors={t.school.colors} size="lead" />
          <bdi>{t.school.school}</bdi>
          {t.suffix}
        </span>
      )}
    </span>
  );
}
