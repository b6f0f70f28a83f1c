// The player's coaching record: totals, ratings with the coach point panel, the current job,
// the grade chart and the tables of seasons, stops and offers turned down.
import { FinishCell, Signed } from "../../components/badges";
import { useEffect, useState, type ReactNode } from "react";
import { Page, PageHeader, Section } from "../../components/frame";
import { ErrorText, Skeleton } from "../../components/states";
import { StatTile, Tiles } from "../../charts/tiles";
import { ProgramLink } from "../../links/links";
import { relabelApart } from "../../naming/naming";
import { DataTable, type Column } from "../../tables/DataTable";
import {
  careerData,
  type CareerSeason,
  type CoachRecord,
  type CoachingCareer,
  type Mandate,
} from "./career.data";
import {
  bestSeason,
  countOf,
  currentJob,
  firingLine,
  scoreAgainst,
  stopTotals,
  verdictLabels,
  winPct,
} from "./careerMath";
import { HonorsSection, StopsTable, VerdictChip } from "./careerTables";
import { CoachPointPanel, MandateGoal, SecurityMeter, SecurityStatusLine } from "./CareerWidgets";
import { GradeChart } from "./GradeChart";
import { isolated } from "../../format/textDirection";

const seasonColumns: Column<CareerSeason>[] = [
  { key: "year", label: "Year", render: (s) => s.year },
  {
    key: "school",
    label: "School",
    render: (s) => <ProgramLink id={s.program_id}>{s.school}</ProgramLink>,
  },
  { key: "rec", label: "W-L", align: "right", render: (s) => `${s.w}-${s.l}` },
  { key: "rpi", label: "RPI", align: "right", hide: 1, render: (s) => s.rpi ?? "—" },
  { key: "finish", label: "Finish", render: (s) => <FinishCell finish={s.finish} /> },
  {
    key: "score",
    label: "Score",
    title: "Season score against the AD's expectation",
    align: "right",
    hide: 2,
    render: (s) => {
      const [score, mark] = scoreAgainst(s.score, s.expectation);
      return (
        <span className="num">
          {score} <span className="faint">vs {mark}</span>
        </span>
      );
    },
  },
  { key: "verdict", label: "Verdict", render: (s) => <VerdictChip season={s} /> },
  { key: "security", label: "Security", align: "right", hide: 1, render: (s) => s.security },
];

// The season's goal and job security, shown while a mandate is set.
function MandateBlocks({ mandate }: { mandate: Mandate }) {
  return (
    <>
      <MandateGoal goal={mandate.goal} />
      <div className="mandate-block">
        <span className="eyebrow">Job security</span>
        <SecurityStatusLine mandate={mandate} />
      </div>
      <SecurityMeter value={mandate.security} zoneLabels={false} />
      <span className="faint">{firingLine(mandate)}</span>
    </>
  );
}

function CurrentJob({ career, mandate }: { career: CoachingCareer; mandate: Mandate | null }) {
  const job = currentJob(career.stops, mandate);
  if (!job) return <p className="faint">Between jobs.</p>;
  const { stop } = job;
  return (
    <div className="current-job">
      <p>
        <strong>
          <ProgramLink id={stop.program_id} cut="wrap">
            {stop.school}
          </ProgramLink>
        </strong>{" "}
        <span className="faint">Since {stop.first}</span>
      </p>
      <Tiles columns={3} dense>
        <StatTile label="Here" value={`${stop.w}-${stop.l}`} numeric />
        <StatTile label="Bids" value={stop.tournaments} numeric />
        <StatTile
          label="Prestige"
          numeric
          value={
            <>
              {stop.prestige_end}{" "}
              <Signed value={stop.prestige_end - stop.prestige_start} afterValue />
            </>
          }
        />
      </Tiles>
      {job.mandate && <MandateBlocks mandate={job.mandate} />}
    </div>
  );
}

