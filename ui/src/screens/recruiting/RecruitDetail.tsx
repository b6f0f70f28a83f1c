// The selected recruit: who he is, where the player stands, his interest table, the pitch log,
// and the week's two actions on him (scouting and pitching).
import { useEffect, useRef } from "react";
import type {
  RecruitDetail as Detail,
  RecruitingState,
  StaffCoach,
} from "../../api/replies/recruiting";
import { Pips, StatTile, Tiles } from "../../charts/tiles";
import { Button } from "../../components/Button";
import { GradeBadge, PosTag, Rating, Stars } from "../../components/badges";
import { DetailPane, Section, revealAboveFoot } from "../../components/frame";
import { Toggle } from "../../components/inputs";
import { formatSigned } from "../../format/numbers";
import { ordinal } from "../../format/ordinal";
import { ProgramLink } from "../../links/links";
import { hitterRatings, isPitcher, pitcherRatings } from "../../naming/labels";
import type { SchoolColors } from "../../theme/teamPalette";
import { CutText } from "../../components/CutText";
import { DataTable, type Column } from "../../tables/DataTable";
import type { ProgramInterest } from "../../api/replies/recruiting";
import { LineChain } from "./LineChain";
import { coachesByRecruiting, reachPenalty } from "./recruitingMath";
import { RecruitPortrait, TargetToggle } from "./recruitCells";
import { Place } from "../../components/NameParts";

export type Receipt =
  | { kind: "scout"; recruitId: number; left: number; max: number }
  | {
      kind: "pitch";
      recruitId: number;
      gain: number;
      busted: boolean;
      spent: number;
      budget: number;
      from: number;
      coach: string;
      left: number;
    };

export interface RecruitDetailProps {
  detail: Detail;
  state: RecruitingState;
  school: string;
  colors: SchoolColors | null;
  programId: number;
  busy: boolean;
  pitchOpen: boolean;
  receipt: Receipt | null;
  keysOn: boolean;
  autoPitch: boolean;
  onAutoPitch: (on: boolean) => void;
  onTarget: (id: number, on: boolean) => void;
  onScout: (id: number) => void;
  onPitch: (id: number, coach: StaffCoach) => void;
}

const interestColumns: Column<ProgramInterest>[] = [
  {
    key: "school",
    label: "School",
    render: (r) => (
      <span className="interest-school">
        <span className="faint num">{r.rank}</span>
        <ProgramLink id={r.program_id}>
          <CutText text={r.school} />
        </ProgramLink>
      </span>
    ),
  },
  { key: "pres", label: "Pr", title: "Prestige", align: "right", render: (r) => r.parts.prestige },
  { key: "loc", label: "Loc", title: "Location", align: "right", render: (r) => r.parts.location },
  {
    key: "pt",
    label: "PT",
    title: "Playing time",
    align: "right",
    render: (r) => r.parts.playing_time,
  },
  { key: "fit", label: "Fit", align: "right", render: (r) => r.parts.fit },
  {
    key: "fac",
    label: "Fac",
    title: "Clubhouse",
    align: "right",
    render: (r) => r.parts.facilities,
  },
  { key: "pitch", label: "Pit", title: "Pitches", align: "right", render: (r) => r.pitches },
  { key: "total", label: "Tot", title: "Total", align: "right", render: (r) => <b>{r.total}</b> },
];

const fieldTyping = (el: Element | null) => {
  if (!el) return false;
  const h = el as HTMLElement;
  return (
    h.tagName === "INPUT" ||
    h.tagName === "SELECT" ||
    h.tagName === "TEXTAREA" ||
    h.isContentEditable ||
    h.getAttribute("role") === "combobox"
  );
};

