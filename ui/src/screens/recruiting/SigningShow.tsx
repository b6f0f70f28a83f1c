// The signing results: the wave's signees, the class rank, the lines that moved, the recruits
// lost and the nation's notable signings, revealed one after another.
import { useEffect, useState, type CSSProperties, type ReactNode } from "react";
import type { RecruitRow, SigningEntry, SigningReport } from "../../api/replies/recruiting";
import { GradeBadge, PosTag, Rating, Stars } from "../../components/badges";
import { Modal } from "../../components/Modal";
import { ordinal } from "../../format/ordinal";
import { prefersReducedMotion } from "../../prefs/motion";
import { SchoolSwatch } from "../../schools/schools";
import { LineChain } from "./LineChain";
import { moveNote, showEyebrow, showHeading, showTimes } from "./signingMath";
import { useCountUp } from "./useCountUp";

const at = (ms: number): CSSProperties => ({ animationDelay: `${ms}ms` });

function Appear({
  ms,
  className,
  children,
}: {
  ms: number;
  className?: string;
  children: ReactNode;
}) {
  return (
    <div className={className ? `appear ${className}` : "appear"} style={at(ms)}>
      {children}
    </div>
  );
}

// A section's heading comes in with its first row, so it never stands over nothing.
function SectionHead({ ms, children }: { ms: number; children: ReactNode }) {
  return (
    <span className="eyebrow appear" style={at(ms)}>
      {children}
    </span>
  );
}

export function SigneeCard({
  position,
  stars,
  name,
  nationalRank,
  row,
  stampAt,
}: {
  position: string;
  stars: number;
  name: string;
  nationalRank: number | null;
  row?: RecruitRow;
  stampAt?: number;
}) {
  const [first, ...rest] = name.split(" ");
  return (
    <div className="signee-card">
      <span>
        <PosTag position={position} /> <Stars count={stars} />
      </span>
      <span>
        {first} <b>{rest.join(" ")}</b>
      </span>
      {nationalRank !== null && <span className="faint">#{nationalRank} nationally</span>}
      {row && (
        <span>
          <Rating value={row.ovr ? [row.ovr.lo, row.ovr.hi] : null} />{" "}
          <GradeBadge grade={row.potential} />
        </span>
      )}
      <span className="signed-stamp" style={stampAt !== undefined ? at(stampAt) : undefined}>
        Signed
      </span>
    </div>
  );
}

function ClassRankTally({
  report,
  start,
  skip,
}: {
  report: SigningReport;
  start: number;
  skip: boolean;
}) {
  const before = report.class_before;
  const after = report.class_after;
  const hadPoints = before.points > 0;
  const moved = hadPoints && before.rank !== after.rank;
  const rank = useCountUp(after.rank, 800, moved ? before.rank : after.rank, start, skip);
  const points = useCountUp(after.points, 800, before.points, start, skip);
  if (after.points <= 0) return null;
  return (
    <Appear ms={start} className="class-tally">
      <span className="eyebrow">Class rank</span>
      <span className="display num">{ordinal(rank)}</span>
      {moved &&
        (after.rank < before.rank ? (
          <span className="good">▲{before.rank - after.rank}</span>
        ) : (
          <span className="bad">▼{after.rank - before.rank}</span>
        ))}
      <span className="faint num">{points} pts</span>
    </Appear>
  );
}

function SchoolLine({ e }: { e: SigningEntry }) {
  return (
    <span>
      <SchoolSwatch colors={e.colors} size="small" /> <bdi>{e.school}</bdi>
    </span>
  );
}

export function SigningShow({
  report,
  rows,
  school,
  onClose,
}: {
  report: SigningReport;
  rows: readonly RecruitRow[];
  school: string;
  onClose: () => void;
}) {
  const [skipped, setSkipped] = useState(() => prefersReducedMotion());
  const t = showTimes(report);
  const shift = (ms: number) => (skipped ? 0 : ms);

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      const onButton = (document.activeElement as HTMLElement | null)?.tagName === "BUTTON";
      if (onButton || e.repeat) return;
      if (e.key === " ") {
        e.preventDefault();
        setSkipped(true);
      } else if (e.key === "Enter") {
        e.preventDefault();
        onClose();
      }
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [onClose]);

  const byId = new Map(rows.map((r) => [r.id, r]));
  return (
    <Modal
      label="Signing results"
      className={skipped ? "wave-show skipped" : "wave-show"}
      onClose={onClose}
    >
      <div className="wave-show-body" onClick={() => setSkipped(true)}>
        <div className="wave-show-head">
          <span className="eyebrow">{showEyebrow(report)}</span>
          <h2 className="title">{showHeading(report)}</h2>
        </div>
        {report.signed.length > 0 && (
          <div className="signee-cards">
            {report.signed.map((s, i) => (
              <Appear key={s.recruit_id} ms={shift(t.signee(i))}>
                <SigneeCard
                  position={s.position}
                  stars={s.stars}
                  name={s.name}
                  nationalRank={s.national_rank}
                  row={byId.get(s.recruit_id)}
                  stampAt={shift(t.signee(i) + 250)}
                />
              </Appear>
            ))}
          </div>
        )}
        <ClassRankTally report={report} start={shift(t.tally)} skip={skipped} />
        {report.moves.length > 0 && (
          <section className="show-section">
            <SectionHead ms={shift(t.move(0))}>Moving up</SectionHead>
            {report.moves.map((m, i) => {
              const note = moveNote(m.after);
              return (
                <Appear key={m.recruit_id} ms={shift(t.move(i))} className="show-row">
                  <PosTag position={m.position} quiet /> <bdi>{m.name}</bdi>{" "}
                  <Stars count={m.stars} />
                  <LineChain
                    line={m.after}
                    before={m.before}
                    delay={shift(t.move(i) + 450)}
                    skip={skipped}
                  />
                  <span className={note.up ? "good" : "faint"}>{note.text}</span>
                </Appear>
              );
            })}
          </section>
        )}
        {report.lost.length > 0 && (
          <section className="show-section">
            <SectionHead ms={shift(t.lost(0))}>Signed elsewhere</SectionHead>
            {report.lost.map((e, i) => (
              <Appear key={e.recruit_id} ms={shift(t.lost(i))} className="show-row">
                <PosTag position={e.position} quiet /> <bdi>{e.name}</bdi> <Stars count={e.stars} />
                <SchoolLine e={e} />
                {e.passed && <span className="faint">You passed</span>}
              </Appear>
            ))}
          </section>
        )}
        {report.national.length > 0 && (
          <section className="show-section">
            <SectionHead ms={shift(t.national(0))}>Around the nation</SectionHead>
            {report.national.map((e, i) => (
              <Appear
                key={e.recruit_id}
                ms={shift(t.national(i))}
                className={e.school === school ? "show-row mine" : "show-row"}
              >
                <span className="faint num">
                  {e.national_rank !== null ? `#${e.national_rank}` : ""}
                </span>
                <PosTag position={e.position} quiet /> <bdi>{e.name}</bdi> <Stars count={e.stars} />
                <SchoolLine e={e} />
              </Appear>
            ))}
          </section>
        )}
      </div>
      <div className="wave-show-foot">
        <span className="faint">
          {report.done
            ? "Board cleared. Walk-ons fill open spots."
            : skipped
              ? "New leads are up."
              : "Space to skip"}
        </span>
        <button type="button" className="btn btn-primary" onClick={onClose}>
          {report.done ? "Done" : "Next Wave"}
        </button>
      </div>
    </Modal>
  );
}
