// A bracket drawn in full: its seeded teams and a chip per game. A played chip opens the box
// score, an unplayed one the game preview.
import { CutText } from "../../components/CutText";
import { ProgramLink } from "../../links/links";
import { relabel } from "../../naming/naming";
import { useSchoolStyle } from "../../schools/schools";
import { useOpenGamePreview } from "../games/previewContext";
import { gameLabel, gameWinner, isOut, isPlayed } from "./bracketMath";
import type { Bracket, BracketGame } from "./postseason.data";

export interface BracketInputs {
  programId: number;
  onBoxScore: (gameId: number) => void;
}

function ChipLine({
  bracket,
  side,
  runs,
  winner,
  programId,
}: {
  bracket: Bracket;
  side: number;
  runs: number | null;
  winner: number | null;
  programId: number;
}) {
  const styleOf = useSchoolStyle();
  const school = bracket.teams.find((t) => t.program_id === side)?.school ?? "";
  const cls = [
    "chip-line",
    winner !== null && (winner === side ? "won school-wash" : "lost"),
    side === programId && "mine",
  ]
    .filter(Boolean)
    .join(" ");
  return (
    <span className={cls} style={winner === side ? styleOf(side) : undefined}>
      <CutText className="chip-school" text={school} wrap />
      <span className="chip-runs num">{runs ?? ""}</span>
    </span>
  );
}

function GameChip({
  bracket,
  game,
  programId,
  onBoxScore,
}: BracketInputs & { bracket: Bracket; game: BracketGame }) {
  const openPreview = useOpenGamePreview();
  const played = isPlayed(game);
  const winner = gameWinner(game);
  const label = gameLabel(bracket.format, game.slot);
  const schoolOf = (id: number) => bracket.teams.find((t) => t.program_id === id)?.school ?? "";
  return (
    <button
      type="button"
      className={played ? "game-chip" : "game-chip unplayed"}
      title={`${label}: ${schoolOf(game.away_id)} at ${schoolOf(game.home_id)}`}
      onClick={() => (played ? onBoxScore(game.id) : openPreview(game.id))}
    >
      <span className="chip-label">{label}</span>
      <ChipLine
        bracket={bracket}
        side={game.away_id}
        runs={game.away_runs}
        winner={winner}
        programId={programId}
      />
      <ChipLine
        bracket={bracket}
        side={game.home_id}
        runs={game.home_runs}
        winner={winner}
        programId={programId}
      />
    </button>
  );
}

export function FullBracket({ bracket, ...inputs }: BracketInputs & { bracket: Bracket }) {
  const styleOf = useSchoolStyle();
  const seeded = [...bracket.teams].sort((a, b) => a.seed - b.seed);
  const showSeed = bracket.teams.length > 2;
  return (
    <div className="full-bracket">
      <table
        className={bracket.champion_id !== null ? "bracket-teams decided" : "bracket-teams"}
        aria-label={relabel(bracket.name)}
      >
        <tbody>
          {seeded.map((t) => (
            <tr
              key={t.program_id}
              style={styleOf(t.program_id)}
              className={
                [
                  t.program_id === bracket.champion_id && "champion",
                  t.program_id === inputs.programId && "mine",
                  isOut(bracket, t.l) && "out",
                ]
                  .filter(Boolean)
                  .join(" ") || undefined
              }
            >
              {showSeed && <td className="seed num">{t.seed}</td>}
              <td className="team">
                <ProgramLink id={t.program_id} cut="wrap">
                  {t.school}
                </ProgramLink>
              </td>
              <td className="record num">
                {t.w}-{t.l}
              </td>
            </tr>
          ))}
        </tbody>
      </table>
      {bracket.games.length > 0 && (
        <div className="game-chips">
          {bracket.games.map((g) => (
            <GameChip key={g.id} bracket={bracket} game={g} {...inputs} />
          ))}
        </div>
      )}
    </div>
  );
}
