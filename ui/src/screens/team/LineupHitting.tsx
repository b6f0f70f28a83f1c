// The Batting Order tab and the pane of a picked slot.
import { useRef, useState, type CSSProperties, type KeyboardEvent } from "react";
import { StatTile, Tiles } from "../../charts/tiles";
import { PosTag, Rating, Signed } from "../../components/badges";
import { DetailPane, Section } from "../../components/frame";
import { EmptyState } from "../../components/states";
import { heatClass } from "../../format/numbers";
import { PlayerLink } from "../../links/links";
import { DataTable, type Column } from "../../tables/DataTable";
import { FieldDiagram } from "./FieldDiagram";
import type { Hitter } from "./lineup.data";
import { benchOf, hitterById, type LineupEdit } from "./lineupEdit";
import { dayName, lineupOvr, outOfPosition, ovrAtSlot, weekOf } from "./lineupFigures";
import { moveRow, putIntoSlot } from "./lineupMath";
import { ConditionChip, RatingCells, armCounts, gloveIndex, lastName } from "./lineupParts";
import { hittingNumbers } from "./LineupStats";
import { SlotPane } from "./SlotPane";

function OrderRow({
  edit,
  i,
  showStats,
  dragFrom,
}: {
  edit: LineupEdit;
  i: number;
  showStats: boolean;
  dragFrom: { current: number | null };
}) {
  const [drop, setDrop] = useState<"before" | "after" | null>(null);
  const row = useRef<HTMLDivElement>(null);
  const slot = edit.card.order[i];
  const h = hitterById(edit, slot.player_id);
  const picked = edit.pick.kind === "bat" && edit.pick.slot === i;
  const last = edit.card.order.length - 1;
  const move = (j: number) => {
    if (j < 0 || j > last) return;
    edit.apply(moveRow(edit.card, i, j));
    edit.setPick({ kind: "bat", slot: j });
  };
  const focusRow = (j: number) =>
    window.setTimeout(() => {
      const rows = row.current?.parentElement?.querySelectorAll<HTMLElement>(".order-pick");
      rows?.[j + 1]?.focus();
    });
  const onKey = (e: KeyboardEvent) => {
    if (e.key === "Enter" || e.key === " ") {
      e.preventDefault();
      edit.setPick({ kind: "bat", slot: i });
    } else if (e.key === "ArrowUp" || e.key === "ArrowDown") {
      e.preventDefault();
      const j = i + (e.key === "ArrowUp" ? -1 : 1);
      if (j < 0 || j > last) return;
      if (e.altKey) move(j);
      else edit.setPick({ kind: "bat", slot: j });
      focusRow(j);
    }
  };
  const name = h?.name ?? "";
  return (
    <div
      ref={row}
      className={["order-row", picked && "picked", drop && `drop-${drop}`]
        .filter(Boolean)
        .join(" ")}
      draggable
      onDragStart={(e) => {
        dragFrom.current = i;
        e.dataTransfer.effectAllowed = "move";
      }}
      onDragOver={(e) => {
        if (dragFrom.current === null) return;
        e.preventDefault();
        const box = e.currentTarget.getBoundingClientRect();
        setDrop(e.clientY < box.top + box.height / 2 ? "before" : "after");
      }}
      onDragLeave={() => setDrop(null)}
      onDrop={(e) => {
        e.preventDefault();
        const from = dragFrom.current;
        dragFrom.current = null;
        setDrop(null);
        if (from === null) return;
        const to = drop === "after" ? (from < i ? i : i + 1) : from < i ? i - 1 : i;
        edit.apply(moveRow(edit.card, from, to));
        edit.setPick({ kind: "bat", slot: Math.min(last, Math.max(0, to)) });
      }}
    >
      <span className="grip" aria-hidden="true">
        ⋮⋮
      </span>
      <div
        className="order-pick"
        role="button"
        tabIndex={0}
        aria-pressed={picked}
        onClick={() => edit.setPick({ kind: "bat", slot: i })}
        onKeyDown={onKey}
      >
        <span className="num order-spot">{i + 1}</span>
        <PosTag position={slot.position} />
        <span className="order-name">
          {h && <PlayerLink id={h.player_id}>{name}</PlayerLink>}{" "}
          <span className="faint" title={`Bats ${h?.bats}`}>
            {h?.bats}
          </span>{" "}
          {h && <ConditionChip condition={h.condition} />}
          {h && h.listed !== slot.position && slot.position !== "DH" && (
            <span className="faint" title={`Listed ${h.listed}`}>
              {" "}
              {h.listed}
            </span>
          )}
        </span>
        {h && <RatingCells hitter={h} position={slot.position} />}
        {showStats &&
          (h
            ? hittingNumbers(h).map((v, k) => (
                <span key={k} className="lineup-cell num stat-cell">
                  {v}
                </span>
              ))
            : null)}
        <span className="lineup-cell">
          <Rating value={ovrAtSlot(h, slot.position)} />
        </span>
      </div>
      <span className="order-moves">
        <button
          type="button"
          aria-label={`Move ${name} up`}
          disabled={i === 0}
          onClick={() => move(i - 1)}
        >
          ▴
        </button>
        <button
          type="button"
          aria-label={`Move ${name} down`}
          disabled={i === last}
          onClick={() => move(i + 1)}
        >
          ▾
        </button>
      </span>
    </div>
  );
}

