// What both scoreboards share: the week choices, the grid of score cards and the box score pane
// of the game in view.
import type { NationalGame } from "../../api/replies/results";
import { EmptyPane } from "../../components/frame";
import { BoxScorePane } from "../games/BoxScorePane";
import { regularSeasonWeeks } from "../games/gamesMath";
import { ScoreCard } from "./ScoreCard";

export const weekOptions = Array.from({ length: regularSeasonWeeks }, (_, i) => ({
  value: i + 1,
  label: `Week ${i + 1}`,
}));

export function ScoreGrid({
  games,
  programId,
  selected,
  onSelect,
}: {
  games: readonly NationalGame[];
  programId: number;
  selected: number | null;
  onSelect: (gameId: number) => void;
}) {
  return (
    <div className="score-grid">
      {games.map((g) => (
        <ScoreCard
          key={g.id}
          game={g}
          programId={programId}
          selected={g.id === selected}
          onSelect={onSelect}
        />
      ))}
    </div>
  );
}

export function ScoreDetail({ gameId, programId }: { gameId: number | null; programId: number }) {
  return gameId !== null ? (
    <BoxScorePane key={gameId} gameId={gameId} programId={programId} />
  ) : (
    <EmptyPane title="No results in view" />
  );
}
