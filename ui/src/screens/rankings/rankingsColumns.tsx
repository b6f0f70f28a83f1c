// The columns of the three kinds of ranking list: RPI, computer poll and preseason poll.
import { ClampText } from "../../components/CutText";
import { Rating } from "../../components/badges";
import { formatSigned } from "../../format/numbers";
import { ConferenceLink, ProgramLink } from "../../links/links";
import { SchoolLine } from "../../links/SchoolLine";
import { finishLabels, oddsLabels } from "../../naming/labels";
import type { Column } from "../../tables/DataTable";
import { DiffCell } from "../standings/DiffCell";
import { OddsCell } from "../standings/OddsCell";
import { rpiMove, rpiValue, runDiff, streakCell } from "../standings/standingsMath";
import type { PollEntry } from "./rankings.data";
import { rankOrLast, recordOrDash, winShare, type RankedRow } from "./rankingsMath";

const dash = <span className="faint">—</span>;

const team: Column<RankedRow> = {
  key: "school",
  label: "Team",
  sort: (r) => r.school,
  render: (r) => (
    <span className="rank-team">
      <b>
        <ProgramLink id={r.program_id} cut>
          {r.school}
        </ProgramLink>
      </b>
      <span className="faint">
        <ConferenceLink abbrev={r.conference} id={r.conferenceId} />
      </span>
    </span>
  ),
};

const overall: Column<RankedRow> = {
  key: "all",
  label: "Overall",
  align: "right",
  sort: (r) => winShare(r.w, r.l),
  render: (r) => `${r.w}-${r.l}`,
};

const diff = (widest: number, hide: number): Column<RankedRow> => ({
  key: "diff",
  label: "Diff",
  title: "Run differential",
  align: "right",
  width: 104,
  hide,
  sort: runDiff,
  render: (r) => <DiffCell diff={runDiff(r)} widest={widest} />,
});

function RpiRank({ row }: { row: RankedRow }) {
  if (row.rpi_rank === null) return dash;
  const move = rpiMove(row);
  return (
    <>
      {row.rpi_rank}
      {move && <span className={`rpi-move ${move.tone}`}>{move.text}</span>}
    </>
  );
}

const oddsColumn = (key: "field" | "cws", label: string, title: string): Column<RankedRow> => ({
  key,
  label,
  title,
  align: "right",
  width: 92,
  sort: (r) => r.odds?.[key] ?? -1,
  render: (r) => <OddsCell value={r.odds?.[key]} />,
});

export function rpiColumns(widest: number, withOdds: boolean): Column<RankedRow>[] {
  return [
    {
      key: "rank",
      label: "RPI",
      title: "National RPI rank and this week's move",
      align: "right",
      width: 72,
      sort: (r) => rankOrLast(r.rpi_rank),
      render: (r) => <RpiRank row={r} />,
    },
    team,
    overall,
    {
      key: "value",
      label: "Rating",
      title: "RPI",
      align: "right",
      hide: 1,
      sort: (r) => r.rpi ?? -1,
      render: (r) => rpiValue(r.rpi),
    },
    {
      key: "sos",
      label: "SoS",
      title: "Strength of schedule rank, 1 hardest",
      align: "right",
      sort: (r) => rankOrLast(r.sos_rank),
      render: (r) => r.sos_rank ?? "—",
    },
    {
      key: "top50",
      label: "vs 50",
      title: "Record against the RPI top 50",
      align: "right",
      sort: (r) => r.vs_top50[0] - r.vs_top50[1],
      render: (r) => recordOrDash(r.vs_top50),
    },
    {
      key: "l10",
      label: "L10",
      title: "Last 10 games",
      align: "right",
      hide: 1,
      sort: (r) => r.last10[0],
      render: (r) => recordOrDash(r.last10),
    },
    {
      key: "strk",
      label: "Strk",
      title: "Streak",
      align: "right",
      hide: 2,
      sort: (r) => r.streak,
      render: (r) => {
        const s = streakCell(r.streak);
        return <span className={s.tone}>{s.text}</span>;
      },
    },
    diff(widest, 1),
    ...(withOdds
      ? [
          oddsColumn("field", oddsLabels.field.head, oddsLabels.field.title),
          oddsColumn("cws", oddsLabels.cws.head, oddsLabels.cws.title),
        ]
      : []),
  ];
}

type PowerKey = "rating" | "off" | "def" | "sos";

