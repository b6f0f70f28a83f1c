// The last game: its line score, the program's star and its pitcher of record.
import type { CSSProperties } from "react";
import type { BoxScore } from "../../api/replies/results";
import type { Roster } from "../../api/replies/programs";
import { Button } from "../../components/Button";
import { Section } from "../../components/frame";
import { Skeleton } from "../../components/states";
import { RosterFace } from "../../faces/RosterFace";
import { formatInnings } from "../../format/numbers";
import { PlayerLink } from "../../links/links";
import { gameLabel } from "../games/gamesMath";
import { LineScore } from "../games/LineScore";
import { decisionLabels, ourSide, pitcherOf, starLine, starOf, type PlayedGame } from "./homeMath";

function Tile({
  label,
  roster,
  playerId,
  name,
  line,
}: {
  label: string;
  roster: Roster | null;
  playerId: number;
  name: string;
  line: string;
}) {
  return (
    <div className="stat player-tile">
      <RosterFace roster={roster} playerId={playerId} size={44} />
      <span className="player-tile-text">
        <span className="stat-label">{label}</span>
        <PlayerLink id={playerId}>{name}</PlayerLink>
        <span className="stat-sub num">{line}</span>
      </span>
    </div>
  );
}

export function LastGame({
  game,
  box,
  programId,
  roster,
  onBoxScore,
}: {
  game: PlayedGame;
  box: BoxScore | null;
  programId: number;
  roster: Roster | null;
  onBoxScore: () => void;
}) {
  const side = box ? ourSide(box, programId) : null;
  const star = side ? starOf(side.batting) : null;
  const pitcher = side ? pitcherOf(side.pitching) : null;
  return (
    <Section
      label={`Last game · ${gameLabel(game)} · Final`}
      actions={
        <Button size="sm" onClick={onBoxScore}>
          Box score
        </Button>
      }
    >
      {box ? (
        <>
          <LineScore box={box} className="home-line-score" />
          <div className="tiles" style={{ "--cols": 2 } as CSSProperties}>
            {star && (
              <Tile
                label="Star"
                roster={roster}
                playerId={star.player_id}
                name={star.name}
                line={starLine(star)}
              />
            )}
            {pitcher && (
              <Tile
                label={(pitcher.decision && decisionLabels[pitcher.decision]) || "Start"}
                roster={roster}
                playerId={pitcher.player_id}
                name={pitcher.name}
                line={`${formatInnings(pitcher.outs)} IP, ${pitcher.h} H, ${pitcher.er} ER, ${pitcher.so} K`}
              />
            )}
          </div>
        </>
      ) : (
        <Skeleton rows={3} />
      )}
    </Section>
  );
}
