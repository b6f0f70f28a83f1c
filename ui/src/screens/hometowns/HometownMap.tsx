// The interactive map of where a program's players come from: a dot a town, the campus, zoom,
// pan, a hover tooltip and a pinned town with its players.
import { useEffect, useMemo, useRef, useState, type PointerEvent, type WheelEvent } from "react";
import type { HometownMapReply, HometownPlayer } from "../../api/replies/players";
import { Icon } from "../../components/Icon";
import { PosTag } from "../../components/badges";
import {
  clampView,
  fitTowns,
  groupTowns,
  hitTest,
  isPan,
  startView,
  tipPlace,
  townRadius,
  yearsLabel,
  zoomAbout,
  H,
  W,
  type Town,
  type View,
} from "./mapMath";
import { borderPath, landPath, project } from "./usMap";
import { Place } from "../../components/NameParts";

export interface HometownMapProps {
  data: HometownMapReply;
  players: readonly HometownPlayer[];
  selectedId: number | null;
  onSelect: (playerId: number) => void;
  school: string;
  showYears: boolean;
  focusState: string | null;
}

function TownHead({ town }: { town: Town }) {
  return (
    <div className="town-head">
      <strong>
        <Place city={town.hometown} state={town.state} />
      </strong>{" "}
      <span className="muted">
        {town.players.length > 1 && `${town.players.length} · `}
        {town.miles.toLocaleString("en-US")} mi
      </span>
    </div>
  );
}

function PlayerLine({ p, showYears }: { p: HometownPlayer; showYears: boolean }) {
  return (
    <>
      <PosTag position={p.position} quiet /> {p.first_name} {p.last_name}
      {showYears && <span className="muted"> {yearsLabel(p)}</span>}
    </>
  );
}

