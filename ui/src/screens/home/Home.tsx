// The player's dashboard during a season: the week ahead, the record and RPI, the last game,
// recent results, the conference race and the national RPI list.
import { useState } from "react";
import type { Roster } from "../../api/replies/programs";
import type {
  ScheduleGame,
  StandingsRow,
  StandingsTable,
  WeekGame,
} from "../../api/replies/results";
import { CutText } from "../../components/CutText";
import { FrameBody, Page, PageHeader, Section } from "../../components/frame";
import { ErrorText, Skeleton } from "../../components/states";
import { programRow } from "../shell/shellMath";
import { BoxScorePane } from "../games/BoxScorePane";
import { gameLabel } from "../games/gamesMath";
import type { ScreenInputs } from "../screenInputs";
import { useLoad } from "../useLoad";
import { programTable } from "../standings/standingsMath";
import { MandateTile } from "../career/MandateTile";
import { homeData } from "./Home.data";
import { ConferenceRace, RpiList } from "./HomeStandings";
import { isWin, playedGames, splitWeek, type PlayedGame } from "./homeMath";
import { LastGame } from "./LastGame";
import { RecordTile, RpiTile } from "./PulseTiles";
import { TeamLeaders } from "./TeamLeaders";
import { WeekAhead } from "./WeekAhead";
import { AroundTheLeague, NationalRank } from "./HomeLeague";
import { weekMove } from "./leagueMath";

function Recent({
  games,
  open,
  onOpen,
}: {
  games: PlayedGame[];
  open: number | null;
  onOpen: (id: number | null) => void;
}) {
  return (
    <Section label="Recent">
      <div className="recent">
        {games
          .slice(-5)
          .reverse()
          .map((g) => (
            <button
              key={g.id}
              type="button"
              className={["recent-game", isWin(g) ? "win" : "loss", open === g.id && "open"]
                .filter(Boolean)
                .join(" ")}
              aria-pressed={open === g.id}
              onClick={() => onOpen(open === g.id ? null : g.id)}
            >
              {/* A postseason game is named by its stage, which may be a title at its bound. */}
              <CutText className="faint" text={gameLabel(g)} wrap />
              <span className="name-line">
                <span className="recent-vs">{g.home ? "vs " : "at "}</span>
                <CutText text={g.opponent} />
              </span>
              <span className={isWin(g) ? "good num" : "bad num"}>
                {isWin(g) ? "W" : "L"} {g.runs_for}-{g.runs_against}
              </span>
            </button>
          ))}
      </div>
    </Section>
  );
}