export function Career({
  eyebrow,
  actions,
  version,
  onSpent,
}: {
  eyebrow: string;
  actions: ReactNode;
  version: number;
  onSpent: () => void;
}) {
  const [career, setCareer] = useState<CoachingCareer | null>(null);
  const [mandate, setMandate] = useState<Mandate | null>(null);
  const [error, setError] = useState<string | null>(null);

  useEffect(() => {
    let live = true;
    setError(null);
    careerData.coachingCareer().then(
      (c) => live && setCareer(c),
      (e: unknown) => live && setError(String(e)),
    );
    careerData.mandate().then(
      (m) => live && setMandate(m),
      () => live && setMandate(null),
    );
    return () => {
      live = false;
    };
  }, [version]);

  if (!career)
    return (
      <Page className="view-career">
        <PageHeader eyebrow={eyebrow} title="Career" actions={actions} />
        <ErrorText error={error} />
        <Skeleton />
      </Page>
    );

  const t = stopTotals(career.stops);
  const best = bestSeason(career.seasons);
  const spent = (coach: CoachRecord) => {
    setCareer({ ...career, coach });
    onSpent();
  };
  return (
    <Page className="view-career">
      <PageHeader
        eyebrow={eyebrow}
        title={
          <>
            Coach <bdi>{career.name}</bdi>
          </>
        }
        actions={actions}
      />
      <ErrorText error={error} />
      <Tiles columns={4}>
        <StatTile
          label="Record"
          value={`${t.w}-${t.l}`}
          numeric
          sub={`${winPct(t.w, t.l)} · ${countOf(career.seasons.length, "season", "seasons")}`}
        />
        <StatTile
          label={relabelApart("NCAA Tournaments")}
          value={t.tournaments}
          numeric
          tone={t.titles > 0 ? "team" : undefined}
          sub={`${t.omaha} ${relabelApart("Omaha")} · ${countOf(t.titles, "title", "titles")}`}
        />
        <StatTile
          label="Best season"
          value={best ? best.year : "—"}
          sub={
            best
              ? `${isolated(best.school)} · ${best.w}-${best.l} · ${verdictLabels[best.verdict].label}`
              : "Graded at Season Review"
          }
        />
        <StatTile
          label="Reputation"
          value={career.seasons.length > 0 ? Math.round(career.reputation) : "—"}
          numeric
          sub="What other ADs see"
        />
      </Tiles>
      <div className="career-cards">
        <div className="job-card">
          <Section label="Coach ratings">
            <CoachPointPanel coach={career.coach} onSpent={spent} />
          </Section>
        </div>
        <div className="job-card">
          <Section label="Current job">
            <CurrentJob career={career} mandate={mandate} />
          </Section>
        </div>
      </div>
      {career.seasons.length > 0 && (
        <Section label="Grades">
          <GradeChart seasons={career.seasons} />
        </Section>
      )}
      <Section label="Seasons" count={career.seasons.length}>
        {career.seasons.length === 0 ? (
          <p className="faint">Your first grade comes at Season Review.</p>
        ) : (
          // A finish named by a title at its bound asks its room: the figures the verdict sums up
          // give way first.
          <DataTable
            compact
            className="drops-early"
            columns={seasonColumns}
            rows={career.seasons}
            rowKey={(s) => `${s.year}-${s.program_id}`}
          />
        )}
      </Section>
      <Section label="Stops" count={career.stops.length}>
        <StopsTable stops={career.stops} />
      </Section>
      <HonorsSection honors={career.honors} />
      {career.turned_down.length > 0 && (
        <Section label="Offers turned down" count={career.turned_down.length}>
          <ul className="career-list">
            {career.turned_down.map((o) => (
              <li key={`${o.year}-${o.program_id}`}>
                <span className="faint num">{o.year}</span>{" "}
                <ProgramLink id={o.program_id} cut="wrap">
                  {o.school}
                </ProgramLink>{" "}
                <span className="muted">Prestige {o.prestige}</span>
              </li>
            ))}
          </ul>
        </Section>
      )}
    </Page>
  );
}
