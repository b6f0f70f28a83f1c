// The detail pane of a batting slot: positions, ratings, season, defence and swaps.
import { Rating, Signed } from "../../components/badges";
import { Section } from "../../components/frame";
import { formatInnings } from "../../format/numbers";
import { PlayerLink } from "../../links/links";
import { DataTable, type Column } from "../../tables/DataTable";
import type { FieldingLine } from "./lineup.data";
import { hitterById, type LineupEdit } from "./lineupEdit";
import { fieldingRuns, ordinal, ovrAtSlot } from "./lineupFigures";
import { cardPositions, givePosition, putIntoSlot } from "./lineupMath";
import { armCounts, gloveIndex, gloveLabels, lastName } from "./lineupParts";
import { HitterStats, fieldingPct } from "./LineupStats";

const runs = (key: "oaa" | "rng" | "arm" | "fld", label: string, title: string) => ({
  key,
  label,
  title,
  align: "right" as const,
  render: (f: FieldingLine) => <span className="num">{fieldingRuns(f[key])}</span>,
});

const fieldingColumns: Column<FieldingLine>[] = [
  { key: "pos", label: "Pos", render: (f) => f.position },
  { key: "g", label: "G", title: "Games", align: "right", render: (f) => f.g },
  {
    key: "inn",
    label: "Inn",
    title: "Innings in the field",
    align: "right",
    sort: (f) => f.outs,
    render: (f) => formatInnings(f.outs),
  },
  { key: "e", label: "E", title: "Errors", align: "right", render: (f) => f.e },
  { key: "fpct", label: "FPct", title: "Fielding pct", align: "right", render: fieldingPct },
  runs("oaa", "OAA", "Outs above average at the position"),
  runs("rng", "Rng", "Range runs above average at the position"),
  runs("arm", "Arm", "Arm runs above average at the position"),
  runs("fld", "Fld", "Fielding runs above average at the position"),
];

const fieldingLabels = ["C Glove", "IF Glove", "OF Glove", "Arm"];

export function SlotPane({ edit, slot }: { edit: LineupEdit; slot: number }) {
  const { card } = edit;
  const current = card.order[slot];
  const h = hitterById(edit, current.player_id);
  if (!h) return null;
  const position = current.position;
  const glove = gloveIndex(position);
  const others = card.order
    .map((s, i) => ({ s, i, h: hitterById(edit, s.player_id) }))
    .filter((o) => o.i !== slot && o.h)
    .sort((a, b) => ovrAtSlot(b.h, position) - ovrAtSlot(a.h, position));
  return (
    <>
      <div>
        <span className="eyebrow">
          Batting {ordinal(slot + 1)} · {position}
        </span>
        <h2 className="title">
          <PlayerLink id={h.player_id}>{h.name}</PlayerLink>
        </h2>
        <span className="muted">
          Listed {h.listed}
          {h.condition < 100 && ` · ${h.condition}% condition`}
        </span>
      </div>
      <Section label="Position">
        <div className="position-grid" role="group" aria-label="Position">
          {cardPositions.map((p) => {
            const holder = card.order.find((s) => s.position === p);
            const other = holder && holder !== current ? hitterById(edit, holder.player_id) : null;
            return (
              <button
                key={p}
                type="button"
                aria-pressed={p === position}
                title={other ? `${lastName(other.name)} moves to ${position}` : undefined}
                onClick={() => edit.apply(givePosition(card, slot, p))}
              >
                <b>{p}</b>
                <span className="num">{ovrAtSlot(h, p)}</span>
              </button>
            );
          })}
        </div>
      </Section>
      <div className="lineup-figures">
        {["Con", "Pow", "Eye", "Spd"].map((l, k) => (
          <span key={l}>
            <span className="faint">{l}</span> <Rating value={h.batting[k]} />
          </span>
        ))}
        {glove !== null && (
          <>
            <span title={gloveLabels[glove]}>
              <span className="faint">Glv</span> <Rating value={h.fielding[glove]} />
            </span>
            <span>
              <span className="faint">Arm</span>{" "}
              <Rating value={h.fielding[3]} off={!armCounts(position)} />
            </span>
          </>
        )}
        <span>
          <span className="faint">At {position}</span> <Rating value={ovrAtSlot(h, position)} />
        </span>
      </div>
      <Section label="Season stats">
        <HitterStats hitter={h} position={position} />
      </Section>
      <Section label="Defense">
        <div className="lineup-figures">
          {fieldingLabels.map((l, k) => {
            const counts = k === 3 ? armCounts(position) : glove === k;
            return (
              <span key={l}>
                <span className="faint">{l}</span> <Rating value={h.fielding[k]} off={!counts} />
              </span>
            );
          })}
        </div>
        {h.fielding_stats.length === 0 ? (
          <span className="faint">No innings in the field</span>
        ) : (
          <DataTable
            label="Fielding"
            columns={fieldingColumns}
            rows={[...h.fielding_stats].sort((a, b) => b.outs - a.outs)}
            rowKey={(f) => f.position}
            className="tight"
            compact
          />
        )}
      </Section>
      <Section
        label="In the lineup"
        count={others.length}
        actions={<span className="faint">Swap spots</span>}
      >
        <ul className="swap-list">
          {others.map((o) => (
            <li key={o.s.player_id}>
              <button
                type="button"
                onClick={() => edit.apply(putIntoSlot(card, o.s.player_id, slot))}
              >
                <span>
                  <b>
                    <bdi>{o.h!.name}</bdi>
                  </b>
                  <span className="faint">
                    {" "}
                    {o.h!.listed} · Bats {ordinal(o.i + 1)} at {o.s.position}
                    {o.h!.condition < 100 && ` · ${o.h!.condition}%`}
                  </span>
                </span>
                <Rating value={ovrAtSlot(o.h, position)} />
                <Signed value={ovrAtSlot(o.h, position) - ovrAtSlot(h, position)} />
              </button>
            </li>
          ))}
        </ul>
      </Section>
    </>
  );
}
