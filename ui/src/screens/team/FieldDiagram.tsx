// The batting order drawn on a field: one button per slot at its position's spot.
import type { LineupCard } from "./lineup.data";
import type { LineupEdit } from "./lineupEdit";
import { hitterById } from "./lineupEdit";
import { ordinal, ovrAtSlot } from "./lineupFigures";
import { lastName } from "./lineupParts";

const spots: Readonly<Record<string, readonly [number, number]>> = {
  CF: [50, 14],
  LF: [18, 31],
  RF: [82, 31],
  SS: [34, 50],
  "2B": [66, 50],
  "3B": [18, 69],
  "1B": [82, 69],
  C: [50, 92],
  DH: [14, 92],
};

function Field() {
  return (
    <svg className="field-art" viewBox="0 0 100 100" preserveAspectRatio="none" aria-hidden="true">
      <path className="field-grass" d="M50 92 L3 47 Q50 -6 97 47 Z" />
      <path className="field-dirt" d="M50 94 L27 71 Q50 40 73 71 Z" />
      <path className="field-line" d="M50 92 L3 47 M50 92 L97 47" />
      <path className="field-bases" d="M50 90 L69 71 L50 53 L31 71 Z" />
      <circle className="field-mound" cx="50" cy="72" r="3" />
    </svg>
  );
}

export function FieldDiagram({ edit }: { edit: LineupEdit }) {
  const card: LineupCard = edit.card;
  return (
    <div className="field-diagram">
      <Field />
      {card.order.map((slot, i) => {
        const h = hitterById(edit, slot.player_id);
        const [x, y] = spots[slot.position] ?? [50, 50];
        const name = h ? lastName(h.name) : "";
        return (
          <button
            key={slot.position}
            type="button"
            className="field-spot"
            style={{ left: `${x}%`, top: `${y}%` }}
            aria-pressed={edit.pick.kind === "bat" && edit.pick.slot === i}
            aria-label={`${slot.position}: ${h?.name ?? ""}, batting ${ordinal(i + 1)}`}
            onClick={() => edit.setPick({ kind: "bat", slot: i })}
          >
            <b>{slot.position}</b> <span className="num">{ovrAtSlot(h, slot.position)}</span>
            <span className="field-name" dir="auto">
              {name}
            </span>
          </button>
        );
      })}
    </div>
  );
}