function ReceiptView({ receipt, rank }: { receipt: Receipt; rank: number }) {
  if (receipt.kind === "scout") {
    return (
      <div className="receipt scouted">
        <span className="eyebrow">Scouted</span>
        <p>
          <b>Report in</b>{" "}
          <span className="muted">
            {receipt.left} of {receipt.max} scoutings left
          </span>
        </p>
      </div>
    );
  }
  const effect = Math.min(1, receipt.gain / 40);
  const cost = receipt.budget > 0 ? Math.min(1, receipt.spent / receipt.budget) : 0;
  return (
    <div className={receipt.busted ? "receipt busted" : "receipt"}>
      <span className="eyebrow">
        Pitch · <bdi>{receipt.coach}</bdi>
      </span>
      <p>
        {receipt.busted ? (
          <b className="bad">Busted</b>
        ) : (
          <b className="good">+{receipt.gain} interest</b>
        )}{" "}
        {rank < receipt.from
          ? `${ordinal(receipt.from)} → ${ordinal(rank)}`
          : `Holds ${ordinal(rank)}`}
      </p>
      <div className="receipt-bar">
        <span>Effect</span>
        <span className="gain-track">
          <span className="gain-fill" style={{ width: `${effect * 100}%` }} />
        </span>
        <span className={receipt.busted ? "num bad" : "num"}>
          {receipt.busted ? `+${receipt.gain} lost` : `+${receipt.gain}`}
        </span>
      </div>
      <div className="receipt-bar">
        <span>Cost</span>
        <span className="gain-track">
          <span className="gain-fill cost" style={{ width: `${cost * 100}%` }} />
        </span>
        <span className="num">
          {receipt.spent}/{receipt.budget}
        </span>
      </div>
      <span className="faint">
        {receipt.left} pitches left with <bdi>{receipt.coach}</bdi>
      </span>
    </div>
  );
}