function NextGame({ edit }: { edit: LineupEdit }) {
  const { view } = edit;
  if (view.next_game_day === null) return null;
  const name = (id: number) => hitterById(edit, id)?.name ?? "";
  return (
    <Section
      label={`Next game · ${dayName(view.next_game_day)}, Week ${weekOf(view.next_game_day)}`}
      actions={edit.dirty && <span className="faint">Saved lineup</span>}
    >
      {view.sits.length === 0 ? (
        <span className="muted">Full lineup</span>
      ) : (
        <ul className="sits-list">
          {view.sits.map((s) => {
            const h = hitterById(edit, s.player_id);
            return (
              <li key={s.position}>
                <PosTag position={s.position} /> {lastName(name(s.player_id))}{" "}
                {h && <ConditionChip condition={h.condition} />} → {name(s.replaced_by)}
              </li>
            );
          })}
        </ul>
      )}
    </Section>
  );
}

function benchColumns(position: string, starter: Hitter | undefined) {
  const glove = gloveIndex(position);
  const columns: Column<Hitter>[] = [
    { key: "pos", label: "Pos", render: (h) => <PosTag position={h.listed} quiet /> },
    {
      key: "name",
      label: "Hitter",
      render: (h) => (
        <span className="bench-name">
          <PlayerLink id={h.player_id}>{h.name}</PlayerLink> <span className="faint">{h.bats}</span>{" "}
          <ConditionChip condition={h.condition} />
        </span>
      ),
    },
    {
      key: "at",
      label: position,
      title: `OVR at ${position}`,
      align: "center",
      sort: (h) => ovrAtSlot(h, position),
      render: (h) => <Rating value={ovrAtSlot(h, position)} />,
    },
    {
      key: "diff",
      label: "+/−",
      title: `Against ${starter?.name ?? ""} at ${position}`,
      align: "right",
      sort: (h) => ovrAtSlot(h, position),
      hide: 2,
      render: (h) => <Signed value={ovrAtSlot(h, position) - ovrAtSlot(starter, position)} />,
    },
    ...["Con", "Pow", "Eye", "Spd"].map((label, k): Column<Hitter> => ({
      key: label,
      label,
      align: "center",
      sort: (h) => h.batting[k],
      render: (h) => <Rating value={h.batting[k]} />,
    })),
  ];
  if (glove !== null)
    columns.push(
      {
        key: "glv",
        label: "Glv",
        align: "center",
        sort: (h) => h.fielding[glove],
        render: (h) => <Rating value={h.fielding[glove]} />,
      },
      {
        key: "arm",
        label: "Arm",
        align: "center",
        sort: (h) => h.fielding[3],
        render: (h) => <Rating value={h.fielding[3]} off={!armCounts(position)} />,
      },
    );
  columns.push(
    ...["PA", "AVG", "OPS", "HR"].map((label, k): Column<Hitter> => ({
      key: `s-${label}`,
      label,
      align: "right",
      hide: label === "AVG" ? 2 : 1,
      render: (h) => <span className="num">{hitterStatCell(h, k)}</span>,
    })),
  );
  return columns;
}

