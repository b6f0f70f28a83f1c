// One game of a week as a card: the score when played, else its day; clicking selects a played
// game or opens the preview of one still to come.
import type { NationalGame } from "../../api/replies/results";
import { ProgramLink } from "../../links/links";
import { useSchoolStyle } from "../../schools/schools";
import { useOpenGamePreview } from "../games/previewContext";
import { isPlayed } from "./scoreboardMath";

export function ScoreCard({
  game,
  programId,
  selected,
  onSelect,
}: {
  game: NationalGame;
  programId: number;
  selected: boolean;
  onSelect: (gameId: number) => void;
}) {
  const openPreview = useOpenGamePreview();
  const styleOf = useSchoolStyle();
  const played = isPlayed(game);
  const lines = [
    {
      id: game.away_id,
      school: game.away,
      r: game.away_runs,
      h: game.away_hits,
      e: game.away_errors,
    },
    {
      id: game.home_id,
      school: game.home,
      r: game.home_runs,
      h: game.home_hits,
      e: game.home_errors,
    },
  ];
  const winner = played ? (game.home_runs! > game.away_runs! ? 1 : 0) : -1;
  const activate = () => (played ? onSelect(game.id) : openPreview(game.id));
  return (
    <div
      role="button"
      tabIndex={0}
      className={["score-card", selected && "selected", played && "final"]
        .filter(Boolean)
        .join(" ")}
      aria-pressed={selected}
      onClick={activate}
      onKeyDown={(e) => {
        if (e.target === e.currentTarget && (e.key === "Enter" || e.key === " ")) {
          e.preventDefault();
          activate();
        }
      }}
    >
      <div className="score-card-head">
        <span>{played ? "Final" : game.weekday}</span>
        {game.conference && <span className="mark">Conf</span>}
        {game.rival && <span className="mark">Rival</span>}
        <span className="score-cols">
          <span>R</span>
          <span>H</span>
          <span>E</span>
        </span>
      </div>
      {lines.map((l, i) => (
        <div
          key={i}
          className={["score-line", winner === i && "winner", l.id === programId && "mine"]
            .filter(Boolean)
            .join(" ")}
          style={styleOf(l.id)}
        >
          <span className="score-school">
            <ProgramLink
              id={l.id}
              cut="wrap"
              mark={
                l.id === programId && (
                  <span className="mine-dot" aria-hidden="true">
                    •
                  </span>
                )
              }
            >
              {l.school}
            </ProgramLink>
          </span>
          {played && (
            <span className="score-cols num">
              <span>{l.r}</span>
              <span>{l.h ?? ""}</span>
              <span>{l.e ?? ""}</span>
            </span>
          )}
        </div>
      ))}
    </div>
  );
}
