// The preview's projected conference table and its schedule, series by series.
import { Rating } from "../../components/badges";
import { Section } from "../../components/frame";
import { EmptyState } from "../../components/states";
import { ConferenceLink } from "../../links/links";
import { relabel } from "../../naming/naming";
import { DataTable, type Column } from "../../tables/DataTable";
import type { PreviewConferenceRow, PreviewSeries, SeasonPreviewReply } from "./SeasonPreview.data";
import { oddsText, recordText, seriesDays } from "./seasonPreviewMath";
import { SchoolLine, Versus } from "../../links/SchoolLine";

type TableRow = PreviewConferenceRow & { place: number };

function RankBadge({ rank }: { rank: number | null }) {
  return rank === null ? null : <span className="rank-badge num">{rank}</span>;
}

// Built at each draw: the field's column carries the open universe's title, set when a save opens.
const tableColumns = (): Column<TableRow>[] => [
  {
    key: "place",
    label: "#",
    width: 28,
    align: "right",
    render: (r) => <span className="faint">{r.place}</span>,
  },
  {
    key: "team",
    label: "Team",
    render: (r) => (
      <SchoolLine id={r.program_id} school={r.school} lead={<RankBadge rank={r.poll_rank} />} />
    ),
  },
  {
    key: "power",
    label: "Pwr",
    title: "Power: projected team strength",
    align: "right",
    render: (r) => <Rating value={Math.round(r.power)} />,
  },
  {
    key: "conf",
    label: "Conf",
    title: "Projected conference record",
    align: "right",
    render: (r) => recordText(r.conf_wins, r.conf_losses),
  },
  {
    key: "overall",
    label: "Overall",
    title: "Projected overall record",
    align: "right",
    hide: 1,
    render: (r) => <span className="muted">{recordText(r.wins, r.losses)}</span>,
  },
  {
    key: "title",
    label: "Title",
    title: "Won or shared the regular-season title",
    align: "right",
    render: (r) => oddsText(r.conf_title),
  },
  {
    key: "ncaa",
    label: relabel("NCAA"),
    title: relabel("Made the NCAA field"),
    align: "right",
    render: (r) => oddsText(r.field),
  },
];

const scheduleColumns: Column<PreviewSeries>[] = [
  {
    key: "week",
    label: "Wk",
    width: 36,
    align: "right",
    render: (s) => <span className="faint">{s.week}</span>,
  },
  {
    key: "days",
    label: "Days",
    width: 76,
    render: (s) => <span className="faint">{seriesDays(s.days)}</span>,
  },
  {
    key: "opponent",
    label: "Opponent",
    render: (s) => (
      <Versus
        home={s.home}
        id={s.opponent_id}
        school={s.opponent}
        tone="faint"
        rank={<RankBadge rank={s.poll_rank} />}
        after={s.conference && <span className="conf-mark">Conf</span>}
      />
    ),
  },
  {
    key: "power",
    label: "Pwr",
    title: "Opponent's power",
    align: "right",
    render: (s) => <Rating value={Math.round(s.power)} />,
  },
  {
    key: "chance",
    label: "Win chance",
    title: "Your chance in each game",
    width: 130,
    render: (s) => (
      <span className="chance-cell">
        <span className="odds-track" aria-hidden="true">
          <span className="odds-fill" style={{ width: `${s.win_prob * 100}%` }} />
        </span>
        <span className="num">{Math.round(s.win_prob * 100)}%</span>
      </span>
    ),
  },
  {
    key: "expected",
    label: "Exp W",
    title: "Expected wins in the series",
    align: "right",
    render: (s) =>
      s.record ? (
        <span className="num">
          {s.record[0]}-{s.record[1]}
        </span>
      ) : (
        <span className="num">
          {s.expected_wins.toFixed(1)} <span className="faint">of {s.days.length}</span>
        </span>
      ),
  },
];

export function PreviewTables({ preview }: { preview: SeasonPreviewReply }) {
  const rows = preview.conference_table.map((r, i) => ({ ...r, place: i + 1 }));
  const mine = rows.find((r) => r.school === preview.school)?.program_id;
  return (
    <>
      <Section
        label={`${preview.conference} outlook`}
        actions={<ConferenceLink abbrev={preview.conference}>Conference page</ConferenceLink>}
      >
        <DataTable
          compact
          columns={tableColumns()}
          rows={rows}
          rowKey={(r) => r.program_id}
          rowClass={(r) => (r.program_id === mine ? "mine" : undefined)}
        />
      </Section>
      <Section
        label="Schedule"
        actions={<span className="faint">{preview.ranked_series} vs ranked teams</span>}
      >
        {preview.schedule.length === 0 ? (
          <EmptyState title="No schedule" />
        ) : (
          <DataTable
            compact
            className="preview-schedule"
            columns={scheduleColumns}
            rows={preview.schedule}
            rowKey={(s) => `${s.week}-${s.opponent_id}-${s.home}-${s.days.join("")}`}
          />
        )}
      </Section>
    </>
  );
}