function hitterStatCell(h: Hitter, k: number): string {
  if (!h.stats) return k === 0 ? "0" : "---";
  return k === 0 ? String(h.stats.pa) : hittingNumbers(h)[k - 1];
}

export function HittingTab({ edit }: { edit: LineupEdit }) {
  const dragFrom = useRef<number | null>(null);
  const { card, view } = edit;
  const showStats = card.order.some((s) => hitterById(edit, s.player_id)?.stats);
  const slotIndex = edit.pick.kind === "bat" ? edit.pick.slot : 0;
  const slot = card.order[slotIndex];
  const starter = hitterById(edit, slot.player_id);
  const bench = benchOf(edit);
  const ovr = lineupOvr(card, view.hitters);
  return (
    <div className="lineup-hitting">
      <div className="lineup-columns">
        <Section
          label="Batting order"
          actions={<span className="faint">Drag or Alt+↑↓ to reorder</span>}
        >
          <div
            className={showStats ? "order-table with-stats" : "order-table"}
            style={{ "--cells": showStats ? 10 : 7 } as CSSProperties}
          >
            <div className="order-row order-head" aria-hidden="true">
              <span />
              <div className="order-pick">
                <span />
                <span>Pos</span>
                <span>Hitter</span>
                {["Con", "Pow", "Eye", "Spd", "Glv", "Arm"].map((l) => (
                  <span key={l} className="lineup-cell">
                    {l}
                  </span>
                ))}
                {showStats &&
                  ["AVG", "OPS", "HR"].map((l) => (
                    <span key={l} className="lineup-cell stat-cell">
                      {l}
                    </span>
                  ))}
                <span className="lineup-cell">OVR</span>
              </div>
              <span />
            </div>
            {card.order.map((s, i) => (
              <OrderRow
                key={s.player_id}
                edit={edit}
                i={i}
                showStats={showStats}
                dragFrom={dragFrom}
              />
            ))}
          </div>
        </Section>
        <div className="lineup-side">
          <Section label="In the field">
            <FieldDiagram edit={edit} />
          </Section>
          <Tiles columns={3}>
            <div className={`stat heat ${heatClass(ovr)}`}>
              <span className="stat-label">Lineup OVR</span>
              <span className="stat-value num">{ovr}</span>
            </div>
            <StatTile label="Out of position" value={outOfPosition(card, view.hitters)} numeric />
            <StatTile label="Bench" value={bench.length} numeric />
          </Tiles>
          <NextGame edit={edit} />
        </div>
      </div>
      <Section
        label="Bench"
        count={bench.length}
        actions={
          <span className="faint">
            Click to sub in at {slot.position} for {lastName(starter?.name ?? "")}
          </span>
        }
      >
        {bench.length === 0 ? (
          <EmptyState title="No one on the bench" />
        ) : (
          <DataTable
            key={slot.position}
            label="Bench"
            columns={benchColumns(slot.position, starter)}
            rows={bench}
            rowKey={(h) => h.player_id}
            onSelect={(h) => edit.apply(putIntoSlot(card, h.player_id, slotIndex))}
            defaultSort={{ key: "at", desc: true }}
            compact
            className="lineup-bench"
          />
        )}
      </Section>
    </div>
  );
}

export function HittingPane({ edit }: { edit: LineupEdit }) {
  const slot = edit.pick.kind === "bat" ? edit.pick.slot : 0;
  return (
    <DetailPane>
      <SlotPane edit={edit} slot={slot} />
    </DetailPane>
  );
}
