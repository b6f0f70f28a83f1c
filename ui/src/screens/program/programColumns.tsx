// The program page's roster table: ratings and this season's line of each player.
import type { ReactNode } from "react";
import { GradeBadge, PosTag, Rating } from "../../components/badges";
import { formatInnings, formatPer9, formatRate } from "../../format/numbers";
import { PlayerLine } from "../../links/PlayerLine";
import { hitterRatings, pitcherRatings } from "../../naming/labels";
import { positionOrder } from "../../naming/playerTables";
import type { Column } from "../../tables/DataTable";
import type { RosterLine } from "./programMath";

const stat = (
  key: string,
  sort: (p: RosterLine) => number,
  render: (p: RosterLine) => ReactNode = sort,
): Column<RosterLine> => ({ key, label: key, align: "right", sort, render });

export function programRosterColumns(pitchers: boolean): Column<RosterLine>[] {
  const ratings = pitchers ? pitcherRatings : hitterRatings;
  const lead: Column<RosterLine>[] = [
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
        <PlayerLine id={p.id} name={`${p.first_name} ${p.last_name}`} last={p.last_name} />
      ),
    },
    { key: "yr", label: "Yr", sort: (p) => p.class, render: (p) => p.class },
    { key: "ovr", label: "OVR", sort: (p) => p.ovr, render: (p) => <Rating value={p.ovr} /> },
    {
      key: "pot",
      label: "Pot",
      title: "Potential",
      render: (p) => <GradeBadge grade={p.potential} />,
    },
    ...ratings.map((r, i): Column<RosterLine> => ({
      key: `r${i}`,
      label: r.label,
      title: `${r.label} rating`,
      align: "center",
      sort: (p) => p.ratings[i],
      render: (p) => <Rating value={p.ratings[i]} />,
    })),
  ];
  if (pitchers)
    return [
      ...lead,
      stat("G", (p) => p.pitching?.g ?? 0),
      stat("W", (p) => p.pitching?.w ?? 0),
      stat("L", (p) => p.pitching?.l ?? 0),
      stat("SV", (p) => p.pitching?.sv ?? 0),
      stat(
        "IP",
        (p) => p.pitching?.outs ?? 0,
        (p) => formatInnings(p.pitching?.outs ?? 0),
      ),
      stat("SO", (p) => p.pitching?.so ?? 0),
      stat(
        "ERA",
        (p) => (p.pitching?.outs ? (27 * p.pitching.er) / p.pitching.outs : 99),
        (p) => formatPer9(p.pitching?.er ?? 0, p.pitching?.outs ?? 0),
      ),
    ];
  return [
    ...lead,
    stat("G", (p) => p.batting?.g ?? 0),
    stat("PA", (p) => p.batting?.pa ?? 0),
    stat("H", (p) => p.batting?.h ?? 0),
    stat("HR", (p) => p.batting?.hr ?? 0),
    stat("RBI", (p) => p.batting?.rbi ?? 0),
    stat(
      "AVG",
      (p) => (p.batting?.ab ? p.batting.h / p.batting.ab : 0),
      (p) => formatRate(p.batting?.h ?? 0, p.batting?.ab ?? 0),
    ),
  ];
}
