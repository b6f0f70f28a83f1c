// The hometown map's companions: the four summary tiles, the top states and the layout that
// puts the map and the states side by side.
import { useState, type ReactNode } from "react";
import type { HometownMapReply, HometownPlayer } from "../../api/replies/players";
import { StatTile, Tiles } from "../../charts/tiles";
import { HometownMap, type HometownMapProps } from "./HometownMap";
import { medianMiles, share, stateCounts } from "./mapMath";

const miles = (n: number) => `${n.toLocaleString("en-US")} mi`;

export function HometownStats({
  data,
  players,
  lead,
}: {
  data: HometownMapReply;
  players: readonly HometownPlayer[];
  lead?: ReactNode;
}) {
  const n = players.length;
  const states = new Set(players.map((p) => p.home_state)).size;
  const inState = players.filter((p) => p.home_state === data.campus.state).length;
  const near = players.filter((p) => p.miles <= 250).length;
  const far = players.reduce((m, p) => Math.max(m, p.miles), 0);
  return (
    <Tiles columns={4}>
      {lead ?? <StatTile label="Players" value={n} sub={`${states} states`} numeric />}
      <StatTile
        label="In-state"
        value={share(inState, n)}
        sub={`${inState} from ${data.campus.state}`}
        numeric
      />
      <StatTile label="Within 250 mi" value={share(near, n)} sub={`${near} players`} numeric />
      <StatTile
        label="Median distance"
        value={miles(medianMiles(players.map((p) => p.miles)))}
        sub={`Farthest ${miles(far)}`}
        numeric
      />
    </Tiles>
  );
}

export function StateList({
  players,
  limit = 12,
  focus,
  onFocus,
}: {
  players: readonly HometownPlayer[];
  limit?: number;
  focus: string | null;
  onFocus?: (state: string | null) => void;
}) {
  const counts = stateCounts(players, limit);
  const top = counts[0]?.count ?? 1;
  return (
    <div className="state-list" role="group" aria-label="Players by state">
      {counts.map((c) => (
        <button
          key={c.state}
          type="button"
          aria-pressed={c.state === focus}
          disabled={!onFocus}
          onClick={() => onFocus?.(c.state === focus ? null : c.state)}
        >
          <strong>
            <bdi>{c.state}</bdi>
          </strong>
          <span className="state-bar">
            <span style={{ width: `${(c.count / top) * 100}%` }} />
          </span>
          <span className="num">{c.count}</span>
        </button>
      ))}
    </div>
  );
}

export function HometownLayout({
  limit,
  ...map
}: Omit<HometownMapProps, "focusState"> & { limit: number }) {
  const [chosen, setChosen] = useState<string | null>(null);
  const focus = chosen && map.players.some((p) => p.home_state === chosen) ? chosen : null;
  return (
    <div className="hometown-layout">
      <HometownMap {...map} focusState={focus} />
      <StateList players={map.players} limit={limit} focus={focus} onFocus={setChosen} />
    </div>
  );
}
