// The profile's career statistics: season tables in four modes, the choice kept in storage.
import { useState, type ReactNode } from "react";
import type { FieldingLine, PlayerCard, RatingHistoryEntry } from "../api/replies/players";
import { PosTag, Rating } from "../components/badges";
import { Segmented } from "../components/inputs";
import { EmptyState } from "../components/states";
import { formatInnings, formatSigned, formatTenth } from "../format/numbers";
import { ProgramLink } from "../links/links";
import { isPitcher } from "../naming/labels";
import { offRatings } from "../naming/playerTables";
import { readStored, writeStored } from "../prefs/storage";
import {
  advancedBatting,
  advancedPitching,
  advancedSort,
  battingFormulas,
  fieldingFormulas,
  formatAdvanced,
  formatFraming,
  pitchingFormulas,
  sumFields,
  type AdvancedStat,
} from "../stats/statFormulas";
import { DataTable, type Column } from "../tables/DataTable";
import { shortLabels } from "./PlayerMiniProfile";
import {
  careerModes,
  careerRows,
  careerTabKey,
  startMode,
  type CareerMode,
  type CareerRow,
} from "./profileMath";

const modeLabels: Record<CareerMode, string> = {
  standard: "Standard",
  advanced: "Advanced",
  fielding: "Fielding",
  ratings: "Ratings",
};

function col<R>(key: string, title: string, render: (r: R) => ReactNode): Column<R> {
  return { key, label: key, title, align: "right", render };
}

const leading: Column<CareerRow>[] = [
  {
    key: "year",
    label: "Year",
    render: (r) => (r.career ? <strong>{r.year}</strong> : r.year),
  },
  {
    key: "school",
    label: "School",
    render: (r) =>
      r.programId === null ? r.school : <ProgramLink id={r.programId}>{r.school}</ProgramLink>,
  },
  { key: "yr", label: "Yr", render: (r) => <span className="muted">{r.cls}</span> },
];

const b = (f: (l: CareerRow["batting"]) => ReactNode) => (r: CareerRow) => f(r.batting);
const p = (f: (l: CareerRow["pitching"]) => ReactNode) => (r: CareerRow) => f(r.pitching);

const hitterStandard: Column<CareerRow>[] = [
  col(
    "G",
    "Games",
    b((l) => l.g),
  ),
  col(
    "PA",
    "Plate appearances",
    b((l) => l.pa),
  ),
  col("AVG", "Batting average", b(battingFormulas.AVG.show)),
  col("OBP", "On-base pct", b(battingFormulas.OBP.show)),
  col("SLG", "Slugging pct", b(battingFormulas.SLG.show)),
  col(
    "2B",
    "Doubles",
    b((l) => l.doubles),
  ),
  col(
    "3B",
    "Triples",
    b((l) => l.triples),
  ),
  col(
    "HR",
    "Home runs",
    b((l) => l.hr),
  ),
  col(
    "R",
    "Runs",
    b((l) => l.r),
  ),
  col(
    "RBI",
    "Runs batted in",
    b((l) => l.rbi),
  ),
  col(
    "BB",
    "Walks",
    b((l) => l.bb),
  ),
  col(
    "SO",
    "Strikeouts",
    b((l) => l.so),
  ),
  col(
    "SB",
    "Stolen bases",
    b((l) => l.sb),
  ),
];

const pitcherStandard: Column<CareerRow>[] = [
  col(
    "G",
    "Games",
    p((l) => l.g),
  ),
  col(
    "GS",
    "Games started",
    p((l) => l.gs),
  ),
  col(
    "W",
    "Wins",
    p((l) => l.w),
  ),
  col(
    "L",
    "Losses",
    p((l) => l.l),
  ),
  col(
    "SV",
    "Saves",
    p((l) => l.sv),
  ),
  col(
    "IP",
    "Innings pitched",
    p((l) => formatInnings(l.outs)),
  ),
  col("ERA", "Earned run average", p(pitchingFormulas.ERA.show)),
  col(
    "H",
    "Hits",
    p((l) => l.h),
  ),
  col(
    "ER",
    "Earned runs",
    p((l) => l.er),
  ),
  col(
    "BB",
    "Walks",
    p((l) => l.bb),
  ),
  col(
    "SO",
    "Strikeouts",
    p((l) => l.so),
  ),
  col(
    "HR",
    "Home runs",
    p((l) => l.hr),
  ),
];

function advanced<L>(list: readonly AdvancedStat<L>[], line: (r: CareerRow) => L) {
  return list.map((s): Column<CareerRow> => ({
    key: s.key,
    label: s.key,
    title: s.title,
    align: "right",
    render: (r) => formatAdvanced(s.formula(line(r)), s.format),
    sort: (r) => advancedSort(s.formula(line(r))),
  }));
}

const war = col<CareerRow>("WAR", "Wins above replacement", (r) => formatTenth(r.war));

const hitterAdvanced: Column<CareerRow>[] = [
  col("OPS", "On-base plus slugging", b(battingFormulas.OPS.show)),
  ...advanced(advancedBatting, (r) => r.batting),
  war,
];

