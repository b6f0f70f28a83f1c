// The season week report: what happened to the player's program over one or more weeks.
import { NamesInText } from "../../components/NameParts";
import { useEffect, type ReactNode } from "react";
import type { Roster } from "../../api/replies/programs";
import type { WeekReport } from "../../api/replies/weekReport";
import { api } from "../../api";
import { Button } from "../../components/Button";
import { Modal } from "../../components/Modal";
import { ErrorText, Skeleton } from "../../components/states";
import { useLoad } from "../../components/useLoad";
import { ordinal } from "../../format/ordinal";
import { ProgramLink } from "../../links/links";
import { SchoolDot, useSchoolNames } from "../../schools/schools";
import { paceLabels } from "../career/careerMath";
import { Honors, RaceTable, Spotlights } from "./ReportPlayers";
import { delay, ReportResults } from "./ReportResults";
import {
  climb,
  cutLine,
  nextSeries,
  oddsClimb,
  oddsText,
  reportLabel,
  Stagger,
  streakText,
  weekSpan,
  finalSiteOdds,
  type Climb,
} from "./seasonReportMath";
import "./seasonReport.css";

function Badge({ climb }: { climb: Climb | null }) {
  return climb ? (
    <span className={`sr-badge ${climb.good ? "good" : "bad"}`}>{climb.text}</span>
  ) : null;
}

function Tile({
  label,
  value,
  badge,
  sub,
  tone,
}: {
  label: ReactNode;
  value: ReactNode;
  badge?: Climb | null;
  sub?: ReactNode;
  tone?: string;
}) {
  return (
    <div className="stat">
      <span className="stat-label">{label}</span>
      <span className={tone ? `stat-value num ${tone}` : "stat-value num"}>
        {value} <Badge climb={badge ?? null} />
      </span>
      {sub ? <span className="stat-sub">{sub}</span> : null}
    </div>
  );
}

function Band({ r }: { r: WeekReport }) {
  const one = r.from_week === r.to_week;
  const conf = r.series.some((s) => s.conference);
  const streak = streakText(r.streak);
  const [cw, cl] = r.conf_record;
  return (
    <div className="sr-band school-band sr-in" style={delay(0)}>
      <span className="eyebrow">
        {weekSpan(r.from_week, r.to_week)}
        {conf && (
          <>
            {" · "}
            <bdi>{r.conference}</bdi>
          </>
        )}
      </span>
      <h2 className="display">{r.title}</h2>
      <span className="sr-band-line">
        {r.w + r.l > 0 && (
          <>
            <b className="num">
              {r.w}-{r.l}
            </b>{" "}
            {one ? "this week" : "in the span"} ·{" "}
          </>
        )}
        <span className="num">
          {r.record[0]}-{r.record[1]}
        </span>
        {cw + cl > 0 && (
          <>
            {" · "}
            <span className="num">
              {cw}-{cl}
            </span>{" "}
            <bdi>{r.conference}</bdi>
          </>
        )}
        {streak && ` · ${streak}`}
      </span>
    </div>
  );
}

function ReportTiles({ r }: { r: WeekReport }) {
  const place = r.place.after;
  const gb = r.games_back ?? 0;
  const placeSub =
    place === null
      ? "Conference play ahead"
      : gb > 0
        ? `${gb} GB`
        : place === 1
          ? "Leads"
          : "Tied for first";
  const before = r.odds.before;
  const after = r.odds.after;
  const pace = r.pace.after ? paceLabels[r.pace.after] : null;
  const paceChanged = r.pace.before !== r.pace.after && r.pace.before !== null;
  return (
    <div className="tiles sr-tiles sr-in" style={delay(160)}>
      <Tile
        label="RPI"
        value={r.rpi.after ?? "—"}
        badge={climb(r.rpi.before, r.rpi.after)}
        sub={r.rpi.before === null ? "First ranking" : `From ${r.rpi.before}`}
      />
      <Tile
        label={r.conference}
        value={place === null ? "—" : ordinal(place)}
        badge={climb(r.place.before, place)}
        sub={placeSub}
      />
      <Tile
        label="Field odds"
        value={after ? oddsText(after.field) : "—"}
        badge={before && after ? oddsClimb(before.field, after.field) : null}
        sub={after ? finalSiteOdds(after.cws) : undefined}
      />
      <Tile
        label={r.goal_rpi !== null ? `Mandate · Top ${r.goal_rpi}` : "Mandate"}
        value={pace ? pace.label : "—"}
        tone={pace?.tone || undefined}
        sub={
          paceChanged ? `Was ${paceLabels[r.pace.before!].label}` : cutLine(r.rpi.after, r.goal_rpi)
        }
      />
    </div>
  );
}

function NextUp({ r }: { r: WeekReport }) {
  const s = nextSeries(r.next);
  if (!s) return r.last ? <span className="faint">Regular season complete</span> : <span />;
  const rec = r.next_records.find((e) => e[0] === s.opponent_id);
  return (
    <span className="sr-next">
      <span className="eyebrow">Next</span> <SchoolDot id={s.opponent_id} />
      {s.home ? "vs" : "at"}{" "}
      <b>
        <ProgramLink id={s.opponent_id} bare>
          {s.opponent}
        </ProgramLink>
      </b>
      {rec && (
        <span className="faint num">
          {" "}
          {rec[1]}-{rec[2]}
          {rec[3] !== null && ` · RPI ${rec[3]}`}
        </span>
      )}{" "}
      <span className="faint">{s.days}</span>
    </span>
  );
}

