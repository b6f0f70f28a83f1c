// The roster by position with the recruits the player would add, so gaps show at a glance.
import type { RosterPlayer } from "../../api/replies/programs";
import type { RecruitRow } from "../../api/replies/recruiting";
import { PosTag, Rating } from "../../components/badges";
import { positionOrder } from "../../naming/playerTables";
import { rangeMiddle } from "./recruitingMath";

type Cell =
  { kind: "player"; p: RosterPlayer; ovr: number } | { kind: "pick"; r: RecruitRow; ovr: number };

export function rosterColumns(players: readonly RosterPlayer[], picks: readonly RecruitRow[]) {
  return positionOrder.map((position) => {
    const cells: Cell[] = [
      ...players
        .filter((p) => p.position === position)
        .map((p) => ({ kind: "player" as const, p, ovr: p.ovr })),
      ...picks
        .filter((r) => r.position === position)
        .map((r) => ({ kind: "pick" as const, r, ovr: rangeMiddle(r.ovr) ?? 0 })),
    ].sort((a, b) => b.ovr - a.ovr);
    return { position, cells };
  });
}

export function RosterBoard({
  players,
  picks,
  label = "this wave",
  selected,
  onSelect,
}: {
  players: readonly RosterPlayer[];
  picks: readonly RecruitRow[];
  label?: string;
  selected: number | null;
  onSelect: (id: number) => void;
}) {
  const returning = players.filter((p) => p.class !== "IN").length;
  const signed = players.length - returning;
  return (
    <div className="roster-board">
      <div className="roster-legend muted">
        <span>{returning} returning</span>
        {signed > 0 && <span className="in">{signed} signed</span>}
        {picks.length > 0 && (
          <span className="pick">
            {picks.length} {label}
          </span>
        )}
      </div>
      <div className="roster-columns">
        {rosterColumns(players, picks).map((col) => (
          <div key={col.position} className="roster-column">
            <div className="roster-column-head">
              <PosTag position={col.position} />{" "}
              <span className="num faint">{col.cells.length}</span>
            </div>
            {col.cells.map((c) =>
              c.kind === "player" ? (
                <div
                  key={`p${c.p.id}`}
                  className={c.p.class === "IN" ? "roster-cell in" : "roster-cell"}
                  title={`${c.p.first_name} ${c.p.last_name} · ${c.p.class}`}
                >
                  <Rating value={c.p.ovr} /> <span className="roster-last">{c.p.last_name}</span>{" "}
                  <span className="faint">{c.p.class}</span>
                </div>
              ) : (
                <button
                  key={`r${c.r.id}`}
                  type="button"
                  className={c.r.id === selected ? "roster-cell pick selected" : "roster-cell pick"}
                  title={`${c.r.first_name} ${c.r.last_name} · ${label}`}
                  onClick={() => onSelect(c.r.id)}
                >
                  <Rating value={c.r.ovr ? [c.r.ovr.lo, c.r.ovr.hi] : null} />{" "}
                  <span className="roster-last">{c.r.last_name}</span>
                </button>
              ),
            )}
          </div>
        ))}
      </div>
    </div>
  );
}