const powerColumn = (
  key: PowerKey,
  label: string,
  title: string,
  muted = false,
): Column<RankedRow> => ({
  key: `power-${key}`,
  label,
  title,
  align: "right",
  sort: (r) => r.power?.[key] ?? Number.NEGATIVE_INFINITY,
  render: (r) =>
    r.power ? (
      <span className={muted ? "muted" : undefined}>{formatSigned(r.power[key], 2)}</span>
    ) : (
      dash
    ),
});

export function powerColumns(widest: number): Column<RankedRow>[] {
  return [
    {
      key: "rank",
      label: "Rk",
      title: "Computer poll rank",
      align: "right",
      sort: (r) => rankOrLast(r.power?.rank),
      render: (r) => r.power?.rank ?? "—",
    },
    team,
    overall,
    powerColumn(
      "rating",
      "Rating",
      "Runs per game better than an average team, on a neutral field",
    ),
    powerColumn("off", "Off", "Runs scored per game above average, schedule-adjusted"),
    powerColumn("def", "Def", "Runs allowed per game below average, schedule-adjusted"),
    powerColumn("sos", "SoS", "Average rating of opponents faced", true),
    {
      key: "sos-rank",
      label: "SoS Rk",
      title: "Schedule strength rank, 1 hardest",
      align: "right",
      hide: 1,
      sort: (r) => rankOrLast(r.power?.sos_rank),
      render: (r) => <span className="muted">{r.power?.sos_rank ?? "—"}</span>,
    },
    {
      key: "luck",
      label: "Luck",
      title: "Wins above what the ratings expect",
      align: "right",
      hide: 1,
      sort: (r) => r.power?.luck ?? Number.NEGATIVE_INFINITY,
      render: (r) => <span className="muted">{r.power ? formatSigned(r.power.luck, 1) : "—"}</span>,
    },
    {
      key: "rpi",
      label: "RPI",
      title: "National RPI rank",
      align: "right",
      hide: 1,
      sort: (r) => rankOrLast(r.rpi_rank),
      render: (r) => <span className="muted">{r.rpi_rank ?? "—"}</span>,
    },
    diff(widest, 2),
  ];
}

const unitColumn = (i: number, label: string, title: string): Column<PollEntry> => ({
  key: `unit-${i}`,
  label,
  title,
  align: "center",
  hide: 2,
  sort: (p) => p.units[i] ?? Number.NEGATIVE_INFINITY,
  render: (p) => <Rating value={p.units[i] === null ? null : Math.round(p.units[i]!)} />,
});

export const pollColumns: Column<PollEntry>[] = [
  { key: "rank", label: "Rk", title: "Preseason poll rank", align: "right", sort: (p) => p.rank },
  {
    key: "school",
    label: "Team",
    sort: (p) => p.school,
    render: (p) => <SchoolLine id={p.program_id} school={p.school} />,
  },
  {
    key: "conference",
    label: "Conference",
    sort: (p) => p.conference,
    render: (p) => <ConferenceLink abbrev={p.conference} />,
  },
  {
    key: "power",
    label: "Pwr",
    title: "Power: projected team strength",
    align: "center",
    sort: (p) => p.power,
    render: (p) => <Rating value={Math.round(p.power)} />,
  },
  unitColumn(0, "Lin", "Lineup"),
  unitColumn(1, "Def", "Defense"),
  unitColumn(2, "Rot", "Rotation"),
  unitColumn(3, "Bul", "Bullpen"),
  {
    key: "last",
    label: "Last",
    title: "Last season's record",
    align: "right",
    sort: (p) => (p.last ? winShare(p.last.w, p.last.l) : -1),
    render: (p) => <span className="muted">{p.last ? `${p.last.w}-${p.last.l}` : "—"}</span>,
  },
  {
    key: "final-rpi",
    label: "Final RPI",
    title: "Last season's final RPI rank",
    align: "right",
    hide: 1,
    sort: (p) => rankOrLast(p.last?.rpi_rank),
    render: (p) => <span className="muted">{p.last?.rpi_rank ?? "—"}</span>,
  },
  {
    key: "finish",
    label: "Finish",
    title: "Last season's postseason finish",
    hide: 1,
    sort: (p) => (p.last ? (finishLabels[p.last.finish] ?? "") : ""),
    // A finish named by the universe's title at its bound keeps to two lines.
    render: (p) => (
      <span className="muted">
        <ClampText text={p.last ? (finishLabels[p.last.finish] ?? "") : ""} most={24} />
      </span>
    ),
  },
];
