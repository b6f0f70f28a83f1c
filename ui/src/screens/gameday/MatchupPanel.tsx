// The batter and the pitcher of the half-inning on show, with the odds of the plate appearance.
import type { GameView } from "../../api/replies/gameday";
import { Meter } from "../../charts/tiles";
import { PosTag } from "../../components/badges";
import { capMark, classIndex } from "../../faces/makeFace";
import { PlayerFace } from "../../faces/PlayerFace";
import { MINUS } from "../../format/numbers";
import { ordinal } from "../../format/ordinal";
import { PlayerLink } from "../../links/links";
import { battingTeam } from "./frameMath";
import { percent, seasonBatting, seasonPitching, todayBatting, todayPitching } from "./gameDayMath";

function Face({ view, id, side }: { view: GameView; id: number; side: number }) {
  const p = view.players[id];
  if (!p) return null;
  const team = view.teams[side];
  return (
    <PlayerFace
      faceKey={p.face_key || `${id}|${p.name}`}
      colors={team.colors}
      mark={capMark(team.school)}
      year={classIndex(p.class)}
      size={64}
      backdrop
      title={`${p.name} portrait`}
    />
  );
}

function Ratings({ labels, values }: { labels: string[]; values: number[] }) {
  return (
    <dl className="gd-ratings">
      {labels.map((l, i) => (
        <div key={l}>
          <dt>{l}</dt>
          <dd className="num">{values[i] ?? "—"}</dd>
        </div>
      ))}
    </dl>
  );
}

export function MatchupPanel({ view }: { view: GameView }) {
  const s = view.state;
  const bat = battingTeam(s.top);
  const team = s.teams[bat];
  const fielding = s.teams[1 - bat];
  const spot = team.lineup[team.up];
  const next = team.lineup[(team.up + 1) % team.lineup.length];
  const batter = spot ? view.players[spot.id] : undefined;
  const pitcherId = fielding.pitcher.id;
  const pitcher = view.players[pitcherId];
  const rawFatigue = fielding.pitcher.fatigue ?? 0;
  const fatigue = Math.round(rawFatigue);
  const today = spot
    ? todayBatting(team.batting.filter((l) => l.player_id === spot.id).at(-1))
    : "";
  const pitchLine = todayPitching(
    fielding.pitching.filter((l) => l.player_id === pitcherId).at(-1),
  );
  const pr = pitcher?.ratings ?? [];
  return (
    <div className="gd-matchup">
      {spot && (
        <div className="gd-card">
          <Face view={view} id={spot.id} side={bat} />
          <div>
            <span className="eyebrow">At bat · {ordinal(team.up + 1)} in the order</span>
            <div className="gd-card-name">
              <PlayerLink id={spot.id}>{batter?.name ?? "—"}</PlayerLink>{" "}
              <PosTag position={spot.position} /> <span className="faint">Bats {batter?.hand}</span>
            </div>
            <div>{today || "First time up"}</div>
            <div className="faint">{seasonBatting(batter?.batting)}</div>
            <Ratings
              labels={["Con", "Pow", "Eye", "Spd"]}
              values={batter?.ratings.slice(0, 4) ?? []}
            />
            {next && <div className="faint">On deck: {view.players[next.id]?.name ?? "—"}</div>}
          </div>
        </div>
      )}
      {s.odds && (
        <dl className="gd-odds">
          <div>
            <dt>Reach</dt>
            <dd className="num">{percent(s.odds.reach)}</dd>
          </div>
          <div>
            <dt>K</dt>
            <dd className="num">{percent(s.odds.k)}</dd>
          </div>
          <div>
            <dt>HR</dt>
            <dd className="num">{percent(s.odds.hr)}</dd>
          </div>
        </dl>
      )}
      <div className="gd-card">
        <Face view={view} id={pitcherId} side={1 - bat} />
        <div>
          <span className="eyebrow">Pitching</span>
          <div className="gd-card-name">
            <PlayerLink id={pitcherId}>{pitcher?.name ?? "—"}</PlayerLink>{" "}
            <span className="faint">Throws {pitcher?.hand}</span>
          </div>
          <div>{pitchLine}</div>
          <div className="faint">{seasonPitching(pitcher?.pitching)}</div>
          <Meter
            label={fatigue > 0 ? `Pitches · tiring, ${MINUS}${fatigue}` : "Pitches"}
            value={fielding.pitcher.pitches}
            max={fielding.pitcher.limit}
          />
          <Ratings
            labels={["Sta", "Fb", "Off", "Ctl", "IQ"]}
            values={pr.map((r, i) => (i >= 1 && i <= 3 ? Math.round(r - rawFatigue) : r))}
          />
        </div>
      </div>
    </div>
  );
}
