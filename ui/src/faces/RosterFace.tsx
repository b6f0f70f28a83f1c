// The portrait of a player found in a roster reply, in his program's colours.
import type { Roster } from "../api/replies/programs";
import { capMark, classIndex, faceKey } from "./makeFace";
import { PlayerFace } from "./PlayerFace";

export function RosterFace({
  roster,
  playerId,
  size = 48,
  className,
  year,
}: {
  roster: Roster | null | undefined;
  playerId: number;
  size?: number;
  className?: string;
  year?: number;
}) {
  const p = roster?.players.find((x) => x.id === playerId);
  if (!roster || !p) return null;
  return (
    <PlayerFace
      faceKey={faceKey({
        id: p.id,
        first: p.first_name,
        last: p.last_name,
        hometown: p.hometown,
        home_state: p.home_state,
      })}
      colors={roster.program.colors}
      mark={capMark(roster.program.school)}
      year={year ?? classIndex(p.class)}
      size={size}
      backdrop
      className={className}
      title={`${p.first_name} ${p.last_name} portrait`}
    />
  );
}
