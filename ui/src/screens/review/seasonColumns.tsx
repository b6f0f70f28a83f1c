// The columns of a program's season rows, shared by the national review and program histories.
import { FinishCell, Signed } from "../../components/badges";
import { formatSigned } from "../../format/numbers";
import { ordinal } from "../../format/ordinal";
import { ConferenceLink } from "../../links/links";
import { SchoolLine } from "../../links/SchoolLine";
import { finishIndex } from "../../naming/labels";
import type { Column } from "../../tables/DataTable";
import type { SeasonRow } from "../history/history.data";

const games = (r: SeasonRow) => Math.max(1, r.w + r.l);

export const seasonColumns: readonly Column<SeasonRow>[] = [
  {
    key: "school",
    label: "School",
    sort: (r) => r.school,
    render: (r) => <SchoolLine id={r.program_id} school={r.school} />,
  },
  {
    key: "conf",
    label: "Conference",
    sort: (r) => r.conference,
    render: (r) => (
      <span className="muted">
        <ConferenceLink abbrev={r.conference} />
      </span>
    ),
  },
  {
    key: "rec",
    label: "W-L",
    align: "right",
    sort: (r) => r.w / games(r),
    render: (r) => `${r.w}-${r.l}`,
  },
  {
    key: "rs",
    label: "RS/G",
    title: "Runs scored per game",
    align: "right",
    sort: (r) => r.runs_for / games(r),
    render: (r) => (r.runs_for / games(r)).toFixed(1),
  },
  {
    key: "ra",
    label: "RA/G",
    title: "Runs allowed per game",
    align: "right",
    // Negated so that the first click lists the fewest allowed first.
    sort: (r) => -r.runs_against / games(r),
    render: (r) => (r.runs_against / games(r)).toFixed(1),
  },
  {
    key: "rd",
    label: "Run Diff",
    title: "Runs scored minus runs allowed",
    align: "right",
    sort: (r) => r.runs_for - r.runs_against,
    render: (r) => formatSigned(r.runs_for - r.runs_against),
  },
  {
    key: "crec",
    label: "Conf W-L",
    title: "Conference record",
    align: "right",
    sort: (r) => r.conf_w / Math.max(1, r.conf_w + r.conf_l),
    render: (r) => `${r.conf_w}-${r.conf_l}`,
  },
  {
    key: "crank",
    label: "Conf Rank",
    title: "Conference finish",
    align: "right",
    sort: (r) => -r.conf_rank,
    render: (r) => ordinal(r.conf_rank),
  },
  {
    key: "rpi",
    label: "RPI",
    title: "Final national RPI rank",
    align: "right",
    sort: (r) => (r.rpi_rank == null ? -Infinity : -r.rpi_rank),
    render: (r) => r.rpi_rank ?? "—",
  },
  {
    key: "finish",
    label: "Finish",
    sort: (r) => finishIndex(r.finish),
    render: (r) => <FinishCell finish={r.finish} />,
  },
  {
    key: "prestige",
    label: "Prestige",
    align: "right",
    sort: (r) => r.prestige_after,
    render: (r) => (
      <span className="num">
        {r.prestige_after} <Signed value={r.prestige_after - r.prestige_before} afterValue />
      </span>
    ),
  },
];

// The national review lists every program beside these figures: in a narrow window the runs per
// game, then the conference finish, give way.
const nationalHide: Partial<Record<string, number>> = { rs: 1, ra: 1, crank: 2 };
export const nationalColumns: readonly Column<SeasonRow>[] = seasonColumns.map((c) =>
  nationalHide[c.key] ? { ...c, hide: nationalHide[c.key] } : c,
);
