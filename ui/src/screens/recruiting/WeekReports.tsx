// The two recruiting week dialogs: the report of the week just closed and the results of the
// staff finishing a week for the player.
import { useEffect, type CSSProperties } from "react";
import type { AutoPitch, AutoWeek, WeekReport } from "../../api/replies/recruiting";
import { StatTile, Tiles } from "../../charts/tiles";
import { PosTag, Stars } from "../../components/badges";
import { CutText } from "../../components/CutText";
import { Modal } from "../../components/Modal";
import { Section } from "../../components/frame";
import { EmptyState } from "../../components/states";
import { formatSigned } from "../../format/numbers";
import { ordinal } from "../../format/ordinal";
import { SchoolSwatch } from "../../schools/schools";
import { DataTable, type Column } from "../../tables/DataTable";
import { countText, leadingHeading } from "./recruitingMath";
import {
  reportButton,
  reportEyebrow,
  reportTimes,
  resultTiles,
  weekMoveGroups,
} from "./weekReportMath";
import { isolated } from "../../format/textDirection";

const at = (ms: number): CSSProperties => ({ animationDelay: `${ms}ms` });

export function WeekReportShow({ report, onClose }: { report: WeekReport; onClose: () => void }) {
  const groups = weekMoveGroups(report.moves);
  const times = reportTimes(groups, report.rivals.length);
  const taken = groups[1].moves.length;
  const lost = groups[0].moves.length;
  const change = report.leading_after - report.leading_before;

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Enter" || (document.activeElement as HTMLElement | null)?.tagName === "BUTTON")
        return;
      e.preventDefault();
      onClose();
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [onClose]);

  return (
    <Modal label={`Week ${report.week} report`} className="wave-show week-report" onClose={onClose}>
      <div className="wave-show-head">
        <span className="eyebrow">{reportEyebrow(report.week)}</span>
        <h2 className="title">
          {leadingHeading(report.leading_after, report.targets)}
          {report.targets > 0 && change !== 0 && (
            <span className={change > 0 ? "good" : "bad"}>
              {" "}
              {change > 0 ? "▲" : "▼"}
              {Math.abs(change)}
            </span>
          )}
        </h2>
      </div>
      <Tiles columns={4}>
        <StatTile label="Leads taken" value={taken} numeric />
        <StatTile label="Leads lost" value={lost} numeric />
        <StatTile
          label="Your pitches"
          value={report.pitches}
          numeric
          sub={
            report.pitches > 0
              ? `+${report.gained} interest${report.busts > 0 ? ` · ${report.busts} busted` : ""}`
              : undefined
          }
        />
        <StatTile
          label="Rival pitches"
          value={report.rival_pitches}
          numeric
          sub="to your targets"
        />
      </Tiles>
      {groups.map(
        (g, gi) =>
          g.moves.length > 0 && (
            <section key={g.label} className="show-section">
              <span className="eyebrow">{g.label}</span>
              {g.moves.map((m, i) => (
                <div
                  key={m.recruit_id}
                  className="appear show-row"
                  style={at(times.groupTimes[gi][i])}
                >
                  <PosTag position={m.position} quiet /> <bdi>{m.name}</bdi>{" "}
                  <Stars count={m.stars} />
                  <span className="num">
                    {ordinal(m.before)} →{" "}
                    <b className={m.after === 1 ? "good" : m.after > m.before ? "bad" : undefined}>
                      {ordinal(m.after)}
                    </b>
                  </span>
                  {m.passed_by.length > 0 ? (
                    <span className="show-passer">
                      <SchoolSwatch colors={m.passed_by[0].colors} size="small" />
                      <CutText text={m.passed_by[0].school} />
                      {m.passed_by.length > 1 && (
                        <span className="faint">+{m.passed_by.length - 1}</span>
                      )}
                    </span>
                  ) : (
                    <span className="faint">Passed {m.passed}</span>
                  )}
                </div>
              ))}
            </section>
          ),
      )}
      {report.targets > 0 && groups.every((g) => g.moves.length === 0) && (
        <p className="muted">No races moved.</p>
      )}
      {report.rivals.length > 0 && (
        <section className="show-section">
          <span className="eyebrow">Working your targets</span>
          {report.rivals.map((r, i) => (
            <div key={r.school} className="appear show-row" style={at(times.rivalTimes[i])}>
              <span className="show-passer">
                <SchoolSwatch colors={r.colors} size="small" />
                <CutText text={r.school} />
              </span>
              <span className="muted">{countText(r.pitches, "pitch", "pitches")}</span>
            </div>
          ))}
        </section>
      )}
      <div className="wave-show-foot">
        <span className="faint">{countText(report.open_slots, "open spot", "open spots")}</span>
        <button type="button" className="btn btn-primary" onClick={onClose}>
          {reportButton(report.week)}
        </button>
      </div>
    </Modal>
  );
}

const pitchColumns: Column<AutoPitch>[] = [
  { key: "pos", label: "Pos", width: 44, render: (p) => <PosTag position={p.position} quiet /> },
  {
    key: "name",
    label: "Recruit",
    render: (p) => (
      <span className="recruit-name">
        <b title={p.name}>
          <bdi>{p.name}</bdi>
        </b>
        <span className="faint" title={p.coach}>
          <bdi>{p.coach}</bdi>
        </span>
      </span>
    ),
  },
  { key: "stars", label: "Stars", render: (p) => <Stars count={p.stars} /> },
  { key: "gain", label: "Gain", align: "right", sort: (p) => p.gain, render: (p) => `+${p.gain}` },
  {
    key: "after",
    label: "Interest",
    title: "Your place in his ranking",
    align: "right",
    sort: (p) => -p.after,
    render: (p) => (
      <span>
        <b className={p.after === 1 ? "good" : undefined}>{ordinal(p.after)}</b>
        {p.before !== p.after && (
          <span className={p.before > p.after ? "good" : "bad"}>
            {" "}
            {formatSigned(p.before - p.after)}
          </span>
        )}
      </span>
    ),
  },
];

export function WeekResults({ week, onClose }: { week: AutoWeek; onClose: () => void }) {
  const tiles = resultTiles(week);
  return (
    <Modal label="Week results" className="wave-show week-results" onClose={onClose}>
      <div className="wave-show-head">
        <h2 className="title">Week results</h2>
      </div>
      <Tiles columns={4}>
        <StatTile label="Pitches" value={tiles.pitches} numeric />
        <StatTile label="Interest" value={`+${tiles.interest}`} numeric />
        <StatTile label="Moved up" value={tiles.movedUp} numeric />
        <StatTile label="Scouted" value={tiles.scouted} numeric />
      </Tiles>
      {week.pitches.length > 0 && (
        <Section label="Pitches">
          <DataTable
            label="Pitches"
            columns={pitchColumns}
            rows={week.pitches}
            rowKey={(p) => p.recruit_id}
            compact
          />
        </Section>
      )}
      {week.scouted.length > 0 && (
        <Section label="Scouted">
          <p className="muted">
            {week.scouted
              .map((s) => `${isolated(s.name)} (${s.position}, ${s.stars}★)`)
              .join(" · ")}
          </p>
        </Section>
      )}
      {week.pitches.length === 0 && week.scouted.length === 0 && (
        <EmptyState title="Nothing left to spend" />
      )}
      <div className="wave-show-foot">
        <span />
        <button type="button" className="btn btn-primary" onClick={onClose}>
          Done
        </button>
      </div>
    </Modal>
  );
}
