// The head of a team screen's detail pane: face, tags, name and the overall and potential
// tiles of a rostered player.
import type { ReactNode } from "react";
import type { Roster, RosterPlayer } from "../../api/replies/programs";
import { StatTile, Tiles } from "../../charts/tiles";
import { GradeBadge, PosTag, Rating } from "../../components/badges";
import { RosterFace } from "../../faces/RosterFace";
import { PlayerLink } from "../../links/links";
import { classNames } from "../../naming/playerTables";

export function PlayerHead({
  roster,
  player,
  chip,
}: {
  roster: Roster;
  player: RosterPlayer;
  chip?: ReactNode;
}) {
  return (
    <div className="team-player-head">
      <div className="team-player-id">
        <RosterFace roster={roster} playerId={player.id} size={72} />
        <div>
          <div className="team-player-tags">
            <PosTag position={player.position} />
            <span className="muted">{classNames[player.class] ?? player.class}</span>
            {chip}
          </div>
          <h2 className="title">
            <PlayerLink id={player.id}>{`${player.first_name} ${player.last_name}`}</PlayerLink>
          </h2>
          <span className="faint">
            {player.hometown}, {player.home_state}
          </span>
        </div>
      </div>
      <Tiles columns={2}>
        <StatTile label="Overall" value={<Rating value={player.ovr} size="lg" />} />
        <StatTile label="Potential" value={<GradeBadge grade={player.potential} />} />
      </Tiles>
    </div>
  );
}