export function Home({
  programId,
  conference,
  year,
  week,
  onScoreboard,
  eyebrow,
  actions,
  version,
}: ScreenInputs & {
  conference: string;
  year: number;
  week: number;
  onScoreboard: () => void;
}) {
  const [openBox, setOpenBox] = useState<number | null>(null);
  const key = `${programId}|${year}|${week}|${version}`;
  const schedule = useLoad(() => homeData.schedule(programId), key);
  const standings = useLoad(() => homeData.standings(), key);
  const ahead = useLoad(() => homeData.homeWeek(programId), key);
  const roster = useLoad(() => homeData.roster(programId), key);
  // The moves of an older week never show; the notes leave their panel out when they fail.
  const rpi = useLoad(() => homeData.rpiMoves(week), key);
  const notes = useLoad(() => homeData.weekNotes(week), key);
  const moves = rpi.current ? rpi.data : null;
  const error =
    schedule.error ??
    standings.error ??
    ahead.error ??
    roster.error ??
    (rpi.current ? rpi.error : null);

  const games = schedule.data;
  const tables = standings.data;
  if (!games || !tables) {
    return (
      <FrameBody>
        <Page className="view-home">
          <PageHeader eyebrow={eyebrow} title="Home" />
          <ErrorText error={error} />
          <Skeleton />
        </Page>
      </FrameBody>
    );
  }
  const played = playedGames(games);
  const rowOf = (id: number) => programRow(tables, id);
  const row = rowOf(programId);
  return (
    <FrameBody
      detail={
        openBox !== null ? (
          <BoxScorePane
            key={openBox}
            gameId={openBox}
            programId={programId}
            onClose={() => setOpenBox(null)}
          />
        ) : undefined
      }
    >
      <Page className="view-home">
        <PageHeader eyebrow={eyebrow} title="Home" actions={actions} />
        <ErrorText error={error} />
        {ahead.data && ahead.data.games.length > 0 && (
          <HomeWeekAhead
            programId={programId}
            games={games}
            aheadKey={key}
            week={ahead.data.games}
            rowOf={rowOf}
          />
        )}
        <div className="tiles pulse-tiles">
          <RecordTile row={row} games={played} />
          <RpiTile
            rank={row?.rpi_rank ?? null}
            ranks={ahead.data?.rpi.map((r) => r.rank) ?? []}
            move={weekMove(moves, programId)}
          />
          <MandateTile version={version} programs={tables.reduce((n, t) => n + t.rows.length, 0)} />
        </div>
        <div className="home-columns">
          <div className="home-column">
            {played.length > 0 && (
              <HomeLastGame
                game={played.at(-1)!}
                programId={programId}
                roster={roster.data}
                onBoxScore={() => setOpenBox(played.at(-1)!.id)}
              />
            )}
            {played.length > 0 && <Recent games={played} open={openBox} onOpen={setOpenBox} />}
            {played.length > 0 && (
              <TeamLeaders programId={programId} year={year} roster={roster.data} loadKey={key} />
            )}
          </div>
          <div className="home-column">
            <HomeConference
              tables={tables}
              conference={conference}
              programId={programId}
              year={year}
            />
            <RpiList
              tables={tables}
              moves={moves}
              programId={programId}
              onScoreboard={onScoreboard}
            />
            <AroundTheLeague notes={notes.current && !notes.error ? notes.data : null} />
          </div>
        </div>
      </Page>
    </FrameBody>
  );
}

function HomeConference({
  tables,
  conference,
  programId,
  year,
}: {
  tables: StandingsTable[];
  conference: string;
  programId: number;
  year: number;
}) {
  const table = programTable(tables, programId, conference);
  return table ? <ConferenceRace table={table} programId={programId} year={year} /> : null;
}

function HomeLastGame({
  game,
  programId,
  roster,
  onBoxScore,
}: {
  game: PlayedGame;
  programId: number;
  roster: Roster | null;
  onBoxScore: () => void;
}) {
  // A failed box score leaves the panel out.
  const box = useLoad(() => homeData.boxScore(game.id), String(game.id));
  if (box.error && box.current) return null;
  return (
    <LastGame
      game={game}
      box={box.current ? box.data : null}
      programId={programId}
      roster={roster}
      onBoxScore={onBoxScore}
    />
  );
}

function HomeWeekAhead({
  programId,
  games,
  aheadKey,
  week,
  rowOf,
}: {
  programId: number;
  games: ScheduleGame[];
  aheadKey: string;
  week: WeekGame[];
  rowOf: (id: number) => StandingsRow | null;
}) {
  const opponentId = splitWeek(week).series[0].opponent_id;
  // The opponent's record at home or on the road and both teams' ranks are niceties: their
  // failures are dropped.
  const theirs = useLoad(() => homeData.schedule(opponentId), `${opponentId}|${aheadKey}`);
  const ourRanks = useLoad(() => homeData.teamRanks(programId), aheadKey);
  const theirRanks = useLoad(() => homeData.teamRanks(opponentId), `${opponentId}|${aheadKey}`);
  const usable = <T,>(l: { data: T | null; error: string | null; current: boolean }) =>
    l.current && !l.error ? l.data : null;
  return (
    <WeekAhead
      games={week}
      programId={programId}
      school={rowOf(programId)?.school ?? ""}
      rowOf={rowOf}
      opponentSchedule={usable(theirs)}
      schedule={games}
      ranks={<NationalRank ours={usable(ourRanks)} theirs={usable(theirRanks)} />}
    />
  );
}
