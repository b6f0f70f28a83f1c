// Before the first pitch: today's starting pitcher and batting order, and the scouting of the
// other side.
import { useEffect, useRef, useState } from "react";
import type { GameView, Pregame, Slot } from "../../api/replies/gameday";
import { MiniBar } from "../../charts/tiles";
import { Button } from "../../components/Button";
import { PosTag } from "../../components/badges";
import { Section } from "../../components/frame";
import { Icon } from "../../components/Icon";
import { ordinal } from "../../format/ordinal";
import { PlayerLink, ProgramLink } from "../../links/links";
import { hitterPositions } from "../../naming/labels";
import { useSchoolStyle } from "../../schools/schools";
import { percent, seasonBatting, seasonEra, seasonPitching } from "./gameDayMath";
import {
  givePosition,
  handCounts,
  moveSlot,
  ovrAt,
  putPlayer,
  sittingRegulars,
  starterGroups,
  todaysOrder,
} from "./pregameMath";

type Props = { view: GameView; pick: Pregame; onPick: (pick: Pregame) => void };

const reachOf = (list: GameView["bat_odds"], id: number) =>
  percent(list.find((e) => e.id === id)?.odds.reach);

function SideHeader({ view, side }: { view: GameView; side: number }) {
  const styleOf = useSchoolStyle();
  const t = view.teams[side];
  return (
    <div className="gd-side-head" style={styleOf(t.program_id)}>
      <span className="eyebrow">
        {side === 0 ? "Away" : "Home"} · {t.w}-{t.l}
      </span>
      <span className="gd-side-school">
        <ProgramLink id={t.program_id}>{t.school}</ProgramLink> <bdi>{t.nickname}</bdi>
      </span>
    </div>
  );
}

function PitcherRatings({ ratings }: { ratings: readonly number[] }) {
  return (
    <dl className="gd-ratings">
      {["Sta", "Fb", "Off", "Ctl", "IQ"].map((l, i) => (
        <div key={l}>
          <dt>{l}</dt>
          <dd className="num">{ratings[i] ?? "—"}</dd>
        </div>
      ))}
    </dl>
  );
}

function StarterSection({ view, pick, onPick, scheduled }: Props & { scheduled: number | null }) {
  const [unfolded, setUnfolded] = useState(false);
  const current = view.state.teams[view.user_side].pitcher.id;
  const p = view.players[current];
  const groups = starterGroups(view, scheduled);
  const odds = view.start_odds.find((e) => e.id === current);
  const row = (id: number) => {
    const x = view.players[id];
    const r = x?.readiness;
    return (
      <button
        key={id}
        type="button"
        className="gd-arm"
        aria-pressed={id === current}
        onClick={() => onPick({ ...pick, starter: id })}
      >
        <span className={id === current ? "radio on" : "radio"} aria-hidden="true" />
        <span className="gd-arm-name">
          <strong>
            <bdi>{x?.name ?? "—"}</bdi>
          </strong>
          <span className="faint">
            {x?.listed} · {x?.hand}
            {r && r.pitches_7_days > 0 ? ` · ${r.pitches_7_days}p this week` : ""}
          </span>
        </span>
        <span className="num">{x?.ovr[0] ?? ""}</span>
        <span className="gd-ready">
          <MiniBar value={r?.percent ?? 100} tone={r?.start_available ? "good" : "bad"} />
          <span className="num">{r?.percent ?? 100}</span>
        </span>
        <span className="num">{x?.limit ?? ""}</span>
        <span className="num">{seasonEra(x?.pitching)}</span>
        <span className="num">{reachOf(view.start_odds, id)}</span>
      </button>
    );
  };
  const notReadyOpen = unfolded || groups.notReady.includes(current);
  return (
    <Section label="Starting pitcher">
      <div className="gd-starter-card">
        <div>
          <PlayerLink id={current}>{p?.name ?? "—"}</PlayerLink>{" "}
          <span className="faint">Throws {p?.hand}</span>{" "}
          {scheduled !== null && current !== scheduled && <span className="tag">Your pick</span>}
        </div>
        <PitcherRatings ratings={p?.ratings ?? []} />
        <div className="faint">
          {seasonPitching(p?.pitching)} · {p?.limit ?? 0} pitches today
          {odds ? ` · Their nine reaches ${percent(odds.odds.reach)}` : ""}
        </div>
      </div>
      <div className="gd-arms" role="group" aria-label="Starting pitcher">
        <div className="gd-arm head">
          <span />
          <span />
          <span>SP</span>
          <span>Ready</span>
          <span title="Pitches before he tires">Lim</span>
          <span>ERA</span>
          <span title="Their nine's chance to reach against him">Reach</span>
        </div>
        {groups.scheduled.length > 0 && <div className="eyebrow gd-arm-group">Scheduled</div>}
        {groups.scheduled.map(row)}
        {groups.rested.length > 0 && <div className="eyebrow gd-arm-group">Rested</div>}
        {groups.rested.map(row)}
        {groups.notReady.length > 0 &&
          (notReadyOpen ? (
            <>
              <div className="eyebrow gd-arm-group">Not ready</div>
              {groups.notReady.map(row)}
            </>
          ) : (
            <Button size="sm" variant="quiet" onClick={() => setUnfolded(true)}>
              Not ready · {groups.notReady.length}
            </Button>
          ))}
      </div>
    </Section>
  );
}

