// This season's games of a player, a week (or a postseason stage) at a time.
import { useState } from "react";
import type { GameLogEntry } from "../api/replies/players";
import { CutText } from "../components/CutText";
import { Icon } from "../components/Icon";
import { formatInnings } from "../format/numbers";
import { ProgramLink } from "../links/links";
import { DataTable, type Column } from "../tables/DataTable";
import { logGroups, logSummary } from "./profileMath";

const blank = (v: number | undefined) => (v === undefined ? "" : v);

function columns(pitcher: boolean): Column<GameLogEntry>[] {
  const common: Column<GameLogEntry>[] = [
    {
      key: "day",
      label: "Day",
      width: 44,
      render: (g) => <span className="muted">{g.weekday}</span>,
    },
    {
      key: "opp",
      label: "Opponent",
      render: (g) => (
        <>
          <span className="muted">{g.home ? "vs" : "at"}</span>{" "}
          <ProgramLink id={g.opponent_id}>{g.opponent}</ProgramLink>
        </>
      ),
    },
    {
      key: "result",
      label: "Result",
      render: (g) => {
        const win = g.runs_for > g.runs_against;
        return (
          <span className={win ? "good" : "bad"}>
            {win ? "W" : "L"} {g.runs_for}-{g.runs_against}
          </span>
        );
      },
    },
  ];
  const num = (
    key: string,
    label: string,
    value: (g: GameLogEntry) => number | string | undefined,
    title?: string,
  ) =>
    ({
      key,
      label,
      title,
      align: "right",
      render: (g: GameLogEntry) => value(g) ?? "",
    }) as Column<GameLogEntry>;
  if (pitcher)
    return [
      ...common,
      num("role", "Role", (g) => (g.pitching ? (g.pitching.started ? "Start" : "Relief") : "")),
      num("dec", "Dec", (g) => g.pitching?.decision ?? ""),
      num("ip", "IP", (g) => (g.pitching ? formatInnings(g.pitching.outs) : "")),
      num("h", "H", (g) => blank(g.pitching?.h)),
      num("r", "R", (g) => blank(g.pitching?.r)),
      num("er", "ER", (g) => blank(g.pitching?.er)),
      num("bb", "BB", (g) => blank(g.pitching?.bb)),
      num("so", "SO", (g) => blank(g.pitching?.so)),
      num("hr", "HR", (g) => blank(g.pitching?.hr)),
      num("pc", "PC", (g) => blank(g.pitching?.pitches), "Pitches"),
    ];
  return [
    ...common,
    num("pos", "Pos", (g) => g.batting?.position ?? ""),
    num("ab", "AB", (g) => blank(g.batting?.ab)),
    num("r", "R", (g) => blank(g.batting?.r)),
    num("h", "H", (g) => blank(g.batting?.h)),
    num("2b", "2B", (g) => blank(g.batting?.doubles)),
    num("3b", "3B", (g) => blank(g.batting?.triples)),
    num("hr", "HR", (g) => blank(g.batting?.hr)),
    num("rbi", "RBI", (g) => blank(g.batting?.rbi)),
    num("bb", "BB", (g) => blank(g.batting?.bb)),
    num("so", "SO", (g) => blank(g.batting?.so)),
    num("sb", "SB", (g) => blank(g.batting?.sb)),
  ];
}

export function GameLog({ games, pitcher }: { games: GameLogEntry[]; pitcher: boolean }) {
  const groups = logGroups(games);
  const [chosen, setChosen] = useState<string | null>(null);
  let at = groups.findIndex((g) => g.key === chosen);
  if (at < 0) at = groups.length - 1;
  const group = groups[at];
  if (!group) return null;
  return (
    <div className="game-log">
      <div className="week-strip" role="group" aria-label="Week">
        <button
          type="button"
          className="btn btn-sm btn-quiet"
          aria-label="Previous week"
          disabled={at === 0}
          onClick={() => setChosen(groups[at - 1].key)}
        >
          <Icon name="left" />
        </button>
        {groups.map((g) => {
          const record = `${g.w}-${g.l}`;
          const tone = g.w > g.l ? "good" : g.l > g.w ? "bad" : "";
          return (
            <button
              key={g.key}
              type="button"
              aria-pressed={g.key === group.key}
              title={`${g.label}: ${record}`}
              onClick={() => setChosen(g.key)}
            >
              <CutText text={g.short} className="week-chip-name" />{" "}
              <span className={`num ${tone}`}>{record}</span>
            </button>
          );
        })}
        <button
          type="button"
          className="btn btn-sm btn-quiet"
          aria-label="Next week"
          disabled={at === groups.length - 1}
          onClick={() => setChosen(groups[at + 1].key)}
        >
          <Icon name="right" />
        </button>
      </div>
      <h3 className="log-head">
        {group.label} <span className="muted">{logSummary(group.games, pitcher)}</span>
      </h3>
      <DataTable compact columns={columns(pitcher)} rows={group.games} rowKey={(g) => g.game_id} />
    </div>
  );
}
