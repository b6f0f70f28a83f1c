// The Roster page's table columns: position, name, class, bats and throws, overall, potential
// and every rating of the group's kind.
import type { RosterPlayer } from "../../api/replies/programs";
import { GradeBadge, PosTag, Rating } from "../../components/badges";
import { CutText } from "../../components/CutText";
import { PlayerLine } from "../../links/PlayerLine";
import { hitterRatings, pitcherRatings } from "../../naming/labels";
import {
  gradeScore,
  hitterRatingNames,
  offRatings,
  pitcherRatingNames,
  positionOrder,
} from "../../naming/playerTables";
import type { Column } from "../../tables/DataTable";

export function rosterColumns(pitchers: boolean): Column<RosterPlayer>[] {
  const labels = (pitchers ? pitcherRatings : hitterRatings).map((r) => r.label);
  const names = pitchers ? pitcherRatingNames : hitterRatingNames;
  return [
    {
      key: "pos",
      label: "Pos",
      width: 48,
      sort: (p) => positionOrder.indexOf(p.position),
      render: (p) => <PosTag position={p.position} quiet />,
    },
    {
      key: "name",
      label: "Name",
      sort: (p) => p.last_name,
      render: (p) => (
        <div className="name-cell">
          <PlayerLine id={p.id} name={`${p.first_name} ${p.last_name}`} last={p.last_name} />
          <CutText className="muted" text={[p.hometown, p.home_state].filter(Boolean).join(", ")} />
        </div>
      ),
    },
    {
      key: "yr",
      label: "Yr",
      sort: (p) => p.class,
      render: (p) => <span className="muted">{p.class}</span>,
    },
    {
      key: "bt",
      label: "B/T",
      hide: 1,
      render: (p) => <span className="muted">{`${p.bats}/${p.throws}`}</span>,
    },
    {
      key: "ovr",
      label: "OVR",
      align: "center",
      sort: (p) => p.ovr,
      render: (p) => <Rating value={p.ovr} />,
    },
    {
      key: "pot",
      label: "Pot",
      title: "Potential",
      align: "center",
      sort: (p) => gradeScore(p.potential),
      render: (p) => <GradeBadge grade={p.potential} />,
    },
    ...labels.map((label, i): Column<RosterPlayer> => ({
      key: `r${i}`,
      label,
      title: names[i],
      align: "center",
      sort: (p) => p.ratings[i],
      render: (p) => (
        <Rating value={p.ratings[i]} off={offRatings(p.position, p.ratings.length).includes(i)} />
      ),
    })),
  ];
}
