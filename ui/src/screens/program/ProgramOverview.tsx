// The program page's overview: record tiles, recent and coming games, leaders and the roster.
import type { Roster } from "../../api/replies/programs";
import type { ScheduleGame } from "../../api/replies/results";
import { StatTile, Tiles } from "../../charts/tiles";
import { CutText } from "../../components/CutText";
import { Section } from "../../components/frame";
import { RosterFace } from "../../faces/RosterFace";
import { formatPer9, formatRate } from "../../format/numbers";
import { PlayerLink, ProgramLink } from "../../links/links";
import { gameLabel } from "../games/gamesMath";
import { useOpenGamePreview } from "../games/previewContext";
import type { ProgramLoads } from "./program.data";
import {
  battingLeaders,
  conferencePlace,
  nextGames,
  pitchingLeaders,
  recentGames,
} from "./programMath";

function Opponent({ g }: { g: ScheduleGame }) {
  return (
    <>
      <span className="muted">{g.home ? "vs" : "at"}</span>{" "}
      <ProgramLink id={g.opponent_id} cut="wrap">
        {g.opponent}
      </ProgramLink>
    </>
  );
}

function Leader({
  roster,
  id,
  name,
  line,
}: {
  roster: Roster;
  id: number;
  name: string;
  line: string;
}) {
  return (
    <li className="leader-line">
      <RosterFace roster={roster} playerId={id} size={40} />
      <PlayerLink id={id}>{name}</PlayerLink>
      <span className="muted num">{line}</span>
    </li>
  );
}

export function ProgramOverview({
  loads,
  programId,
  own,
  year,
  onGame,
}: {
  loads: ProgramLoads;
  programId: number;
  own: boolean;
  year: number;
  onGame: (gameId: number) => void;
}) {
  const openPreview = useOpenGamePreview();
  const { roster, schedule, stats, standings } = loads;
  const { table, row, place } = conferencePlace(standings, roster.program.conference, programId);
  const recent = recentGames(schedule);
  const next = nextGames(schedule);
  const batters = battingLeaders(stats.batting);
  const pitchers = pitchingLeaders(stats.pitching);
  return (
    <div className="program-overview">
      <Tiles columns={4}>
        <StatTile
          label="Overall"
          value={row ? `${row.w}-${row.l}` : "0-0"}
          sub={`${year} season`}
          tone="team"
          numeric
        />
        <StatTile
          label="Conference"
          value={row ? `${row.conf_w}-${row.conf_l}` : "0-0"}
          sub={place !== null && table ? `${place} of ${table.rows.length}` : undefined}
          numeric
        />
        <StatTile label="RPI" value={row?.rpi_rank ?? "—"} numeric />
        <StatTile label="Team OVR" value={roster.program.team_ovr} numeric />
      </Tiles>
      <div className="program-columns">
        <Section label="Recent results">
          {recent.length ? (
            <ul className="game-lines">
              {recent.map((g) => {
                const won = g.runs_for! > g.runs_against!;
                return (
                  <li key={g.id}>
                    <button type="button" className="game-line" onClick={() => onGame(g.id)}>
                      <CutText className="muted" text={gameLabel(g)} /> <Opponent g={g} />{" "}
                      <span className={`game-score ${won ? "good" : "bad"}`}>
                        {won ? "W" : "L"} {g.runs_for}-{g.runs_against}
                      </span>
                    </button>
                  </li>
                );
              })}
            </ul>
          ) : (
            <p className="muted">No results yet</p>
          )}
        </Section>
        <Section label="Next up">
          {next.length ? (
            <ul className="game-lines">
              {next.map((g) => (
                <li key={g.id}>
                  <button type="button" className="game-line" onClick={() => openPreview(g.id)}>
                    <CutText className="muted" text={gameLabel(g)} /> <Opponent g={g} />
                    {g.conference && <span className="mark">Conf</span>}
                  </button>
                </li>
              ))}
            </ul>
          ) : (
            <p className="muted">Season complete</p>
          )}
        </Section>
        <Section label="Batting leaders">
          {batters.length ? (
            <ul className="leaders">
              {batters.map((l) => (
                <Leader
                  key={l.player_id}
                  roster={roster}
                  id={l.player_id}
                  name={l.name}
                  line={`${l.h} H · ${l.hr} HR · ${formatRate(l.h, l.ab)} AVG`}
                />
              ))}
            </ul>
          ) : (
            <p className="muted">No games played yet</p>
          )}
        </Section>
        <Section label="Pitching leaders">
          {pitchers.length ? (
            <ul className="leaders">
              {pitchers.map((l) => (
                <Leader
                  key={l.player_id}
                  roster={roster}
                  id={l.player_id}
                  name={l.name}
                  line={`${l.w}-${l.l} · ${formatPer9(l.er, l.outs)} ERA · ${l.so} SO`}
                />
              ))}
            </ul>
          ) : (
            <p className="muted">No games played yet</p>
          )}
        </Section>
      </div>
      <Section label="Roster" count={roster.players.length}>
        <ul className="program-roster">
          {roster.players.map((p) => (
            <li key={p.id}>
              <span className="faint">{p.position}</span>
              <PlayerLink id={p.id}>
                {p.first_name} {p.last_name}
              </PlayerLink>
              <span className="faint">{p.class}</span>
              <span className="num">{p.ovr}</span>
            </li>
          ))}
        </ul>
      </Section>
      {own && <p className="faint">Your program</p>}
    </div>
  );
}
