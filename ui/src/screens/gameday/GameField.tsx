// The drawn field: fielders, pitcher, batter and runners as chips over a drawing, with the ball,
// the pitch number and the banner of the frame on show.
import { useLayoutEffect, useRef, type CSSProperties, type ReactNode } from "react";
import type { GameAction } from "../../api/replies/gameday";
import { schoolStyle } from "../../components/frame";
import { NameParts } from "../../components/NameParts";
import {
  FIELD_H,
  FIELD_W,
  basePoints,
  battingSide,
  boxLeft,
  boxRight,
  fielderPoints,
  mound,
  plate,
  runnerSpots,
  type Point,
} from "./fieldPoints";
import { battingTeam, type Actor, type Ball, type Place, type PlayFrame } from "./frameMath";

export type Focus =
  | { kind: "fielder"; id: number }
  | { kind: "pitcher" }
  | { kind: "batter" }
  | { kind: "runner"; base: number };

export interface GameFieldProps {
  frame: PlayFrame;
  speed: number;
  animating: boolean;
  userFields: boolean;
  userCanBat: boolean;
  focus: Focus | null;
  advice: GameAction | null;
  onFocus: (focus: Focus) => void;
  onSkip: () => void;
}

const at = ([x, y]: Point): CSSProperties => ({
  left: `${(x / FIELD_W) * 100}%`,
  top: `${(y / FIELD_H) * 100}%`,
});

const order: readonly Place[] = ["box", 1, 2, 3, "home"];

/** The points a chip runs through from one place to another. */
function pathPoints(from: Place, to: Place, pointOf: (p: Place) => Point): Point[] {
  const a = order.indexOf(from);
  const b = order.indexOf(to);
  if (b > a) return order.slice(a, b + 1).map(pointOf);
  return [pointOf(from), pointOf(to)];
}

const standing = (a: Actor): Place => (a.where === "out" ? (a.at ?? "box") : a.where);

function ActorChip({
  actor,
  pointOf,
  speed,
  children,
  className,
  style,
  button,
}: {
  actor: Actor;
  pointOf: (p: Place) => Point;
  speed: number;
  children: ReactNode;
  className: string;
  style?: CSSProperties;
  button?: { label: string; onClick: () => void; pressed: boolean };
}) {
  const ref = useRef<HTMLElement | null>(null);
  const last = useRef<Place | null>(null);
  const place = standing(actor);
  useLayoutEffect(() => {
    const before = last.current;
    last.current = place;
    const el = ref.current;
    if (before === null || before === place || speed <= 0 || !el?.animate) return;
    const points = pathPoints(before, place, pointOf);
    el.animate(
      points.map((p) => at(p) as Keyframe),
      { duration: 280 * (points.length - 1) * speed, easing: "ease-in-out" },
    );
  }, [place, pointOf, speed]);
  const cls = `chip actor ${className}`;
  const pos = { ...style, ...at(pointOf(place)) };
  if (button)
    return (
      <button
        ref={(el) => {
          ref.current = el;
        }}
        type="button"
        className={cls}
        style={pos}
        aria-label={button.label}
        aria-pressed={button.pressed}
        onClick={button.onClick}
      >
        {children}
      </button>
    );
  return (
    <span
      ref={(el) => {
        ref.current = el;
      }}
      className={cls}
      style={pos}
    >
      {children}
    </span>
  );
}

function BallFlight({ ball, speed, width }: { ball: Ball; speed: number; width: number }) {
  let delay = 0;
  return (
    <>
      {ball.legs.map((leg, i) => {
        const start = delay;
        delay += leg.ms;
        const last = ball.gone && i === ball.legs.length - 1;
        return (
          <BallLeg
            key={`${ball.key}-${i}`}
            from={leg.from}
            to={leg.to}
            ms={leg.ms * speed}
            delay={start * speed}
            rise={(leg.arc / FIELD_W) * width}
            fade={last ? 260 * speed : 0}
          />
        );
      })}
    </>
  );
}

