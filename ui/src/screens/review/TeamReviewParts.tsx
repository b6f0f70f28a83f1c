// The pieces of Team Review: the hero band, the tiles, the standouts and the ranks against the
// field.
import type { Roster } from "../../api/replies/programs";
import type { MetricRank } from "../../api/replies/weekReport";
import { PosTag } from "../../components/badges";
import { schoolStyle, Section } from "../../components/frame";
import { StatTile, Tiles } from "../../charts/tiles";
import { formatSigned, formatTenth } from "../../format/numbers";
import { ordinal } from "../../format/ordinal";
import { RosterFace } from "../../faces/RosterFace";
import { ConferenceLink, PlayerLink } from "../../links/links";
import { DataTable, type Column } from "../../tables/DataTable";
import type { EvaluationView } from "../career/career.data";
import { goalText } from "../career/careerMath";
import type { SeasonRow } from "../history/history.data";
import { finishTitle, mandateMet, quartileTone, statValue, type Standout } from "./teamReviewMath";
import { CutText } from "../../components/CutText";
import { relabelApart } from "../../naming/naming";

export function Hero({
  row,
  evaluation,
  roster,
  year,
  former,
}: {
  row: SeasonRow;
  evaluation: EvaluationView;
  roster: Roster;
  year: number;
  former: string | null;
}) {
  const met = mandateMet(evaluation.verdict);
  const change = row.prestige_after - row.prestige_before;
  return (
    <section
      className="review-band team-hero school-band"
      style={schoolStyle(roster.program.colors)}
      aria-label="Season"
    >
      <div className="review-band-main">
        <span className="eyebrow">
          {year} season{former && ` at ${former}`}
        </span>
        <CutText className="hero-title" text={finishTitle(row.finish)} wrap />
        <span className="band-line">
          {row.w}-{row.l} · {row.conf_w}-{row.conf_l} in <ConferenceLink abbrev={row.conference} />{" "}
          ({ordinal(row.conf_rank)}){row.rpi_rank != null && <> · RPI {row.rpi_rank}</>}
        </span>
      </div>
      <div className="review-figure">
        <span className="eyebrow">Mandate</span>
        <CutText
          as="strong"
          className="review-mandate"
          text={goalText(evaluation.goal, false, relabelApart)}
          wrap
        />
        <span className={met ? "review-chip good" : "review-chip bad"}>
          {met ? "Met" : "Missed"}
        </span>
      </div>
      <div className="review-figure">
        <span className="eyebrow">Prestige</span>
        <strong className="num">
          {row.prestige_before} → {row.prestige_after}
        </strong>
        <span
          className={
            change > 0 ? "review-chip good" : change < 0 ? "review-chip bad" : "review-chip"
          }
        >
          {change === 0 ? "No change" : formatSigned(change)}
        </span>
      </div>
    </section>
  );
}

function perGame(rank: MetricRank | undefined) {
  if (!rank || rank.value === null) return { value: "--", sub: undefined };
  return {
    value: rank.value.toFixed(2),
    sub: (
      <span className={quartileTone(rank.national, rank.teams)}>
        {ordinal(rank.national)} of {rank.teams}
      </span>
    ),
  };
}

export function SeasonTiles({ row, ranks }: { row: SeasonRow; ranks: readonly MetricRank[] }) {
  const scored = perGame(ranks.find((r) => r.key === "rpg"));
  const allowed = perGame(ranks.find((r) => r.key === "ra"));
  return (
    <Tiles columns={5}>
      <StatTile label="Record" value={`${row.w}-${row.l}`} numeric />
      <StatTile
        label="Conference"
        value={`${row.conf_w}-${row.conf_l}`}
        sub={`${ordinal(row.conf_rank)} place`}
        numeric
      />
      <StatTile label="RPI" value={row.rpi_rank ?? "--"} numeric />
      <StatTile label="Runs / game" value={scored.value} sub={scored.sub} numeric />
      <StatTile label="Allowed / game" value={allowed.value} sub={allowed.sub} numeric />
    </Tiles>
  );
}

export function Standouts({ list, roster }: { list: readonly Standout[]; roster: Roster }) {
  return (
    <Section label="Standouts">
      <div className="standouts">
        {list.map((s, i) => (
          <div key={`${s.playerId}-${i}`} className="standout">
            <RosterFace roster={roster} playerId={s.playerId} size={64} />
            <div className="standout-text">
              <span>
                <PosTag position={s.position} />{" "}
                <b>
                  <PlayerLink id={s.playerId}>{s.name}</PlayerLink>
                </b>
              </span>
              <span className="num">
                {formatTenth(s.war)} <span className="faint">WAR</span>
              </span>
              <span className="muted">{s.line}</span>
            </div>
          </div>
        ))}
      </div>
    </Section>
  );
}

function rankColumns(first: MetricRank): Column<MetricRank>[] {
  return [
    {
      key: "stat",
      label: "Stat",
      render: (r) => <b title={r.title}>{r.label}</b>,
    },
    { key: "value", label: "Team", align: "right", render: (r) => statValue(r.kind, r.value) },
    {
      key: "league",
      label: "Lg",
      title: "Average across every program",
      align: "right",
      render: (r) => <span className="faint">{statValue(r.kind, r.league)}</span>,
    },
    {
      key: "national",
      label: "Nat",
      title: `National rank, of ${first.teams}`,
      align: "right",
      render: (r) => <span className={quartileTone(r.national, r.teams)}>{r.national}</span>,
    },
    {
      key: "conference",
      label: "Conf",
      title: `Conference rank, of ${first.conference_teams}`,
      align: "right",
      render: (r) => (
        <span className={quartileTone(r.conference, r.conference_teams)}>
          <bdi>{r.conference}</bdi>
        </span>
      ),
    },
  ];
}

const groups = [
  { key: "batting", label: "Batting" },
  { key: "pitching", label: "Pitching" },
  { key: "fielding", label: "Fielding" },
];

export function AgainstTheField({ ranks }: { ranks: readonly MetricRank[] }) {
  if (ranks.length === 0) return null;
  const columns = rankColumns(ranks[0]);
  return (
    <Section label="Against the field">
      <div className="against-field">
        {groups.map((g) => (
          <div key={g.key} className="against-group">
            <span className="eyebrow">{g.label}</span>
            <DataTable
              compact
              label={`${g.label} against the field`}
              columns={columns}
              rows={ranks.filter((r) => r.group === g.key)}
              rowKey={(r) => r.key}
            />
          </div>
        ))}
      </div>
    </Section>
  );
}