function Body({
  r,
  programId,
  roster,
}: {
  r: WeekReport;
  programId: number;
  roster: Roster | null;
}) {
  const schools = useSchoolNames();
  const stagger = new Stagger();
  const results = stagger.results(r.series.length);
  const one = r.from_week === r.to_week;
  const spots = r.hitters.length > 0 || r.pitcher !== null;
  const spotsAt = spots ? stagger.section() : 0;
  const spotCount = r.hitters.length + (r.pitcher ? 1 : 0) + (r.cold ? 1 : 0);
  const spotItems = Array.from({ length: spots ? spotCount : 0 }, () => stagger.item());
  const notesAt = r.notes.length > 0 ? stagger.section() : 0;
  const noteItems = r.notes.map(() => stagger.item(60));
  const honors = r.honor_hitter !== null || r.honor_pitcher !== null;
  const honorsAt = honors ? stagger.section() : 0;
  const honorItems = honors
    ? [r.honor_hitter, r.honor_pitcher].filter(Boolean).map(() => stagger.item())
    : [];
  const raced = r.race.some((row) => row.conf_w + row.conf_l > 0);
  const raceAt = raced ? stagger.section() : 0;
  const left = (
    <div className="sr-column">
      {r.series.length > 0 && (
        <section className="sr-section sr-in" style={delay(results.start)}>
          <span className="eyebrow">Results</span>
          <ReportResults series={r.series} programId={programId} rows={results.rows} />
        </section>
      )}
      {spots && (
        <section className="sr-section sr-in" style={delay(spotsAt)}>
          <span className="eyebrow">{one ? "Your week" : "Your stretch"}</span>
          <Spotlights
            hitters={r.hitters}
            pitcher={r.pitcher}
            cold={r.cold}
            honorHitter={r.honor_hitter}
            honorPitcher={r.honor_pitcher}
            conference={r.conference}
            roster={roster}
            at={spotItems}
          />
        </section>
      )}
      {r.notes.length > 0 && (
        <section className="sr-section sr-in" style={delay(notesAt)}>
          <span className="eyebrow">Around the league{!one && ` · Week ${r.to_week}`}</span>
          <ul className="sr-notes">
            {r.notes.map((n, i) => (
              <li key={i} className="sr-in" style={delay(noteItems[i])}>
                <span className={n.label === "Upset" ? "sr-label upset" : "sr-label"}>
                  {n.label}
                </span>
                <SchoolDot id={n.program_id} />{" "}
                <NamesInText text={n.title} names={[n.school, ...schools]} />
              </li>
            ))}
          </ul>
        </section>
      )}
    </div>
  );
  const right = (
    <div className="sr-column">
      {honors && (
        <section className="sr-section sr-in" style={delay(honorsAt)}>
          <span className="eyebrow">
            <bdi>{r.conference}</bdi> Players of the Week
          </span>
          <Honors
            hitter={r.honor_hitter}
            pitcher={r.honor_pitcher}
            programId={programId}
            at={honorItems}
          />
        </section>
      )}
      {raced && (
        <section className="sr-section sr-in" style={delay(raceAt)}>
          <span className="eyebrow">
            <bdi>{r.conference}</bdi> race
          </span>
          <RaceTable race={r.race} berths={r.berths} programId={programId} />
        </section>
      )}
    </div>
  );
  return (
    <>
      <Band r={r} />
      <ReportTiles r={r} />
      <div className="sr-columns">
        {left}
        {right}
      </div>
    </>
  );
}

export function WeekReportDialog({
  from,
  to,
  programId,
  roster,
  onClose,
}: {
  from: number;
  to: number;
  programId: number;
  roster: Roster | null;
  onClose: () => void;
}) {
  const { data, error } = useLoad(() => api.seasonWeekReport(from, to), `${from}-${to}`);

  // The weeks asked may run past the last one played: the reply names the weeks covered.
  // Enter closes the report, unless it presses a button or a link.
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Enter") return;
      const el = e.target as HTMLElement | null;
      if (el?.closest?.("button, a")) return;
      e.preventDefault();
      onClose();
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [onClose]);

  return (
    <Modal
      label={data ? reportLabel(data.from_week, data.to_week) : reportLabel(from, to)}
      className="season-report"
      onClose={onClose}
    >
      {data ? (
        <>
          <Body r={data} programId={programId} roster={roster} />
          <div className="sr-foot">
            <NextUp r={data} />
            <Button variant="primary" onClick={onClose}>
              {data.last ? "Postseason" : `Week ${data.to_week + 1}`}
            </Button>
          </div>
        </>
      ) : error ? (
        <ErrorText error={error} />
      ) : (
        <Skeleton rows={8} />
      )}
    </Modal>
  );
}
