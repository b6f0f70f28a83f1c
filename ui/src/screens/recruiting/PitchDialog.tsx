// The pitch table: three cards a turn, a budget, the interest at stake and where it would put
// the player; it ends with the result and cannot be closed while the pitch is open.
import { useEffect, useState } from "react";
import type { Pitch } from "../../api/replies/recruiting";
import { PitchBudget, PitchCardButton, PitchCardHead } from "../../charts/pitch";
import { Modal } from "../../components/Modal";
import { CutText } from "../../components/CutText";
import { ordinal } from "../../format/ordinal";
import {
  ladderWindow,
  pitchAdded,
  pitchName,
  pitchOver,
  standingAfter,
  type PitchSnapshot,
  type Standing,
} from "./pitchDialogMath";
import { useAfter, useCountUp } from "./useCountUp";

export interface PitchDialogProps {
  pitch: Pitch;
  name: string;
  coach: string;
  snapshot: PitchSnapshot | null;
  programId: number;
  busy: boolean;
  onPlay: (card: number | null) => void;
  onClose: () => void;
}

const typing = (el: Element | null) =>
  !!el && (el.tagName === "INPUT" || el.tagName === "SELECT" || el.tagName === "TEXTAREA");

function StandingLine({ standing, snapshot }: { standing: Standing; snapshot: PitchSnapshot }) {
  return (
    <div className="pitch-standing">
      {standing.rank === null ? (
        <span className="muted">Outside top 10</span>
      ) : standing.rank < snapshot.rank ? (
        <b className="good">
          <span className="faint">{ordinal(snapshot.rank)} → </span>
          {ordinal(standing.rank)}
        </b>
      ) : (
        <b>{ordinal(standing.rank)}</b>
      )}
      {standing.lead ? (
        <span>
          {" "}
          Leads {standing.lead.school} by {standing.lead.by}
        </span>
      ) : standing.next ? (
        <span>
          {" "}
          <b>+{standing.next.need}</b> to pass <bdi>{standing.next.school}</bdi>
        </span>
      ) : null}
    </div>
  );
}

function Stake({ pitch }: { pitch: Pitch }) {
  const shown = useCountUp(pitch.gained, 450);
  const last = pitch.plays[pitch.plays.length - 1];
  const busted = pitch.status === "busted";
  return (
    <div className={busted ? "pitch-stake busted" : "pitch-stake"}>
      <span className="eyebrow">
        {pitch.status === "open" ? "At stake" : busted ? "Lost" : "Banked"}
      </span>
      <span className="stake-value num" key={pitch.plays.length}>
        +{shown}
      </span>
      {pitch.status === "open" && last && (
        <span className="stake-float num good" key={`f${pitch.plays.length}`}>
          +{last.effect}
        </span>
      )}
    </div>
  );
}

function ResultPanel({
  pitch,
  standing,
  snapshot,
}: {
  pitch: Pitch;
  standing: Standing | null;
  snapshot: PitchSnapshot | null;
}) {
  const amount = pitch.result ?? pitch.gained;
  const counted = useCountUp(pitch.status === "busted" ? pitch.gained : amount, 700, 0);
  const climb = useAfter(450);
  if (pitch.status === "busted") {
    return (
      <div className="pitch-result busted">
        <span className="pitch-stamp bust-stamp">Busted</span>
        <p>
          <b className="num">+{pitch.gained}</b> lost
          {snapshot && snapshot.rank <= 10 ? ` · holds ${ordinal(snapshot.rank)}` : ""}
        </p>
      </div>
    );
  }
  const rows = standing ? ladderWindow(standing.rows, standing.passed) : [];
  return (
    <div className="pitch-result won">
      <span className="pitch-stamp">+{counted}</span>
      <span className="eyebrow">{pitch.status === "exhausted" ? "Budget spent" : "Interest"}</span>
      {climb && standing && snapshot && (
        <p className="pitch-climb">
          {standing.rank === null ? (
            <span className="muted">Outside top 10</span>
          ) : standing.rank < snapshot.rank ? (
            <span className="good">
              Up to {ordinal(standing.rank)} ▲{snapshot.rank - standing.rank}
            </span>
          ) : (
            <span>Holds {ordinal(standing.rank)}</span>
          )}
        </p>
      )}
      {rows.length > 0 && (
        <ol className="pitch-ladder">
          {rows.map((r) => (
            <li
              key={r.school + r.place}
              className={r.you ? "ladder-row you" : "ladder-row"}
              style={{ ["--from" as string]: r.you ? standing!.passed : -1 }}
            >
              <span className="num faint">{r.place}</span>
              <CutText className="ladder-school" text={r.school} />
              <span className="num">{r.total}</span>
            </li>
          ))}
        </ol>
      )}
    </div>
  );
}

