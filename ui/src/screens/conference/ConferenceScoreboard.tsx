// The conference's games of a week as score cards, below the page's header and tabs, with the
// selected played game's box score in the detail pane.
import { useEffect, useState, type ReactNode } from "react";
import type { NationalGame, StandingsTable } from "../../api/replies/results";
import { Button } from "../../components/Button";
import { FrameBody, Page } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { Select } from "../../components/Select";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { ScoreDetail, ScoreGrid, weekOptions } from "../scoreboard/ScoreGrid";
import { detailGame, gameDays } from "../scoreboard/scoreboardMath";
import { conferenceData } from "./conference.data";
import { memberGames, type GamesFilter } from "./conferenceMath";

export function ConferenceScoreboard({
  table,
  programId,
  homeWeek,
  version,
  top,
}: {
  table: StandingsTable;
  programId: number;
  homeWeek: number;
  version: number;
  /** The page's header and tabs. */
  top: ReactNode;
}) {
  const [week, setWeek] = useState(homeWeek);
  const [day, setDay] = useState("all");
  const [filter, setFilter] = useState<GamesFilter>("all");
  const [selected, setSelected] = useState<number | null>(null);
  const [retries, setRetries] = useState(0);
  const [games, setGames] = useState<NationalGame[] | null>(null);
  const [error, setError] = useState<string | null>(null);

  useEffect(() => {
    let live = true;
    setGames(null);
    setError(null);
    conferenceData.week(week).then(
      (list) => live && setGames(list),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [week, version, retries]);

  const weekGames = games ? memberGames(games, table, "all", "all") : [];
  const shown = games ? memberGames(games, table, day, filter) : [];
  const detail = detailGame(shown, selected, programId);

  let body: ReactNode;
  if (error)
    body = (
      <div className="load-retry">
        <ErrorText error={error} />
        <Button size="sm" onClick={() => setRetries((r) => r + 1)}>
          Retry games
        </Button>
      </div>
    );
  else if (!games) body = <Skeleton />;
  else if (!shown.length) body = <EmptyState title="No games in view" />;
  else
    body = (
      <ScoreGrid games={shown} programId={programId} selected={detail} onSelect={setSelected} />
    );

  return (
    <FrameBody detail={<ScoreDetail gameId={detail} programId={programId} />}>
      <Page className="view-conference">
        {top}
        <div className="toolbar">
          <Select
            label="Week"
            value={week}
            options={weekOptions}
            onChange={(w) => {
              setWeek(w);
              setDay("all");
              setSelected(null);
            }}
          />
          <Select
            label="Day"
            value={day}
            options={[
              { value: "all", label: "All days" },
              ...gameDays(weekGames).map((d) => ({ value: String(d.day), label: d.weekday })),
            ]}
            onChange={setDay}
          />
          <Segmented
            label="Games"
            size="sm"
            value={filter}
            onChange={setFilter}
            options={[
              { value: "all", label: "All member games" },
              { value: "conference", label: "Conference games" },
            ]}
          />
          <span className="toolbar-end muted">
            {shown.length} {shown.length === 1 ? "game" : "games"}
          </span>
        </div>
        {body}
      </Page>
    </FrameBody>
  );
}