function SlotAside({
  view,
  order,
  slot,
  onOrder,
  onDone,
}: {
  view: GameView;
  order: Slot[];
  slot: number;
  onOrder: (order: Slot[]) => void;
  onDone: () => void;
}) {
  const s = order[slot];
  const me = view.players[s.player_id];
  const opposing = view.players[view.state.teams[1 - view.user_side].pitcher.id];
  const mine = ovrAt(me, s.position);
  const options = [
    ...order.filter((_, k) => k !== slot).map((o) => o.player_id),
    ...view.state.teams[view.user_side].bench,
  ].sort((a, b) => ovrAt(view.players[b], s.position) - ovrAt(view.players[a], s.position));
  return (
    <Section
      label={`Batting ${ordinal(slot + 1)} · ${s.position}`}
      actions={
        <Button size="sm" variant="quiet" title="Esc" onClick={onDone}>
          Done
        </Button>
      }
    >
      <div>
        <PlayerLink id={s.player_id}>{me?.name ?? "—"}</PlayerLink>{" "}
        <span className="faint">
          {me?.listed} · {me?.hand}
        </span>
      </div>
      <div className="gd-positions" role="group" aria-label="Position">
        {hitterPositions.map((pos) => {
          const holder = order.find((o, k) => k !== slot && o.position === pos);
          return (
            <button
              key={pos}
              type="button"
              aria-pressed={pos === s.position}
              title={
                holder
                  ? `${view.players[holder.player_id]?.last ?? "—"} moves to ${s.position}`
                  : undefined
              }
              onClick={() => pos !== s.position && onOrder(givePosition(order, slot, pos))}
            >
              {pos} <span className="num">{ovrAt(me, pos)}</span>
            </button>
          );
        })}
      </div>
      <div className="gd-option head">
        <span>
          In for <bdi>{me?.last ?? "—"}</bdi>
        </span>
        <span title={`Chance he reaches against ${opposing?.name ?? "—"}`}>Reach</span>
        <span>{s.position}</span>
        <span />
      </div>
      {options.map((id) => {
        const x = view.players[id];
        const at = order.findIndex((o) => o.player_id === id);
        const diff = ovrAt(x, s.position) - mine;
        return (
          <button
            key={id}
            type="button"
            className="gd-option"
            onClick={() => onOrder(putPlayer(order, slot, id))}
          >
            <span>
              <strong>
                <bdi>{x?.name ?? "—"}</bdi>
              </strong>
              {x?.condition !== null && x?.condition !== undefined && x.condition < 100
                ? ` ${x.condition}%`
                : ""}
              <span className="faint">
                {" "}
                {x?.listed} · {x?.hand}
                {at >= 0 ? ` · Bats ${ordinal(at + 1)} at ${order[at].position}` : ""}
              </span>
            </span>
            <span className="num">{reachOf(view.bat_odds, id)}</span>
            <span className="num">{ovrAt(x, s.position)}</span>
            <span className={diff > 0 ? "num up" : diff < 0 ? "num down" : "num"}>
              {diff > 0 ? `+${diff}` : diff < 0 ? `\u2212${-diff}` : "0"}
            </span>
          </button>
        );
      })}
    </Section>
  );
}

