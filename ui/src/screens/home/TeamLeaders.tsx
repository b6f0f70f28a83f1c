// Home's "Team leaders": the program's season leaders in six categories.
import type { Roster } from "../../api/replies/programs";
import { StatTile, Tiles } from "../../charts/tiles";
import { Section } from "../../components/frame";
import { useLoad } from "../../components/useLoad";
import { RosterFace } from "../../faces/RosterFace";
import { PlayerLink } from "../../links/links";
import { recordsApi, type Leaderboard, type RecordBook } from "../records/records.data";
import { formatStat } from "../records/recordsMath";

const shownStats = ["AVG", "HR", "RBI", "ERA", "SO", "SV"];

/** The boards Home shows: those of the six categories that have rows, in that order. */
export function teamLeaderBoards(book: RecordBook): Leaderboard[] {
  const boards = [...book.batting, ...book.pitching];
  return shownStats
    .map((stat) => boards.find((b) => b.stat === stat))
    .filter((b): b is Leaderboard => b !== undefined && b.rows.length > 0);
}

export function TeamLeaders({
  programId,
  year,
  roster,
  loadKey,
}: {
  programId: number;
  year: number;
  roster: Roster | null;
  loadKey: string;
}) {
  const { data } = useLoad(
    () => recordsApi.leaders({ kind: "season", year }, { kind: "program", id: programId }),
    loadKey,
  );
  if (!data) return null;
  const boards = teamLeaderBoards(data);
  if (boards.length === 0) return null;
  return (
    <Section label="Team leaders">
      <Tiles columns={3} dense>
        {boards.map((b) => {
          const top = b.rows[0];
          return (
            <div key={b.stat} className="team-leader">
              <RosterFace roster={roster} playerId={top.player_id} size={40} />
              <StatTile
                label={b.stat}
                value={formatStat(b.format, top.value)}
                sub={<PlayerLink id={top.player_id}>{top.name}</PlayerLink>}
              />
            </div>
          );
        })}
      </Tiles>
    </Section>
  );
}