export function PitchDialog({
  pitch,
  name,
  coach,
  snapshot,
  programId,
  busy,
  onPlay,
  onClose,
}: PitchDialogProps) {
  const [preview, setPreview] = useState<number | null>(null);
  const over = pitchOver(pitch);
  const standing = snapshot ? standingAfter(snapshot, programId, pitchAdded(pitch)) : null;
  const last = pitch.plays[pitch.plays.length - 1];
  const hand = pitch.status === "open" ? (pitch.hand ?? []) : [];

  useEffect(() => setPreview(null), [pitch.plays.length]);

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.repeat || busy || typing(document.activeElement) || e.defaultPrevented) return;
      if (!over && hand.length > 0) {
        const i = ["1", "2", "3"].indexOf(e.key);
        if (i >= 0 && i < hand.length) {
          e.preventDefault();
          onPlay(i);
        } else if (e.key === "b" || e.key === "B") {
          e.preventDefault();
          onPlay(null);
        }
      } else if (over && e.key === "Enter") {
        e.preventDefault();
        onClose();
      }
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [over, hand.length, busy, onPlay, onClose]);

  const card = preview !== null ? hand[preview] : null;
  return (
    <Modal
      label={`Pitch to ${name}`}
      className={`pitch-dialog ${pitch.status}`}
      onClose={() => {
        if (over) onClose();
      }}
    >
      <div className="pitch-top">
        <div>
          <span className="eyebrow">
            Pitch · <bdi>{coach}</bdi>
          </span>
          <h2 className="title" dir="auto">
            {name}
          </h2>
          {!over && standing && snapshot && (
            <StandingLine standing={standing} snapshot={snapshot} />
          )}
        </div>
        {pitch.status !== "banked" && pitch.status !== "exhausted" && <Stake pitch={pitch} />}
      </div>
      <PitchBudget
        budget={pitch.budget}
        remaining={pitch.remaining}
        preview={card ? [card.cost.min, card.cost.max] : null}
        lastCost={last?.cost ?? 0}
      />
      {!over && (
        <div className="pitch-cards">
          <PitchCardHead />
          {hand.map((c, i) => (
            <PitchCardButton
              key={`${pitch.plays.length}-${i}`}
              name={pitchName(c.cost)}
              cost={[c.cost.min, c.cost.max]}
              effect={[c.effect.min, c.effect.max]}
              budgetLeft={pitch.remaining}
              hotKey={String(i + 1)}
              disabled={busy}
              onPlay={() => onPlay(i)}
              onPreview={(on) => setPreview(on ? i : null)}
            />
          ))}
        </div>
      )}
      {over && <ResultPanel pitch={pitch} standing={standing} snapshot={snapshot} />}
      <div className="pitch-foot">
        {!over ? (
          <>
            {last ? (
              <span className="pitch-last">
                <span className="muted">{pitchName(last.card.cost)}</span>{" "}
                <b className="good">+{last.effect}</b> <span className="faint">for</span>{" "}
                <b>{last.cost}</b>
              </span>
            ) : (
              <span className="faint">Pick a card</span>
            )}
            <button
              type="button"
              className="btn btn-primary btn-lg"
              disabled={busy}
              onClick={() => onPlay(null)}
            >
              {pitch.gained > 0 ? `Bank +${pitch.gained}` : "End Pitch"}
              <kbd className="key-mark">B</kbd>
            </button>
          </>
        ) : (
          <button type="button" className="btn btn-primary btn-lg" onClick={onClose}>
            Done <kbd className="key-mark">↵</kbd>
          </button>
        )}
      </div>
    </Modal>
  );
}
