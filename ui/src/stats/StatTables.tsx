// One program's season lines as a table of the chosen group (batting, pitching, fielding) and
// detail (standard, advanced), and the two controls that switch them.
import type {
  SeasonBattingRow,
  SeasonFieldingRow,
  SeasonPitchingRow,
  TeamStats,
} from "../api/replies/weekReport";
import { PosTag } from "../components/badges";
import { Segmented } from "../components/inputs";
import { formatInnings } from "../format/numbers";
import { PlayerLink } from "../links/links";
import { DataTable, type Column } from "../tables/DataTable";
import {
  advancedBatting,
  advancedPitching,
  advancedSort,
  battingFormulas,
  fieldingFormulas,
  formatAdvanced,
  formatFraming,
  formatTenthOrNone,
  pitchingFormulas,
  type AdvancedStat,
  type StatFormula,
} from "./statFormulas";

export type StatGroup = "batting" | "pitching" | "fielding";
export type StatDetail = "standard" | "advanced";

interface Named {
  player_id: number;
  name: string;
  position: string;
}

function leading<R extends Named>(): Column<R>[] {
  return [
    {
      key: "pos",
      label: "Pos",
      width: 48,
      render: (r) => <PosTag position={r.position} quiet />,
    },
    {
      key: "name",
      label: "Name",
      sort: (r) => r.name,
      render: (r) => (
        <b>
          <PlayerLink id={r.player_id}>{r.name}</PlayerLink>
        </b>
      ),
    },
  ];
}

const num = (text: string) => <span className="num">{text}</span>;

/** A counting column showing the line's field. */
function count<R>(key: string, label: string, title: string, field: keyof R): Column<R> {
  return {
    key,
    label,
    title,
    align: "right",
    sort: (r) => r[field] as number,
    render: (r) => num(String(r[field])),
  };
}

function derived<R>(key: string, title: string, f: StatFormula<R>): Column<R> {
  return { key, label: key, title, align: "right", sort: f.sort, render: (r) => num(f.show(r)) };
}

function tenth<R>(key: string, title: string, value: (r: R) => number | null): Column<R> {
  return {
    key,
    label: key,
    title,
    align: "right",
    sort: (r) => advancedSort(value(r)),
    render: (r) => num(formatTenthOrNone(value(r))),
  };
}

/** A column of the advanced lists: labelled by its key, the title as its tooltip. */
export function advancedColumn<R>(stat: AdvancedStat<R>): Column<R> {
  return {
    key: `adv-${stat.key}`,
    label: stat.key,
    title: stat.title,
    align: "right",
    sort: (r) => advancedSort(stat.formula(r)),
    render: (r) => num(formatAdvanced(stat.formula(r), stat.format)),
  };
}

type B = SeasonBattingRow;
type P = SeasonPitchingRow;
type F = SeasonFieldingRow;

const bat = {
  G: count<B>("G", "G", "Games", "g"),
  PA: count<B>("PA", "PA", "Plate appearances", "pa"),
  AVG: derived<B>("AVG", "Batting average", battingFormulas.AVG),
  OBP: derived<B>("OBP", "On-base pct", battingFormulas.OBP),
  SLG: derived<B>("SLG", "Slugging pct", battingFormulas.SLG),
  OPS: derived<B>("OPS", "On-base plus slugging", battingFormulas.OPS),
  WAR: tenth<B>("WAR", "Wins above replacement", (r) => r.war),
};

export const battingColumns: Column<B>[] = [
  ...leading<B>(),
  bat.G,
  bat.PA,
  count<B>("AB", "AB", "At bats", "ab"),
  count<B>("R", "R", "Runs", "r"),
  count<B>("H", "H", "Hits", "h"),
  count<B>("2B", "2B", "Doubles", "doubles"),
  count<B>("3B", "3B", "Triples", "triples"),
  count<B>("HR", "HR", "Home runs", "hr"),
  count<B>("RBI", "RBI", "Runs batted in", "rbi"),
  count<B>("BB", "BB", "Walks", "bb"),
  count<B>("SO", "SO", "Strikeouts", "so"),
  count<B>("SB", "SB", "Stolen bases", "sb"),
  bat.AVG,
  bat.OBP,
  bat.SLG,
  bat.OPS,
  bat.WAR,
];

export const advancedBattingColumns: Column<B>[] = [
  ...leading<B>(),
  bat.G,
  bat.PA,
  bat.AVG,
  bat.OBP,
  bat.SLG,
  bat.OPS,
  bat.WAR,
  ...advancedBatting.map((s) => advancedColumn<B>(s)),
];