function BallLeg(props: {
  from: Point;
  to: Point;
  ms: number;
  delay: number;
  rise: number;
  fade: number;
}) {
  const { from, to, ms, delay, rise, fade } = props;
  const outer = useRef<HTMLSpanElement>(null);
  const dot = useRef<HTMLSpanElement>(null);
  const shadow = useRef<HTMLSpanElement>(null);
  useLayoutEffect(() => {
    const o = outer.current;
    if (!o?.animate || ms <= 0) return;
    const timing = { duration: ms, delay };
    const fadeAt = fade > 0 ? Math.max(0.75, 1 - fade / ms) : 1;
    o.animate(
      [
        { ...at(from), opacity: 1 },
        { ...at(to), opacity: 1, offset: fadeAt },
        { ...at(to), opacity: fade > 0 ? 0 : 1 },
      ] as Keyframe[],
      { ...timing, easing: "linear" },
    );
    dot.current?.animate(
      [
        { transform: "translateY(0) scale(1)" },
        { transform: `translateY(${-rise}px) scale(1.35)` },
        { transform: "translateY(0) scale(1)" },
      ],
      { ...timing, easing: "ease-in-out" },
    );
    shadow.current?.animate(
      [{ transform: "scale(1)" }, { transform: "scale(0.55)" }, { transform: "scale(1)" }],
      { ...timing, easing: "ease-in-out" },
    );
  }, [from, to, ms, delay, rise, fade]);
  return (
    <span ref={outer} className="ball" style={at(to)} aria-hidden="true">
      <span ref={shadow} className="ball-shadow" />
      <span ref={dot} className="ball-dot" />
    </span>
  );
}

function FieldDrawing({ lit }: { lit: readonly boolean[] }) {
  const stripes = [4, 23, 42, 61, 80, 99];
  const grass = "M60 88 L4 32 C20 -6 100 -6 116 32 Z";
  return (
    <svg className="field-drawing" viewBox={`0 0 ${FIELD_W} ${FIELD_H}`} aria-hidden="true">
      <defs>
        <clipPath id="field-grass">
          <path d={grass} />
        </clipPath>
      </defs>
      <path className="grass" d={grass} />
      <g clipPath="url(#field-grass)">
        {stripes.map((x) => (
          <rect key={x} className="stripe" x={x} y={-10} width={9.5} height={120} />
        ))}
      </g>
      <circle className="dirt" cx={60} cy={91} r={14} />
      <circle className="dirt" cx={60} cy={70} r={33} />
      <path className="infield-grass" d="M60 84 L79 66 L60 47 L41 66 Z" />
      <circle className="dirt mound" cx={60} cy={67} r={4.2} />
      <rect className="rubber" x={58.4} y={66.4} width={3.2} height={1.2} />
      <path className="line" d="M60 88 L4 32 M60 88 L116 32" />
      <path className="path" d="M60 88 L82 66 L60 44 L38 66 Z" />
      {basePoints.slice(1).map(([x, y], i) => (
        <rect
          key={i}
          className={lit[i] ? "base lit" : "base"}
          x={x - 2.3}
          y={y - 2.3}
          width={4.6}
          height={4.6}
          transform={`rotate(45 ${x} ${y})`}
        />
      ))}
      <path className="plate" d="M58 87 L62 87 L62 88.5 L60 90 L58 88.5 Z" />
      <rect className="box-line" x={47} y={83.5} width={6.5} height={11} />
      <rect className="box-line" x={66.5} y={83.5} width={6.5} height={11} />
    </svg>
  );
}

