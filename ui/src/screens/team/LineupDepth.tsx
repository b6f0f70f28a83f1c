// The Depth Chart tab: a backup and a rest line for each position, and the pane of one.
import { useState, type ReactNode } from "react";
import { StatTile, Tiles } from "../../charts/tiles";
import { Button } from "../../components/Button";
import { PosTag, Rating, Signed } from "../../components/badges";
import { DetailPane, Section } from "../../components/frame";
import { Slider } from "../../components/Slider";
import { EmptyState } from "../../components/states";
import { PlayerLink } from "../../links/links";
import { benchOf, hitterById, type LineupEdit } from "./lineupEdit";
import {
  dayName,
  fieldingRuns,
  ordinal,
  ovrAtSlot,
  restLineText,
  restMarks,
  sitsTile,
  startsText,
  weeklyStarts,
  whoSits,
} from "./lineupFigures";
import { cardPositions, depthOf, setBackup, setDepth } from "./lineupMath";
import { ConditionChip, armCounts, gloveIndex, gloveLabels, lastName } from "./lineupParts";

const fullNames: Readonly<Record<string, string>> = {
  C: "Catcher",
  "1B": "First Base",
  "2B": "Second Base",
  SS: "Shortstop",
  "3B": "Third Base",
  LF: "Left Field",
  CF: "Center Field",
  RF: "Right Field",
  DH: "Designated Hitter",
};

// Six columns, CF on top and C at the bottom.
const gridPlace: Readonly<Record<string, string>> = {
  CF: "1 / 3 / 2 / 5",
  LF: "2 / 1 / 3 / 3",
  RF: "2 / 5 / 3 / 7",
  SS: "3 / 2 / 4 / 4",
  "2B": "3 / 4 / 4 / 6",
  "3B": "4 / 1 / 5 / 3",
  "1B": "4 / 5 / 5 / 7",
  DH: "5 / 1 / 6 / 3",
  C: "5 / 3 / 6 / 5",
};

const conditionOf = (edit: LineupEdit) => (id: number) => hitterById(edit, id)?.condition ?? 100;

function startsOf(edit: LineupEdit, position: string) {
  return weeklyStarts(edit.view.weekly_starts, depthOf(edit.card, position));
}

function PositionCard({
  edit,
  position,
  sits,
  hovered,
  dragging,
}: {
  edit: LineupEdit;
  position: string;
  sits: boolean;
  hovered: number | null;
  dragging: { current: number | null };
}) {
  const [over, setOver] = useState(false);
  const slot = edit.card.order.find((s) => s.position === position);
  const starter = hitterById(edit, slot?.player_id ?? null);
  const depth = depthOf(edit.card, position);
  const backup = hitterById(edit, depth.backup);
  const picked = edit.pick.kind === "depth" && edit.pick.pos === position;
  const condition = starter?.condition ?? 100;
  const cls = [
    "depth-card",
    picked && "picked",
    over && "drop-over",
    hovered !== null && depth.backup === hovered && "linked",
  ]
    .filter(Boolean)
    .join(" ");
  return (
    <div
      className={cls}
      style={{ gridArea: gridPlace[position] }}
      role="button"
      tabIndex={0}
      aria-pressed={picked}
      aria-label={`${fullNames[position]}: ${starter?.name ?? ""}, backup ${backup?.name ?? "none"}`}
      onClick={() => edit.setPick({ kind: "depth", pos: position })}
      onKeyDown={(e) => {
        if (e.key === "Enter" || e.key === " ") {
          e.preventDefault();
          edit.setPick({ kind: "depth", pos: position });
        }
      }}
      onDragOver={(e) => {
        if (dragging.current === null) return;
        e.preventDefault();
        setOver(true);
      }}
      onDragLeave={() => setOver(false)}
      onDrop={(e) => {
        e.preventDefault();
        setOver(false);
        const id = dragging.current;
        dragging.current = null;
        if (id === null) return;
        edit.apply(setBackup(edit.card, position, id, edit.staffDepth));
        edit.setPick({ kind: "depth", pos: position });
      }}
    >
      <div className="depth-card-head">
        <PosTag position={position} />
        {sits && <span className="mark">Sits</span>}
        {starter && <ConditionChip condition={starter.condition} />}
      </div>
      <div className="depth-line">
        {starter && <PlayerLink id={starter.player_id}>{lastName(starter.name)}</PlayerLink>}
        <Rating value={ovrAtSlot(starter, position)} />
      </div>
      <div className="depth-line faint">
        {backup ? (
          <>
            <span>
              <bdi>{lastName(backup.name)}</bdi> <ConditionChip condition={backup.condition} />
            </span>
            <Rating value={ovrAtSlot(backup, position)} />
          </>
        ) : (
          <span>No backup</span>
        )}
      </div>
      {backup && condition < 100 && (
        <span
          className={condition < depth.rest_below ? "rest-bar low" : "rest-bar"}
          title={`Condition ${condition}% · rests below ${restLineText(depth.rest_below)}`}
        >
          <span className="rest-fill" style={{ width: `${condition}%` }} />
          <span className="rest-line" style={{ left: `${depth.rest_below}%` }} />
        </span>
      )}
    </div>
  );
}