const arm = {
  G: count<P>("G", "G", "Games", "g"),
  IP: derived<P>("IP", "Innings pitched", pitchingFormulas.IP),
  ERA: derived<P>("ERA", "Earned run average", pitchingFormulas.ERA),
  WHIP: derived<P>("WHIP", "Walks plus hits per inning", pitchingFormulas.WHIP),
  WAR: tenth<P>("WAR", "Wins above replacement", (r) => r.war),
};

export const pitchingColumns: Column<P>[] = [
  ...leading<P>(),
  arm.G,
  count<P>("GS", "GS", "Games started", "gs"),
  count<P>("W", "W", "Wins", "w"),
  count<P>("L", "L", "Losses", "l"),
  count<P>("SV", "SV", "Saves", "sv"),
  arm.IP,
  count<P>("H", "H", "Hits", "h"),
  count<P>("ER", "ER", "Earned runs", "er"),
  count<P>("BB", "BB", "Walks", "bb"),
  count<P>("SO", "SO", "Strikeouts", "so"),
  count<P>("HR", "HR", "Home runs", "hr"),
  arm.ERA,
  arm.WHIP,
  derived<P>("K/9", "Strikeouts per nine", pitchingFormulas["K/9"]),
  arm.WAR,
];

export const advancedPitchingColumns: Column<P>[] = [
  ...leading<P>(),
  arm.G,
  arm.IP,
  arm.ERA,
  arm.WHIP,
  arm.WAR,
  ...advancedPitching.map((s) => advancedColumn<P>(s)),
];

export const fieldingColumns: Column<F>[] = [
  ...leading<F>(),
  count<F>("G", "G", "Games", "g"),
  {
    key: "Inn",
    label: "Inn",
    title: "Innings in the field",
    align: "right",
    sort: (r) => r.outs,
    render: (r) => num(formatInnings(r.outs)),
  },
  count<F>("PO", "PO", "Putouts", "po"),
  count<F>("A", "A", "Assists", "a"),
  count<F>("E", "E", "Errors", "e"),
  derived<F>("FPct", "Fielding pct", fieldingFormulas.FPct),
  tenth<F>("OAA", "Outs above average at the position", (r) => r.oaa),
  tenth<F>("Rng", "Range runs above average at the position", (r) => r.rng),
  tenth<F>("Arm", "Arm runs above average at the position", (r) => r.arm),
  {
    key: "Frm",
    label: "Frm",
    title: "Framing runs above average",
    align: "right",
    sort: (r) => advancedSort(r.frm),
    render: (r) => num(formatFraming(r.position, r.frm)),
  },
  tenth<F>("Fld", "Fielding runs above average at the position", (r) => r.fld),
];

// Every column of a stat line stays; on a narrow page the line scrolls sideways.
const statTableClass = "stat-table scroll-x";

export function StatTables({
  lines,
  group,
  detail,
}: {
  lines: TeamStats;
  group: StatGroup;
  detail: StatDetail;
}) {
  // Each group and detail is a table of its own, so a switch starts in its default sort.
  const key = `${group}-${detail}`;
  if (group === "fielding") {
    return (
      <DataTable
        key={key}
        compact
        className={statTableClass}
        columns={fieldingColumns}
        rows={lines.fielding}
        rowKey={(r) => `${r.player_id}-${r.position}`}
        defaultSort={{ key: "Inn", desc: true }}
      />
    );
  }
  if (group === "pitching") {
    return (
      <DataTable
        key={key}
        compact
        className={statTableClass}
        columns={detail === "advanced" ? advancedPitchingColumns : pitchingColumns}
        rows={lines.pitching}
        rowKey={(r) => r.player_id}
        defaultSort={{ key: "IP", desc: true }}
      />
    );
  }
  return (
    <DataTable
      key={key}
      compact
      className={statTableClass}
      columns={detail === "advanced" ? advancedBattingColumns : battingColumns}
      rows={lines.batting}
      rowKey={(r) => r.player_id}
      defaultSort={{ key: "PA", desc: true }}
    />
  );
}

export function StatGroupControls({
  group,
  detail,
  onGroup,
  onDetail,
}: {
  group: StatGroup;
  detail: StatDetail;
  onGroup: (g: StatGroup) => void;
  onDetail: (d: StatDetail) => void;
}) {
  return (
    <>
      <Segmented
        label="Stat group"
        value={group}
        onChange={onGroup}
        options={[
          { value: "batting", label: "Batting" },
          { value: "pitching", label: "Pitching" },
          { value: "fielding", label: "Fielding" },
        ]}
      />
      {group !== "fielding" && (
        <Segmented
          label="Stat detail"
          value={detail}
          onChange={onDetail}
          options={[
            { value: "standard", label: "Standard" },
            { value: "advanced", label: "Advanced" },
          ]}
        />
      )}
    </>
  );
}
