// The career tables and cells shared by the Career screen and the coach history dialog.
import { ProgramLink } from "../../links/links";
import { SchoolLine } from "../../links/SchoolLine";
import { EN_DASH } from "../../format/numbers";
import { Signed } from "../../components/badges";
import { Section } from "../../components/frame";
import { relabel, relabelAll } from "../../naming/naming";
import { DataTable, type Column } from "../../tables/DataTable";
import type { CareerSeason, CoachHonor, CoachStop } from "./career.data";
import { departureLabels, signedOne, verdictLabels, winPct } from "./careerMath";

export function VerdictChip({
  season,
}: {
  season: Pick<CareerSeason, "fired" | "verdict" | "grade">;
}) {
  if (season.fired)
    return <span className="verdict-chip bad">Fired {signedOne(season.grade)}</span>;
  const v = verdictLabels[season.verdict];
  return (
    <span className={v.tone ? `verdict-chip ${v.tone}` : "verdict-chip"}>
      {v.label} {signedOne(season.grade)}
    </span>
  );
}

// Read through the naming in force when the table is drawn.
const stopColumns: readonly Column<CoachStop>[] = relabelAll([
  {
    key: "school",
    label: "School",
    // One line, cut with "…": a school of one long word would hold the table wider than its box.
    render: (s) => <SchoolLine id={s.program_id} school={s.school} />,
  },
  {
    key: "years",
    label: "Years",
    render: (s) => <span className="num stop-years">{`${s.first}${EN_DASH}${s.last ?? ""}`}</span>,
  },
  { key: "rec", label: "W-L", align: "right", render: (s) => `${s.w}-${s.l}` },
  {
    key: "pct",
    label: "Pct",
    align: "right",
    hide: 1,
    render: (s) => <span className="muted">{winPct(s.w, s.l)}</span>,
  },
  {
    key: "ncaa",
    label: "NCAA",
    title: "NCAA Tournament appearances",
    align: "right",
    render: (s) => s.tournaments,
  },
  { key: "omaha", label: "Omaha", align: "right", render: (s) => s.omaha },
  {
    key: "titles",
    label: "Titles",
    align: "right",
    render: (s) => <span className={s.titles > 0 ? "good" : undefined}>{s.titles}</span>,
  },
  {
    key: "prestige",
    label: "Prestige",
    align: "right",
    hide: 2,
    render: (s) => (
      <span className="num">
        {s.prestige_start} → {s.prestige_end}{" "}
        <Signed value={s.prestige_end - s.prestige_start} afterValue />
      </span>
    ),
  },
  {
    key: "ended",
    label: "Ended",
    render: (s) =>
      s.ended ? (
        <span className={s.ended === "fired" ? "bad" : "muted"}>{departureLabels[s.ended]}</span>
      ) : (
        <span className="faint">Current</span>
      ),
  },
]);

export function StopsTable({ stops }: { stops: readonly CoachStop[] }) {
  return (
    // Two heads named by titles at their bound ask their room: the rate and the prestige give way;
    // a stop's years are what the table is read for.
    <DataTable
      compact
      className="drops-early stops-table"
      columns={stopColumns}
      rows={stops}
      rowKey={(s) => `${s.program_id}-${s.first}`}
    />
  );
}

/** A coach's coach-of-the-year wins; nothing without any. */
export function HonorsSection({ honors }: { honors: readonly CoachHonor[] }) {
  if (honors.length === 0) return null;
  return (
    <Section label="Honors" count={honors.length}>
      <ul className="career-list">
        {honors.map((h) => (
          <li key={`${h.year}-${h.conference ?? ""}`}>
            <span className="faint num">{h.year}</span>{" "}
            <strong>{relabel(`${h.conference ?? "National"} Coach of the Year`)}</strong>{" "}
            <ProgramLink id={h.program_id} cut="wrap">
              {h.school}
            </ProgramLink>
          </li>
        ))}
      </ul>
    </Section>
  );
}