export function GameField(props: GameFieldProps) {
  const { frame, speed, animating, userFields, userCanBat, focus, advice, onFocus, onSkip } = props;
  const root = useRef<HTMLDivElement>(null);
  const field = frame.field;
  const top = field.state.top;
  const bat = battingTeam(top);
  const fielding = field.state.teams[1 - bat];
  const pitcherId = fielding.pitcher.id;
  const pitcher = frame.view.players[pitcherId] ?? field.players[pitcherId];
  const last = (id: number) => frame.view.players[id]?.last || "—";
  const batter = frame.actors.find(
    (a) => a.where === "box" || (a.where === "out" && a.at === "box"),
  );
  const bats = batter ? (frame.view.players[batter.id]?.hand ?? "R") : "R";
  const box = battingSide(bats, pitcher?.hand ?? "R") === "L" ? boxLeft : boxRight;
  const pointOf = (p: Place): Point => (p === "box" ? box : p === "home" ? plate : runnerSpots[p]);
  const canFocusField = userFields && !animating;
  const canFocusBat = userCanBat && !animating;
  const lit = [1, 2, 3].map((b) => frame.actors.some((a) => a.where === b));
  const width = root.current?.clientWidth ?? 600;
  const colors = frame.view.teams[bat].colors;
  const mine = bat === frame.view.user_side;
  const count = frame.pitches;
  const limit = fielding.pitcher.limit;
  return (
    <div
      ref={root}
      className={animating ? "game-field animating" : "game-field"}
      style={{ "--speed": speed } as CSSProperties}
      onClick={animating ? onSkip : undefined}
    >
      <FieldDrawing lit={lit} />
      {fielding.lineup
        .filter((e) => e.position !== "DH" && fielderPoints[e.position])
        .map((e) => {
          const cls = [
            "chip fielder",
            frame.hot === e.position && "hot",
            advice?.kind === "defense" && advice.out === e.id && "advised",
            focus?.kind === "fielder" && focus.id === e.id && "selected",
          ]
            .filter(Boolean)
            .join(" ");
          const content = (
            <>
              <span className="chip-pos">{e.position}</span>
              <span className="chip-name">{last(e.id)}</span>
            </>
          );
          return canFocusField ? (
            <button
              key={e.id}
              type="button"
              className={cls}
              style={at(fielderPoints[e.position])}
              aria-label={`${e.position}: ${last(e.id)}`}
              onClick={() => onFocus({ kind: "fielder", id: e.id })}
            >
              {content}
            </button>
          ) : (
            <span key={e.id} className={cls} style={at(fielderPoints[e.position])}>
              {content}
            </span>
          );
        })}
      {(() => {
        const cls = [
          "chip pitcher",
          count > limit - 20 && "tiring",
          advice?.kind === "pitcher" && "advised",
          focus?.kind === "pitcher" && "selected",
        ]
          .filter(Boolean)
          .join(" ");
        const content = (
          <>
            <span className="chip-pos">P</span>
            <span className="chip-name">{last(pitcherId)}</span>
            <span className="chip-count num">{count}</span>
            <span className="chip-meter">
              <span style={{ width: `${Math.min(1, limit > 0 ? count / limit : 0) * 100}%` }} />
            </span>
          </>
        );
        return canFocusField ? (
          <button
            type="button"
            className={cls}
            style={at(mound)}
            aria-label={`Pitcher: ${last(pitcherId)}`}
            onClick={() => onFocus({ kind: "pitcher" })}
          >
            {content}
          </button>
        ) : (
          <span className={cls} style={at(mound)}>
            {content}
          </span>
        );
      })()}
      {frame.actors.map((a) => {
        const gone = a.where === "out" || a.where === "home";
        const atBox = a.where === "box";
        const base = typeof a.where === "number" ? a.where : null;
        const selected =
          (atBox && focus?.kind === "batter") ||
          (base !== null && focus?.kind === "runner" && focus.base === base - 1);
        const player = frame.view.players[a.id];
        return (
          <ActorChip
            key={a.id}
            actor={a}
            pointOf={pointOf}
            speed={speed}
            style={schoolStyle(colors)}
            className={[
              atBox ? "batter" : "runner",
              mine && "mine",
              gone && "gone",
              selected && "selected",
            ]
              .filter(Boolean)
              .join(" ")}
            button={
              canFocusBat && (atBox || base !== null)
                ? {
                    label: `${last(a.id)}, ${atBox ? "at bat" : `on ${base}`}`,
                    pressed: selected,
                    onClick: () =>
                      onFocus(atBox ? { kind: "batter" } : { kind: "runner", base: base! - 1 }),
                  }
                : undefined
            }
          >
            <span className="chip-name">{last(a.id)}</span>
            <span className="chip-sub num">
              {atBox || (a.where === "out" && a.at === "box") ? player?.hand : player?.ratings[3]}
            </span>
          </ActorChip>
        );
      })}
      {frame.ball && speed > 0 && <BallFlight ball={frame.ball} speed={speed} width={width} />}
      {frame.pitchNo > 0 && <span className="pitch-no">Pitch {frame.pitchNo}</span>}
      {frame.banner && (
        <>
          {frame.banner.runs > 0 && (
            <span key={`runs-${frame.banner.key}`} className="runs-pop num" aria-hidden="true">
              +{frame.banner.runs}
            </span>
          )}
          {frame.banner.big && (
            <span
              key={`flash-${frame.banner.key}`}
              className={`field-flash ${frame.banner.tone ?? ""}`}
              aria-hidden="true"
            />
          )}
          <div
            key={frame.banner.key}
            className={["field-banner", frame.banner.tone, frame.banner.big && "big"]
              .filter(Boolean)
              .join(" ")}
          >
            <strong>{frame.banner.title}</strong>
            <span>
              {frame.banner.score ? (
                <NameParts parts={frame.banner.score} separator=", " />
              ) : (
                frame.banner.text
              )}
            </span>
          </div>
        </>
      )}
    </div>
  );
}