export function DepthTab({ edit }: { edit: LineupEdit }) {
  const [hovered, setHovered] = useState<number | null>(null);
  const [dragging] = useState<{ current: number | null }>(() => ({ current: null }));
  const { card, view } = edit;
  const sits = whoSits(card, conditionOf(edit));
  const backups = cardPositions.filter((p) => depthOf(card, p).backup !== null).length;
  const benchStarts = cardPositions.reduce((sum, p) => sum + 4 - startsOf(edit, p), 0);
  const picked = edit.pick.kind === "depth" ? edit.pick.pos : "C";
  const bench = benchOf(edit).sort((a, b) => ovrAtSlot(b, picked) - ovrAtSlot(a, picked));
  const starter = hitterById(
    edit,
    card.order.find((s) => s.position === picked)?.player_id ?? null,
  );
  const depth = depthOf(card, picked);
  const glove = gloveIndex(picked);
  return (
    <div className="lineup-depth">
      <Tiles columns={3}>
        <StatTile label="Backups" value={`${backups}/9`} numeric />
        <StatTile label="Bench starts / wk" value={startsText(benchStarts)} numeric />
        <StatTile
          label={
            view.next_game_day === null ? "Next game" : `Next game · ${dayName(view.next_game_day)}`
          }
          value={sitsTile(sits.length)}
          sub={sits.map((s) => lastName(hitterById(edit, s.player_id)?.name ?? "")).join(", ")}
        />
      </Tiles>
      <Section label="Depth chart">
        <div className="depth-grid">
          {cardPositions.map((p) => (
            <PositionCard
              key={p}
              edit={edit}
              position={p}
              sits={sits.some((s) => s.position === p)}
              hovered={hovered}
              dragging={dragging}
            />
          ))}
        </div>
      </Section>
      <Section
        label={`Bench · at ${picked}`}
        count={bench.length}
        actions={
          depth.backup !== null ? (
            <Button
              size="sm"
              variant="quiet"
              onClick={() => edit.apply(setBackup(card, picked, null, edit.staffDepth))}
            >
              No Backup
            </Button>
          ) : (
            <span className="faint">Click or drag to set a backup</span>
          )
        }
      >
        {bench.length === 0 ? (
          <EmptyState title="No one on the bench" />
        ) : (
          <ul className="depth-bench">
            {bench.map((h) => {
              const backs = cardPositions.filter((p) => depthOf(card, p).backup === h.player_id);
              return (
                <li key={h.player_id}>
                  <button
                    type="button"
                    draggable
                    aria-pressed={depth.backup === h.player_id}
                    onDragStart={() => (dragging.current = h.player_id)}
                    onDragEnd={() => (dragging.current = null)}
                    onMouseEnter={() => setHovered(h.player_id)}
                    onMouseLeave={() => setHovered(null)}
                    onClick={() =>
                      edit.apply(setBackup(card, picked, h.player_id, edit.staffDepth))
                    }
                  >
                    <span className="grip" aria-hidden="true">
                      ⋮⋮
                    </span>
                    <span className="depth-bench-name">
                      <b>
                        <bdi>{h.name}</bdi>
                      </b>{" "}
                      <ConditionChip condition={h.condition} />
                      <span className="faint">
                        {h.listed} · Bats {h.bats}
                      </span>
                      {backs.map((p) => (
                        <span
                          key={p}
                          className={p === picked ? "tag" : "tag tag-quiet"}
                          title={`Backs up ${p}`}
                        >
                          {p}
                        </span>
                      ))}
                    </span>
                    <span className="depth-bench-ratings">
                      {h.batting.map((v, k) => (
                        <Rating key={k} value={v} />
                      ))}
                      {glove !== null && <Rating value={h.fielding[glove]} />}
                      {glove !== null && <Rating value={h.fielding[3]} off={!armCounts(picked)} />}
                    </span>
                    <Rating value={ovrAtSlot(h, picked)} />
                    <Signed value={ovrAtSlot(h, picked) - ovrAtSlot(starter, picked)} />
                  </button>
                </li>
              );
            })}
          </ul>
        )}
      </Section>
    </div>
  );
}

