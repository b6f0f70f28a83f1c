// A recruit's signing line drawn as a chain of schools, optionally moving from an earlier line.
import { Fragment, useEffect, useState, type CSSProperties } from "react";
import type { LineSchool, SigningLine } from "../../api/replies/recruiting";
import { prefersReducedMotion } from "../../prefs/motion";
import { teamPalette } from "../../theme/teamPalette";
import { chainParts } from "./signingMath";

function chipStyle(s: LineSchool): CSSProperties {
  const p = teamPalette(s.colors.primary, s.colors.secondary);
  return { background: p["--team"], color: p["--team-ink"], borderColor: s.colors.secondary };
}

export function SchoolChip({
  school,
  count,
  title,
}: {
  school: LineSchool;
  count?: boolean;
  title?: string;
}) {
  return (
    <span className="school-chip" style={chipStyle(school)} title={title}>
      <bdi>{school.school}</bdi>
      {count && <span className="chip-open num">{school.open}</span>}
    </span>
  );
}

export function LineChain({
  line,
  before,
  delay = 600,
  skip,
  tail = true,
  most,
}: {
  line: SigningLine;
  before?: SigningLine | null;
  delay?: number;
  skip?: boolean;
  tail?: boolean;
  most?: number;
}) {
  const animate = !!before && !prefersReducedMotion();
  const [switched, setSwitched] = useState(!animate);
  useEffect(() => {
    if (!animate || skip) {
      setSwitched(true);
      return;
    }
    setSwitched(false);
    const t = window.setTimeout(() => setSwitched(true), delay);
    return () => window.clearTimeout(t);
  }, [animate, skip, delay, line, before]);

  const shownLine = switched || !before ? line : before;
  const parts = chainParts(shownLine, most);
  const gone =
    switched && before
      ? chainParts(before, most).shown.filter(
          (b) => !parts.shown.some((s) => s.school === b.school),
        )
      : [];
  const fresh = (s: LineSchool) =>
    switched && before && !before.ahead.some((b) => b.school === s.school);
  const bumped = switched && before && line.out > before.out;
  const pulse = switched && before && line.place === 1 && before.place > 1;
  const items = [
    parts.out > 0 && (
      <span
        key="out"
        className={bumped ? "chain-out bump" : "chain-out"}
        title="Passed on him or filled up"
      >
        {parts.out} out
      </span>
    ),
    ...gone.map((s) => (
      <span key={`gone-${s.school}`} className="chain-leaving">
        <SchoolChip school={s} count />
      </span>
    )),
    ...parts.shown.map((s) => (
      <span key={s.school} className={fresh(s) ? "chain-entering" : undefined}>
        <SchoolChip school={s} count title={`${s.school} · ${s.open} open`} />
      </span>
    )),
    parts.more > 0 && (
      <span key="more" className="chain-more num">
        +{parts.more}
      </span>
    ),
    <span
      key="you"
      className={["chain-you", parts.lead && "lead", pulse && "pulse"].filter(Boolean).join(" ")}
    >
      You
    </span>,
    tail && shownLine.next && (
      <SchoolChip
        key="next"
        school={shownLine.next}
        title={
          parts.lead
            ? `${shownLine.next.school} gets him if you pass`
            : `${shownLine.next.school} is next behind you`
        }
      />
    ),
  ].filter(Boolean);
  return (
    <span className="line-chain">
      {items.map((item, i) => (
        <Fragment key={i}>
          {i > 0 && <span className="chain-sep">›</span>}
          {item}
        </Fragment>
      ))}
    </span>
  );
}
