import { Fragment } from "react";
import {
  budgetCells,
  budgetPreviewText,
  bustChance,
  costText,
  riskClass,
  riskLabel,
} from "./pitchMath";

export function PitchCardHead() {
  return (
    <div className="pitch-head" aria-hidden="true">
      <span />
      <span>Card</span>
      <span>Interest</span>
      <span>Cost</span>
      <span>Bust</span>
    </div>
  );
}

export interface PitchCardButtonProps {
  name: string;
  cost: [number, number];
  effect: [number, number];
  budgetLeft: number;
  hotKey: string;
  disabled?: boolean;
  onPlay: () => void;
  onPreview: (on: boolean) => void;
}

export function PitchCardButton({
  name,
  cost,
  effect,
  budgetLeft,
  hotKey,
  disabled,
  onPlay,
  onPreview,
}: PitchCardButtonProps) {
  const chance = bustChance(cost[0], cost[1], budgetLeft);
  return (
    <button
      type="button"
      className={`pitch-card ${riskClass(chance)}`}
      disabled={disabled}
      onClick={onPlay}
      onPointerEnter={() => onPreview(true)}
      onPointerLeave={() => onPreview(false)}
      onFocus={() => onPreview(true)}
      onBlur={() => onPreview(false)}
    >
      <span className="hot-key">{hotKey}</span>
      <span className="card-name">{name}</span>
      <span className="num good">+{costText(effect[0], effect[1])}</span>
      <span className="num">{costText(cost[0], cost[1])}</span>
      <span className="risk">
        <span className="risk-track">
          <span
            className="risk-fill"
            style={{ display: "block", width: `${Math.round(chance * 100)}%` }}
          />
        </span>
        <span className="risk-label">{riskLabel(chance)}</span>
      </span>
    </button>
  );
}

export function PitchBudget({
  budget,
  remaining,
  preview,
  lastCost = 0,
}: {
  budget: number;
  remaining: number;
  preview?: [number, number] | null;
  lastCost?: number;
}) {
  const { cells, over } = budgetCells(budget, remaining, preview ?? null, lastCost);
  const after = preview ? budgetPreviewText(remaining, preview, over) : null;
  return (
    <div className="pitch-budget">
      <div className="meter-head">
        <span>
          Budget <b className="num">{Math.max(0, remaining)}</b> /{" "}
          <span className="num">{budget}</span>
          {after && (
            <Fragment>
              {" → "}
              <span className={`num ${after.tone}`}>{after.text}</span>
            </Fragment>
          )}
        </span>
      </div>
      <div
        className="pitch-budget-cells"
        role="meter"
        aria-label="Pitch budget"
        aria-valuenow={remaining}
        aria-valuemin={0}
        aria-valuemax={budget}
      >
        {cells.map((c, i) => (
          <span key={i} className={c ? `budget-cell ${c}` : "budget-cell"} />
        ))}
      </div>
    </div>
  );
}
