// Home's league panels: the national ranks of the two teams of the week ahead and the league's
// notes of the week.
import { NamesInText } from "../../components/NameParts";
import type { CSSProperties } from "react";
import type { MetricRank, WeekNote } from "../../api/replies/weekReport";
import { Section } from "../../components/frame";
import { ordinal } from "../../format/ordinal";
import { useSchoolNames } from "../../schools/schools";
import { metricText, rankBar, rankPairs } from "./leagueMath";

function Side({ m, theirs }: { m: MetricRank; theirs?: boolean }) {
  const bar = { width: `${rankBar(m.teams, m.national)}%` } as CSSProperties;
  return (
    <span className={theirs ? "rank-side theirs" : "rank-side"}>
      <span className="rank-value num">
        {metricText(m)} <span className="faint">{ordinal(m.national)}</span>
      </span>
      <span className="rank-track">
        <span className="rank-fill" style={bar} />
      </span>
    </span>
  );
}

export function NationalRank({
  ours,
  theirs,
}: {
  ours: readonly MetricRank[] | null;
  theirs: readonly MetricRank[] | null;
}) {
  const pairs = rankPairs(ours, theirs);
  if (pairs.length === 0) return null;
  return (
    <Section label="National rank">
      <div className="rank-rows">
        {pairs.map(([a, b]) => (
          <div key={a.key} className="rank-row" title={a.title}>
            <Side m={a} />
            <span className="rank-label eyebrow">{a.label}</span>
            <Side m={b} theirs />
          </div>
        ))}
      </div>
    </Section>
  );
}

export function AroundTheLeague({ notes }: { notes: readonly WeekNote[] | null }) {
  const schools = useSchoolNames();
  if (!notes?.length) return null;
  return (
    <Section label="Around the league">
      <ul className="league-notes">
        {notes.map((n, i) => (
          <li key={i}>
            <span className="faint">{n.label}</span>{" "}
            <NamesInText text={n.title} names={[n.school, ...schools]} />
          </li>
        ))}
      </ul>
    </Section>
  );
}