export function DepthPane({ edit }: { edit: LineupEdit }) {
  const position = edit.pick.kind === "depth" ? edit.pick.pos : "C";
  const { card, view } = edit;
  const spot = card.order.findIndex((s) => s.position === position);
  const starter = hitterById(edit, card.order[spot]?.player_id ?? null);
  const depth = depthOf(card, position);
  const backup = hitterById(edit, depth.backup);
  const saved = view.card.depth.find((d) => d.position === position);
  const staff = edit.staffDepth?.find((d) => d.position === position);
  const sitting = whoSits(card, conditionOf(edit)).find((s) => s.position === position);
  const starts = startsOf(edit, position);
  const glove = gloveIndex(position);
  const marks = restMarks(
    backup && starter && starter.condition < 100 ? starter.condition : null,
    staff && staff.backup !== null && staff.backup === depth.backup ? staff.rest_below : null,
  );
  const fld = (h: typeof starter) => {
    const line = h?.fielding_stats.find((f) => f.position === position);
    return line ? fieldingRuns(line.fld) : "—";
  };
  const rows: [string, (h: NonNullable<typeof starter>) => ReactNode, string?][] = [
    [`At ${position}`, (h) => <Rating value={ovrAtSlot(h, position)} size="lg" />],
    ["Condition", (h) => `${h.condition}%`],
    ["Contact", (h) => <Rating value={h.batting[0]} />],
    ["Power", (h) => <Rating value={h.batting[1]} />],
    ["Eye", (h) => <Rating value={h.batting[2]} />],
    ["Speed", (h) => <Rating value={h.batting[3]} />],
  ];
  if (glove !== null) rows.push([gloveLabels[glove], (h) => <Rating value={h.fielding[glove]} />]);
  if (armCounts(position)) rows.push(["Arm", (h) => <Rating value={h.fielding[3]} />]);
  rows.push([
    `Fld at ${position}`,
    (h) => <span className="num">{fld(h)}</span>,
    `Fielding runs at ${position} this season`,
  ]);
  return (
    <DetailPane>
      <div>
        <span className="eyebrow">
          {position} · Batting {ordinal(spot + 1)}
        </span>
        <h2 className="title">{fullNames[position]}</h2>
        <span className="muted">
          {sitting
            ? `${lastName(starter?.name ?? "")} sits next game · ${lastName(backup?.name ?? "")} starts`
            : backup
              ? "Plays next game"
              : "No backup: plays every game"}
        </span>
      </div>
      <table className="depth-compare">
        <thead>
          <tr>
            <th />
            <th>Starter</th>
            <th>Backup</th>
          </tr>
          <tr>
            <th />
            <td>{starter && <PlayerLink id={starter.player_id}>{starter.name}</PlayerLink>}</td>
            <td>
              {backup ? <PlayerLink id={backup.player_id}>{backup.name}</PlayerLink> : "None"}
            </td>
          </tr>
        </thead>
        <tbody>
          {rows.map(([label, cell, title]) => (
            <tr key={label}>
              <th title={title}>{label}</th>
              <td>{starter && cell(starter)}</td>
              <td>{backup ? cell(backup) : "—"}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <Slider
        label="Rest below"
        value={depth.rest_below}
        min={0}
        max={100}
        step={1}
        disabled={!backup}
        format={restLineText}
        saved={saved && saved.backup !== null ? saved.rest_below : undefined}
        marks={marks.map((m) => ({ at: m.value, label: m.label }))}
        onChange={(v) => edit.apply(setDepth(card, position, { rest_below: v }))}
      />
      <div className="starts-line">
        <span
          className="pips"
          role="img"
          title={`Estimated ${startsText(starts)} starts per 4-game week`}
          aria-label={`Estimated ${startsText(starts)} starts per 4-game week`}
        >
          {[0, 1, 2, 3].map((i) => (
            <span
              key={i}
              className={starts >= i + 1 ? "pip on" : starts > i ? "pip half" : "pip"}
            />
          ))}
        </span>
        <span className="muted">
          {backup
            ? `${lastName(starter?.name ?? "")} averages ${startsText(starts)} starts per 4-game week`
            : "Starts every game"}
        </span>
      </div>
    </DetailPane>
  );
}
