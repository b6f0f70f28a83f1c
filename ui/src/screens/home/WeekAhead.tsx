// The week ahead: the main opponent's series with both probable starters, and the rest of the
// week's games.
import type { ReactNode } from "react";
import type {
  ProbableStarter,
  ScheduleGame,
  StandingsRow,
  WeekGame,
} from "../../api/replies/results";
import { CutText } from "../../components/CutText";
import { Section } from "../../components/frame";
import { NameParts } from "../../components/NameParts";
import { classIndex } from "../../faces/makeFace";
import { PlayerFace } from "../../faces/PlayerFace";
import { formatPer9 } from "../../format/numbers";
import { PlayerLink, ProgramLink } from "../../links/links";
import { SchoolDot, SchoolSwatch, useSchool, useSchoolStyle } from "../../schools/schools";
import { starterFaceKey } from "../games/GamePreviewDialog";
import { weekOrStage } from "../games/gamesMath";
import { useOpenGamePreview } from "../games/previewContext";
import { homeRoad, playedGames, splitWeek, teamSummary } from "./homeMath";

function StarterLine({ starter, programId }: { starter: ProbableStarter; programId: number }) {
  const school = useSchool(programId);
  return (
    <div className="starter-line">
      <PlayerFace
        faceKey={starterFaceKey(starter)}
        colors={school?.colors}
        year={classIndex(starter.class)}
        size={40}
      />
      <span className="starter-text">
        <span>
          <SchoolDot id={programId} />
          <PlayerLink id={starter.player_id}>
            {starter.first_name.charAt(0)}. {starter.last_name}
          </PlayerLink>
        </span>
        <span className="faint num">
          {starter.throws}HP · {starter.w}-{starter.l} · {formatPer9(starter.er, starter.outs)}
        </span>
      </span>
    </div>
  );
}

function StarterCard({ game, programId }: { game: WeekGame; programId: number }) {
  const open = useOpenGamePreview();
  return (
    <div
      role="button"
      tabIndex={0}
      className="starter-pair"
      aria-label={`${game.weekday} game preview`}
      onClick={() => open(game.game_id)}
      onKeyDown={(e) => {
        if (e.target === e.currentTarget && (e.key === "Enter" || e.key === " ")) {
          e.preventDefault();
          open(game.game_id);
        }
      }}
    >
      <span className="eyebrow">{game.weekday}</span>
      <StarterLine starter={game.ours} programId={programId} />
      <StarterLine starter={game.theirs} programId={game.opponent_id} />
    </div>
  );
}

export function WeekAhead({
  games,
  programId,
  school,
  rowOf,
  opponentSchedule,
  schedule,
  ranks,
}: {
  games: WeekGame[];
  programId: number;
  school: string;
  rowOf: (id: number) => StandingsRow | null;
  opponentSchedule: ScheduleGame[] | null;
  schedule: ScheduleGame[];
  /** The national rank panel, drawn under the probable starters. */
  ranks?: ReactNode;
}) {
  const styleOf = useSchoolStyle();
  const { series, others } = splitWeek(games);
  const first = series[0];
  const opponent = useSchool(first.opponent_id);
  const ours = useSchool(programId);
  const schoolOf = (id: number) => rowOf(id)?.school ?? "";
  const opponentName = schoolOf(first.opponent_id);
  const count = games.length;
  const lead =
    first.stage === "regular"
      ? `Week ${first.week} · ${count} ${count === 1 ? "game" : "games"}`
      : weekOrStage(first.stage, first.week);
  const atHome = first.home;
  const mine = homeRoad(playedGames(schedule));
  const theirs = opponentSchedule ? homeRoad(playedGames(opponentSchedule)) : null;
  return (
    <section className="week-ahead" aria-label="The week ahead">
      <div className="week-band school-band" style={styleOf(programId)}>
        <span className="eyebrow">
          {lead}
          {first.conference && " · Conference"}
        </span>
        {others.map((g) => (
          <span key={g.game_id} className="eyebrow">
            {g.weekday} {g.home ? "vs" : "at"} <bdi>{schoolOf(g.opponent_id)}</bdi>
          </span>
        ))}
      </div>
      <div className="matchup">
        <div className="matchup-side">
          {ours && <SchoolSwatch colors={ours.colors} />}
          <CutText className="matchup-school" text={school} wrap />
          <span className="faint">{teamSummary(rowOf(programId))}</span>
        </div>
        <span className="eyebrow matchup-vs">{atHome ? "vs" : "at"}</span>
        <div className="matchup-side">
          {opponent && <SchoolSwatch colors={opponent.colors} />}
          <span className="matchup-school">
            <ProgramLink id={first.opponent_id} bare cut="wrap">
              {opponentName}
            </ProgramLink>
          </span>
          <span className="faint">{teamSummary(rowOf(first.opponent_id))}</span>
        </div>
      </div>
      <Section label="Probable starters">
        <div
          className="starter-grid"
          style={{ gridTemplateColumns: `repeat(${Math.min(series.length, 4)}, minmax(0, 1fr))` }}
        >
          {series.map((g) => (
            <StarterCard key={g.game_id} game={g} programId={programId} />
          ))}
        </div>
      </Section>
      {ranks}
      <p className="faint home-road">
        <NameParts
          separator=" · "
          parts={[
            ...(theirs
              ? [
                  {
                    name: opponentName,
                    after: atHome ? `${theirs.road} on the road` : `${theirs.home} at home`,
                  },
                ]
              : []),
            { name: school, after: atHome ? `${mine.home} at home` : `${mine.road} on the road` },
          ]}
        />
      </p>
    </section>
  );
}
