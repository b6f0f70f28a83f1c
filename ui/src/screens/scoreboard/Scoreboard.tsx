// Every regular-season game of a chosen week as score cards, filtered by day, conference and
// team; a played game's box score in the detail pane.
import { useState } from "react";
import { FrameBody, Page, PageHeader } from "../../components/frame";
import { Segmented, SearchInput } from "../../components/inputs";
import { Select } from "../../components/Select";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { ConferencePageLink } from "../ConferencePageLink";
import type { ScreenInputs } from "../screenInputs";
import { useLoad } from "../useLoad";
import { ScoreDetail, ScoreGrid, weekOptions } from "./ScoreGrid";
import { scoreboardData } from "./Scoreboard.data";
import { conferenceOf, detailGame, filterGames, weekdays } from "./scoreboardMath";

export function Scoreboard({
  programId,
  currentWeek,
  conference,
  eyebrow,
  actions,
  version,
}: ScreenInputs & { currentWeek: number; conference: string }) {
  const [chosenWeek, setChosenWeek] = useState<number | null>(null);
  const [day, setDay] = useState("all");
  const [chosenConference, setChosenConference] = useState<string | null>(null);
  const [search, setSearch] = useState("");
  const [selected, setSelected] = useState<number | null>(null);
  const week = chosenWeek ?? currentWeek;
  const loaded = useLoad(() => scoreboardData.week(week), `${week}|${version}`);
  const [games, tables] = loaded.data ?? [null, null];
  const confFilter = chosenConference ?? conference;

  const header = (
    <PageHeader
      eyebrow={eyebrow}
      title="Scoreboard"
      actions={
        <>
          <Select
            label="Week"
            value={week}
            options={weekOptions}
            onChange={(w) => {
              setChosenWeek(w);
              setDay("all");
              setSelected(null);
            }}
          />
          {actions}
        </>
      }
    />
  );

  if (!games || !tables || !loaded.current) {
    return (
      <FrameBody>
        <Page className="view-scoreboard">
          {header}
          <ErrorText error={loaded.error} />
          <Skeleton />
        </Page>
      </FrameBody>
    );
  }

  const confs = conferenceOf(tables);
  const shown = filterGames(games, { day, conference: confFilter, search }, confs);
  const detail = detailGame(shown, selected, programId);
  const chosenTable = tables.find((t) => t.abbrev === confFilter);
  const confOptions = [
    { value: "all", label: "All conferences" },
    ...tables.map((t) => ({
      value: t.abbrev,
      label: t.name,
      sub: t.abbrev === conference ? "Yours" : undefined,
    })),
  ];

  return (
    <FrameBody detail={<ScoreDetail gameId={detail} programId={programId} />}>
      <Page className="view-scoreboard">
        {header}
        <ErrorText error={loaded.error} />
        <div className="toolbar">
          <Segmented
            label="Day"
            size="sm"
            value={day}
            onChange={setDay}
            options={[
              { value: "all", label: "All" },
              ...weekdays(games).map((d) => ({ value: d, label: d })),
            ]}
          />
          <Select
            label="Conference"
            width={260}
            value={confFilter}
            options={confOptions}
            onChange={setChosenConference}
          />
          <SearchInput value={search} onChange={setSearch} placeholder="Find a team" width={200} />
          {chosenTable && <ConferencePageLink table={chosenTable} />}
          <span className="toolbar-end muted">
            {shown.length} {shown.length === 1 ? "game" : "games"}
          </span>
        </div>
        {shown.length === 0 ? (
          <EmptyState title="No games match" />
        ) : (
          <ScoreGrid games={shown} programId={programId} selected={detail} onSelect={setSelected} />
        )}
      </Page>
    </FrameBody>
  );
}