const pitcherAdvanced: Column<CareerRow>[] = [
  col("WHIP", "Walks plus hits per inning", p(pitchingFormulas.WHIP.show)),
  ...advanced(advancedPitching, (r) => r.pitching),
  war,
];

type FieldRow = FieldingLine & { school: string };

const fieldingColumns: Column<FieldRow>[] = [
  { key: "year", label: "Year", render: (r) => r.year },
  {
    key: "school",
    label: "School",
    render: (r) => <ProgramLink id={r.program_id}>{r.school}</ProgramLink>,
  },
  { key: "pos", label: "Pos", width: 48, render: (r) => <PosTag position={r.position} quiet /> },
  col("G", "Games", (r) => r.g),
  col("Inn", "Innings in the field", (r) => formatInnings(r.outs)),
  col("PO", "Putouts", (r) => r.po),
  col("A", "Assists", (r) => r.a),
  col("E", "Errors", (r) => r.e),
  col("FPct", "Fielding pct", fieldingFormulas.FPct.show),
  col("OAA", "Outs above average at the position", (r) => formatTenth(r.oaa)),
  col("Rng", "Range runs above average at the position", (r) => formatTenth(r.rng)),
  col("Arm", "Arm runs above average at the position", (r) => formatTenth(r.arm)),
  col("Frm", "Framing runs above average", (r) => formatFraming(r.position, r.frm)),
  col("Fld", "Fielding runs above average at the position", (r) => formatTenth(r.fld)),
];

function SignedDiff({ value }: { value: number }) {
  return (
    <span className={`num ${value === 0 ? "muted" : value > 0 ? "good" : "bad"}`}>
      {formatSigned(value)}
    </span>
  );
}

type HistoryRow = RatingHistoryEntry & { change: boolean; first?: RatingHistoryEntry };

export function RatingHistoryTable({ card }: { card: PlayerCard }) {
  const list = card.rating_history;
  const shown = card.playing ?? card.position;
  const labels = shortLabels(card.position);
  const rows: HistoryRow[] = list.map((e) => ({ ...e, change: false }));
  if (list.length >= 2) rows.push({ ...list[list.length - 1], change: true, first: list[0] });
  const count = Math.max(0, ...list.map((e) => e.ratings.length));
  const off = offRatings(shown, count);
  const columns: Column<HistoryRow>[] = [
    { key: "year", label: "Year", render: (r) => (r.change ? <strong>Change</strong> : r.year) },
    {
      key: "yr",
      label: "Yr",
      render: (r) => <span className="muted">{r.change || r.class === "--" ? "" : r.class}</span>,
    },
    {
      key: "ovr",
      label: "OVR",
      align: "right",
      render: (r) =>
        r.change ? <SignedDiff value={r.ovr - r.first!.ovr} /> : <Rating value={r.ovr} />,
    },
    ...Array.from({ length: count }, (_, i): Column<HistoryRow> => ({
      key: `r${i}`,
      label: labels[i],
      align: "right",
      render: (r) => {
        const v = r.ratings[i];
        if (!r.change) return <Rating value={v} off={off.includes(i)} />;
        const was = r.first!.ratings[i];
        return v === null || v === undefined || was === null || was === undefined ? null : (
          <SignedDiff value={v - was} />
        );
      },
    })),
  ];
  return (
    <DataTable
      compact
      columns={columns}
      rows={rows}
      rowKey={(r) => (r.change ? "change" : r.year)}
    />
  );
}

export function CareerSection({ card }: { card: PlayerCard }) {
  const modes = careerModes(card);
  const [mode, setMode] = useState<CareerMode>(() => startMode(readStored(careerTabKey), modes));
  const shownMode = modes.includes(mode) ? mode : "standard";
  const pitcher = isPitcher(card.position);
  const choose = (m: CareerMode) => {
    setMode(m);
    writeStored(careerTabKey, m);
  };
  const control = (card.seasons.length > 0 || card.rating_history.length > 0) && (
    <Segmented
      size="sm"
      label="Career stats"
      value={shownMode}
      onChange={choose}
      options={modes.map((m) => ({ value: m, label: modeLabels[m] }))}
    />
  );
  let content: ReactNode;
  if (shownMode === "ratings") content = <RatingHistoryTable card={card} />;
  else if (!card.seasons.length) content = <EmptyState title="No college games yet" />;
  else if (shownMode === "fielding") {
    const rows = card.fielding.map((f) => ({
      ...f,
      school:
        card.seasons.find((s) => s.year === f.year && s.program_id === f.program_id)?.school ?? "",
    }));
    content = (
      <DataTable
        compact
        columns={fieldingColumns}
        rows={rows}
        rowKey={(r) => `${r.year}-${r.program_id}-${r.position}`}
      />
    );
  } else {
    const rest =
      shownMode === "advanced"
        ? pitcher
          ? pitcherAdvanced
          : hitterAdvanced
        : pitcher
          ? pitcherStandard
          : hitterStandard;
    content = (
      <DataTable
        key={shownMode}
        compact
        columns={[...leading, ...rest]}
        rows={careerRows(card.seasons, sumFields)}
        rowKey={(r) => r.key}
      />
    );
  }
  return (
    <div className="career">
      {control}
      {content}
    </div>
  );
}
