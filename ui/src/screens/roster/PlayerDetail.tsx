// The detail pane of a rostered player: face, name, overall, potential and ratings.
import type { ReactNode } from "react";
import type { ProgramCard, RosterPlayer } from "../../api/replies/programs";
import { PosTag } from "../../components/badges";
import { DetailPane, Section } from "../../components/frame";
import { RatingTiles, StatTile, Tiles } from "../../charts/tiles";
import { capMark, classIndex, faceKey } from "../../faces/makeFace";
import { PlayerFace } from "../../faces/PlayerFace";
import { PlayerLink } from "../../links/links";
import { classNames, offRatings } from "../../naming/playerTables";
import { shortLabels } from "../../players/PlayerMiniProfile";

export function PlayerDetail({
  player,
  program,
  foot,
  status,
  showRatings = true,
  children,
}: {
  player: RosterPlayer;
  program: Pick<ProgramCard, "school" | "colors">;
  foot?: ReactNode;
  status?: string;
  showRatings?: boolean;
  children?: ReactNode;
}) {
  const p = player;
  const line = [
    classNames[p.class],
    [p.bats, p.throws].filter(Boolean).join("/"),
    [p.hometown, p.home_state].filter(Boolean).join(", "),
  ]
    .filter(Boolean)
    .join(" · ");
  return (
    <DetailPane foot={foot}>
      <div className="player-detail-head">
        <PlayerFace
          faceKey={faceKey({
            id: p.id,
            first: p.first_name,
            last: p.last_name,
            hometown: p.hometown,
            home_state: p.home_state,
          })}
          colors={program.colors}
          mark={capMark(program.school)}
          year={classIndex(p.class)}
          size={92}
          backdrop
        />
        <div>
          <div className="profile-tags">
            <PosTag position={p.position} />
            {status && <span className="chip">{status}</span>}
          </div>
          <h2 className="display">
            <PlayerLink id={p.id}>
              {p.first_name} {p.last_name}
            </PlayerLink>
          </h2>
          <span className="muted">{line}</span>
        </div>
      </div>
      <Tiles columns={2}>
        <StatTile label="OVR" value={p.ovr} rating={p.ovr} numeric />
        <StatTile label="Potential" value={p.potential} />
      </Tiles>
      {showRatings && (
        <Section label="Ratings">
          <RatingTiles
            labels={shortLabels(p.position)}
            values={p.ratings}
            off={offRatings(p.position, p.ratings.length)}
          />
        </Section>
      )}
      {children}
    </DetailPane>
  );
}