export function RecruitDetail(props: RecruitDetailProps) {
  const { detail, state, school, colors, busy, pitchOpen, receipt, keysOn } = props;
  const r = detail.recruit;
  const pitchingWeek = state.week >= 1 && state.week <= 4;
  const signedHere = r.signed_with === school;
  const canScout =
    pitchingWeek &&
    r.signed_with === null &&
    !r.scouted &&
    !busy &&
    state.scouts_used < state.scouts_max;
  const canPitch =
    pitchingWeek && r.signed_with === null && !r.pitched_this_week && !busy && !pitchOpen;
  const coaches = coachesByRecruiting(state.coaches);
  const signingDay = state.week === 5;

  const { onScout, onPitch } = props;
  useEffect(() => {
    if (!keysOn) return;
    const onKey = (e: KeyboardEvent) => {
      if (e.altKey || e.ctrlKey || e.metaKey || e.repeat || e.defaultPrevented) return;
      if (document.querySelector(".modal[aria-modal='true']")) return;
      if (fieldTyping(document.activeElement)) return;
      if ((e.key === "s" || e.key === "S") && canScout) {
        e.preventDefault();
        onScout(r.id);
        return;
      }
      const n = Number(e.key);
      if (Number.isInteger(n) && n >= 1 && n <= 9 && canPitch) {
        const coach = coaches[n - 1];
        if (coach && coach.used < coach.max) {
          e.preventDefault();
          onPitch(r.id, coach);
        }
      }
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [keysOn, canScout, canPitch, coaches, r.id, onScout, onPitch]);

  // The action's answer appears where the sticky foot would cover it, and moves down again
  // when his scouted ratings arrive or the window shrinks: bring it into view each time.
  const shownReceipt = receipt && receipt.recruitId === r.id ? receipt : null;
  const receiptRef = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const el = receiptRef.current;
    if (!el) return;
    const reveal = () => revealAboveFoot(el);
    reveal();
    window.addEventListener("resize", reveal);
    return () => window.removeEventListener("resize", reveal);
  }, [shownReceipt, detail]);

  const labels = isPitcher(r.position) ? pitcherRatings : hitterRatings;
  const interestRows = detail.mine ? [...detail.top, detail.mine] : detail.top;
  const penalty = reachPenalty(detail.reach);

  const foot =
    pitchingWeek && r.signed_with === null ? (
      <div className="recruit-foot">
        {!r.scouted && (
          <Button title="Scout (S)" disabled={!canScout} onClick={() => onScout(r.id)}>
            Scout (S)
          </Button>
        )}
        {r.pitched_this_week ? (
          <span className="muted">Pitched this week</span>
        ) : (
          <div className="pitch-with">
            <div className="pitch-with-head">
              <span className="eyebrow">Pitch with</span>
              <Toggle checked={props.autoPitch} onChange={props.onAutoPitch}>
                Auto-pitch
              </Toggle>
            </div>
            {penalty && (
              <span
                className="muted"
                title="Your program's prestige is below his bar. Pitches lose effect."
              >
                {penalty}
              </span>
            )}
            {coaches.map((c, i) => (
              <button
                key={c.coach_id}
                type="button"
                className="btn coach-button"
                title={i < 9 ? `Pitch with ${c.name} (${i + 1})` : undefined}
                disabled={busy || c.used >= c.max || pitchOpen}
                onClick={() => onPitch(r.id, c)}
              >
                {i < 9 && <span className="faint">{i + 1}. </span>}
                <span className="coach-who">
                  <span className="coach-name" dir="auto">
                    {c.name}
                  </span>
                  <span className="faint coach-role">
                    {c.role === "head" ? "Head coach" : "Assistant"}
                  </span>
                </span>
                <span title="Recruiting: bigger budget, better cards">
                  <Rating value={c.recruiting} />
                </span>
                <span title={`${c.max - c.used} of ${c.max} pitches left`}>
                  <Pips value={c.max - c.used} max={c.max} label="Pitches left" />
                </span>
              </button>
            ))}
          </div>
        )}
      </div>
    ) : undefined;

  return (
    <DetailPane foot={foot}>
      <div className="recruit-hero">
        <RecruitPortrait
          r={r}
          size={92}
          colors={signedHere ? colors : null}
          school={signedHere ? school : undefined}
        />
        <div className="recruit-hero-text">
          <span className="recruit-hero-tags">
            <PosTag position={r.position} /> <Stars count={r.stars} />{" "}
            <TargetToggle
              on={r.target}
              disabled={r.signed_with !== null}
              onToggle={() => props.onTarget(r.id, !r.target)}
            />
          </span>
          <h2 className="title">
            {r.first_name} {r.last_name}
          </h2>
          <span className="muted">
            Bats / Throws: {detail.bats} / {detail.throws}
          </span>
          <span>
            <Place city={r.hometown} state={r.home_state} />
            {r.signed_with !== null && (
              <>
                {" "}
                · Signed with <bdi>{r.signed_with}</bdi>
              </>
            )}
          </span>
        </div>
      </div>
      <Tiles columns={3}>
        <StatTile
          label="OVR"
          value={<Rating value={r.ovr ? [r.ovr.lo, r.ovr.hi] : null} size="lg" />}
        />
        <StatTile label="Potential" value={<GradeBadge grade={r.potential} />} />
        {signingDay && r.signed_with === null ? (
          <StatTile
            label="In line"
            value={r.line ? ordinal(r.line.place) : "Out"}
            sub={r.line ? `${ordinal(r.rank)} in interest` : undefined}
          />
        ) : (
          <StatTile label="Interest" value={ordinal(r.rank)} />
        )}
      </Tiles>
      {signingDay && r.line && (
        <Section label="His line">
          <LineChain line={r.line} />
        </Section>
      )}
      {detail.ratings && (
        <Section label="Scouting">
          <div className="scout-tiles">
            <Tiles columns={4} dense>
              {detail.ratings.map((w, i) => (
                <StatTile
                  key={i}
                  label={labels[i]?.label ?? ""}
                  value={<Rating value={[w.lo, w.hi]} />}
                />
              ))}
            </Tiles>
          </div>
        </Section>
      )}
      {shownReceipt && (
        <div ref={receiptRef}>
          <ReceiptView receipt={shownReceipt} rank={r.rank} />
        </div>
      )}
      <Section label="Interest">
        <DataTable
          columns={interestColumns}
          rows={interestRows}
          rowKey={(x) => x.program_id}
          selectedKey={props.programId}
          compact
          className="interest-table"
          label="Interest"
        />
      </Section>
      {detail.pitches.length > 0 && (
        <Section label="Your pitches">
          <ul className="pitch-log">
            {detail.pitches.map((p, i) => (
              <li key={i}>
                <span className="faint">Wk {p.week}</span>
                <CutText text={p.coach} />
                <span className="gain-track">
                  <span
                    className="gain-fill"
                    style={{ width: `${Math.min(1, p.gain / 40) * 100}%` }}
                  />
                </span>
                {p.busted ? (
                  <span className="bad">Busted</span>
                ) : (
                  <span className="num">{formatSigned(p.gain)}</span>
                )}
              </li>
            ))}
            <li className="pitch-log-total">
              <span>Banked</span>
              <span className="num good">+{r.gained}</span>
            </li>
          </ul>
        </Section>
      )}
    </DetailPane>
  );
}