export function HometownMap({
  data,
  players,
  selectedId,
  onSelect,
  school,
  showYears,
  focusState,
}: HometownMapProps) {
  const towns = useMemo(() => groupTowns(players, project), [players]);
  const campus = useMemo(() => project(data.campus.lon, data.campus.lat), [data]);
  const [view, setView] = useState<View>(startView);
  const [hover, setHover] = useState<string | null>(null);
  const [pinned, setPinned] = useState<string | null>(null);
  const [panning, setPanning] = useState(false);
  const svg = useRef<SVGSVGElement>(null);
  const drag = useRef<{ sx: number; sy: number; view: View; panned: boolean } | null>(null);

  const hadFocus = useRef(false);
  useEffect(() => {
    setPinned(null);
    if (focusState) {
      hadFocus.current = true;
      setView(fitTowns(towns.filter((t) => t.state === focusState)));
    } else if (hadFocus.current) {
      hadFocus.current = false;
      setView(startView);
    }
  }, [focusState, towns]);

  useEffect(() => {
    if (!pinned) return;
    const onKey = (e: KeyboardEvent) => e.key === "Escape" && setPinned(null);
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [pinned]);

  // The page must not scroll while the wheel zooms, so the listener cannot be passive.
  useEffect(() => {
    const el = svg.current;
    if (!el) return;
    const stop = (e: globalThis.WheelEvent) => e.preventDefault();
    el.addEventListener("wheel", stop, { passive: false });
    return () => el.removeEventListener("wheel", stop);
  }, []);

  const unit = () => {
    const w = svg.current?.getBoundingClientRect().width ?? 0;
    return w > 0 ? W / w : 1;
  };
  const framePoint = (e: { clientX: number; clientY: number }) => {
    const r = svg.current!.getBoundingClientRect();
    const u = unit();
    return [(e.clientX - r.left) * u, (e.clientY - r.top) * u] as const;
  };

  const down = (e: PointerEvent<SVGSVGElement>) => {
    if (e.button !== 0) return;
    e.currentTarget.setPointerCapture?.(e.pointerId);
    drag.current = { sx: e.clientX, sy: e.clientY, view, panned: false };
  };
  const move = (e: PointerEvent<SVGSVGElement>) => {
    const d = drag.current;
    if (d) {
      const dx = e.clientX - d.sx;
      const dy = e.clientY - d.sy;
      if (!d.panned && isPan(dx, dy)) {
        d.panned = true;
        setPanning(true);
        setHover(null);
      }
      if (d.panned) {
        const u = unit();
        setView(clampView({ k: d.view.k, x: d.view.x + dx * u, y: d.view.y + dy * u }));
      }
      return;
    }
    const [px, py] = framePoint(e);
    setHover(hitTest(towns, view, px, py, unit())?.key ?? null);
  };
  const up = (e: PointerEvent<SVGSVGElement>) => {
    const d = drag.current;
    drag.current = null;
    setPanning(false);
    if (!d || d.panned) return;
    const [px, py] = framePoint(e);
    const town = hitTest(towns, view, px, py, unit());
    if (!town) setPinned(null);
    else if (town.players.length === 1) {
      setPinned(null);
      onSelect(town.players[0].id);
    } else setPinned(town.key);
  };
  const cancel = () => {
    drag.current = null;
    setPanning(false);
  };
  const wheel = (e: WheelEvent<SVGSVGElement>) => {
    const [px, py] = framePoint(e);
    setView((v) => zoomAbout(v, Math.exp(-0.0025 * e.deltaY), px, py));
  };
  const double = (e: React.MouseEvent<SVGSVGElement>) => {
    const [px, py] = framePoint(e);
    setView((v) => zoomAbout(v, 2, px, py));
  };

  const at = (t: Town) => [t.x * view.k + view.x, t.y * view.k + view.y] as const;
  const dotClass = (t: Town) => {
    if (t.key === pinned || t.players.some((p) => p.id === selectedId)) return "map-town on";
    if (t.key === hover) return "map-town hover";
    if (focusState && t.state !== focusState) return "map-town dim";
    return "map-town";
  };
  const hovered = hover !== pinned ? towns.find((t) => t.key === hover) : undefined;
  const pinnedTown = towns.find((t) => t.key === pinned);

  const tip = (t: Town) => {
    const [sx, sy] = at(t);
    return tipPlace(sx, sy);
  };
  const hoverTip = hovered && tip(hovered);
  const pinTip = pinnedTown && tip(pinnedTown);
  const campusAt = campus && [campus[0] * view.k + view.x, campus[1] * view.k + view.y];

  return (
    <div className={panning ? "hometown-map panning" : "hometown-map"}>
      <svg
        ref={svg}
        viewBox={`0 0 ${W} ${H}`}
        role="img"
        aria-label={`Hometowns of ${players.length} ${school} players`}
        onPointerDown={down}
        onPointerMove={move}
        onPointerUp={up}
        onPointerCancel={cancel}
        onPointerLeave={() => setHover(null)}
        onWheel={wheel}
        onDoubleClick={double}
      >
        <g transform={`translate(${view.x} ${view.y}) scale(${view.k})`}>
          <path className="map-land" d={landPath} />
          <path className="map-borders" d={borderPath} vectorEffect="non-scaling-stroke" />
        </g>
        {towns.map((t) => {
          const [x, y] = at(t);
          return (
            <circle
              key={t.key}
              data-town={t.key}
              className={dotClass(t)}
              cx={x}
              cy={y}
              r={townRadius(t.players.length)}
            />
          );
        })}
        {campusAt && (
          <path
            className="map-campus"
            d={`M${campusAt[0] - 8},${campusAt[1] - 8}H${campusAt[0] + 8}V${campusAt[1] + 1.6}L${campusAt[0]},${campusAt[1] + 8.8}L${campusAt[0] - 8},${campusAt[1] + 1.6}Z`}
          />
        )}
      </svg>
      <div className="map-zoom">
        <button
          type="button"
          className="btn btn-sm"
          aria-label="Zoom in"
          disabled={view.k >= 12}
          onClick={() => setView((v) => zoomAbout(v, 2, W / 2, H / 2))}
        >
          <Icon name="plus" />
        </button>
        <button
          type="button"
          className="btn btn-sm"
          aria-label="Zoom out"
          disabled={view.k <= 1}
          onClick={() => setView((v) => zoomAbout(v, 0.5, W / 2, H / 2))}
        >
          <Icon name="minus" />
        </button>
        {view.k > 1 && (
          <button
            type="button"
            className="btn btn-sm"
            aria-label="Reset zoom"
            onClick={() => setView(startView)}
          >
            <Icon name="reset" />
          </button>
        )}
      </div>
      {hovered && hoverTip && (
        <div className="map-tip" style={hoverTip}>
          <TownHead town={hovered} />
          <ul>
            {hovered.players.slice(0, 8).map((p) => (
              <li key={p.id} className={p.id === selectedId ? "selected" : undefined}>
                <PlayerLine p={p} showYears={showYears} />
              </li>
            ))}
          </ul>
          {hovered.players.length > 8 && (
            <span className="muted">+{hovered.players.length - 8} more</span>
          )}
        </div>
      )}
      {pinnedTown && pinTip && (
        <div
          className="map-tip pinned"
          style={pinTip}
          role="dialog"
          aria-label={`${pinnedTown.hometown}, ${pinnedTown.state}`}
        >
          <div className="map-tip-top">
            <TownHead town={pinnedTown} />
            <button
              type="button"
              className="btn btn-sm btn-quiet"
              aria-label="Close"
              onClick={() => setPinned(null)}
            >
              <Icon name="close" />
            </button>
          </div>
          <div className="map-tip-list">
            {pinnedTown.players.map((p) => (
              <button key={p.id} type="button" onClick={() => onSelect(p.id)}>
                <PlayerLine p={p} showYears={showYears} />
              </button>
            ))}
          </div>
        </div>
      )}
    </div>
  );
}