function LineupEditor({
  view,
  pick,
  order,
  selected,
  onSelect,
  onOrder,
  onPick,
}: {
  view: GameView;
  pick: Pregame;
  order: Slot[];
  selected: number | null;
  onSelect: (slot: number | null) => void;
  onOrder: (order: Slot[], select?: number | null) => void;
  onPick: (pick: Pregame) => void;
}) {
  const opposing = view.players[view.state.teams[1 - view.user_side].pitcher.id];
  const sitting = sittingRegulars(view, order);
  return (
    <Section
      label="Lineup"
      actions={
        pick.order ? (
          <>
            <span className="faint">Today only</span>
            <Button size="sm" variant="quiet" onClick={() => onPick({ ...pick, order: null })}>
              <Icon name="undo" /> Card Lineup
            </Button>
          </>
        ) : (
          <span className="faint">Click a hitter to change him</span>
        )
      }
    >
      {sitting.map((c) => {
        const x = view.players[c.player_id];
        const slot = order.findIndex((o) => o.position === c.position);
        return (
          <div key={c.player_id} className="gd-sitting">
            <PosTag position={c.position} /> <bdi>{x?.name ?? "—"}</bdi> sits
            {x?.condition !== null && x?.condition !== undefined && x.condition < 100
              ? ` · ${x.condition}%`
              : ""}
            {slot >= 0 && (
              <Button
                size="sm"
                variant="quiet"
                onClick={() => onOrder(putPlayer(order, slot, c.player_id))}
              >
                Start Him
              </Button>
            )}
          </div>
        );
      })}
      <div className="gd-order-row" aria-hidden="true">
        <div className="gd-order-main head">
          <span />
          <span>Pos</span>
          <span>Hitter</span>
          <span title={`Chance he reaches against ${opposing?.name ?? "—"}`}>Reach</span>
          <span>OVR</span>
        </div>
        <span className="gd-move-gap" />
        <span className="gd-move-gap" />
      </div>
      <ol className="gd-order">
        {order.map((s, k) => {
          const x = view.players[s.player_id];
          const name = x?.name ?? "—";
          return (
            <li key={s.player_id} className="gd-order-row">
              <button
                type="button"
                className="gd-order-main"
                aria-pressed={selected === k}
                onClick={() => onSelect(selected === k ? null : k)}
              >
                <span className="num">{k + 1}</span>
                <PosTag position={s.position} />
                <span className="gd-order-name">
                  <strong>
                    <bdi>{name}</bdi>
                  </strong>
                  {x?.condition !== null && x?.condition !== undefined && x.condition < 100
                    ? ` ${x.condition}%`
                    : ""}
                  <span className="faint">
                    {x?.hand} · {seasonBatting(x?.batting)}
                  </span>
                </span>
                <span className="num" title={`Chance he reaches against ${opposing?.name ?? "—"}`}>
                  {reachOf(view.bat_odds, s.player_id)}
                </span>
                <span className="num">{ovrAt(x, s.position)}</span>
              </button>
              <button
                type="button"
                className="gd-move"
                aria-label={`Move ${name} up`}
                disabled={k === 0}
                onClick={() =>
                  onOrder(moveSlot(order, k, k - 1), selected === k ? k - 1 : selected)
                }
              >
                ▴
              </button>
              <button
                type="button"
                className="gd-move"
                aria-label={`Move ${name} down`}
                disabled={k === order.length - 1}
                onClick={() =>
                  onOrder(moveSlot(order, k, k + 1), selected === k ? k + 1 : selected)
                }
              >
                ▾
              </button>
            </li>
          );
        })}
      </ol>
    </Section>
  );
}

function Scouting({ view }: { view: GameView }) {
  const side = 1 - view.user_side;
  const team = view.state.teams[side];
  const p = view.players[team.pitcher.id];
  const ids = team.lineup.map((e) => e.id);
  return (
    <>
      <Section label="Their starter">
        <div>
          <PlayerLink id={team.pitcher.id}>{p?.name ?? "—"}</PlayerLink>{" "}
          <span className="faint">Throws {p?.hand}</span>
        </div>
        <PitcherRatings ratings={p?.ratings ?? []} />
        <div className="faint">
          {seasonPitching(p?.pitching)} · {p?.limit ?? 0} pitches today
        </div>
      </Section>
      <Section
        label="Their lineup"
        actions={<span className="faint">{handCounts(view, ids)}</span>}
      >
        <ol className="gd-their-order">
          {team.lineup.map((e, k) => (
            <li key={e.id}>
              <span className="num">{k + 1}</span> <PosTag position={e.position} />{" "}
              <PlayerLink id={e.id}>{view.players[e.id]?.name ?? "—"}</PlayerLink>{" "}
              <span className="faint">{view.players[e.id]?.hand}</span>
              <span className="num gd-right">{ovrAt(view.players[e.id], e.position)}</span>
            </li>
          ))}
        </ol>
      </Section>
    </>
  );
}

export function PregamePanel({ view, pick, onPick }: Props) {
  const [selected, setSelected] = useState<number | null>(null);
  // The scheduled starter is the one the first view drew before any pick.
  const scheduled = useRef<number | null>(null);
  if (scheduled.current === null && pick.starter === null)
    scheduled.current = view.state.teams[view.user_side].pitcher.id;
  const order = todaysOrder(view);
  const setOrder = (next: Slot[], select: number | null = selected) => {
    setSelected(select);
    onPick({ ...pick, order: next });
  };
  useEffect(() => {
    if (selected === null) return;
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape") setSelected(null);
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [selected]);
  return (
    <div className="gd-pregame">
      <div className="gd-pregame-mine">
        <SideHeader view={view} side={view.user_side} />
        <div className="gd-pregame-grid">
          <LineupEditor
            view={view}
            pick={pick}
            order={order}
            selected={selected}
            onSelect={setSelected}
            onOrder={setOrder}
            onPick={onPick}
          />
          {selected !== null && order[selected] ? (
            <SlotAside
              view={view}
              order={order}
              slot={selected}
              onOrder={(o) => setOrder(o)}
              onDone={() => setSelected(null)}
            />
          ) : (
            <StarterSection view={view} pick={pick} onPick={onPick} scheduled={scheduled.current} />
          )}
        </div>
      </div>
      <div className="gd-pregame-theirs">
        <SideHeader view={view} side={1 - view.user_side} />
        <Scouting view={view} />
      </div>
    </div>
  );
}
