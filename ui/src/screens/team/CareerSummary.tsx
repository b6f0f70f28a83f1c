// A departing player's career at a glance: his summed season lines, WAR and honors.
import { useEffect, useState } from "react";
import type { PlayerCard, SeasonBatting, SeasonPitching } from "../../api/replies/players";
import { StatTile, Tiles } from "../../charts/tiles";
import { Section } from "../../components/frame";
import { Skeleton } from "../../components/states";
import { formatInnings, formatPer9, formatRate, formatTenth } from "../../format/numbers";
import { playersData } from "../../players/players.data";
import { battingFormulas, sumFields } from "../../stats/statFormulas";
import type { AwardKind } from "../records/records.data";
import { honorText } from "../records/recordsMath";

const hitterTiles = (b: SeasonBatting): [string, string][] => [
  ["AVG", formatRate(b.h, b.ab)],
  ["OBP", battingFormulas.OBP.show(b)],
  ["SLG", battingFormulas.SLG.show(b)],
  ["HR", String(b.hr)],
  ["RBI", String(b.rbi)],
];

const pitcherTiles = (p: SeasonPitching): [string, string][] => [
  ["W-L", `${p.w}-${p.l}`],
  ["ERA", formatPer9(p.er, p.outs)],
  ["SO", String(p.so)],
  ["IP", formatInnings(p.outs)],
  ["SV", String(p.sv)],
];

export function CareerSummary({ playerId, pitcher }: { playerId: number; pitcher: boolean }) {
  const [card, setCard] = useState<PlayerCard | null>(null);
  useEffect(() => {
    let live = true;
    setCard(null);
    // A failure leaves the skeleton.
    playersData.profile(playerId).then(
      (c) => live && setCard(c),
      () => {},
    );
    return () => {
      live = false;
    };
  }, [playerId]);

  if (!card) return <Skeleton rows={3} />;
  const n = card.seasons.length;
  const war = card.seasons.reduce((sum, s) => sum + s.war, 0);
  const tiles = pitcher
    ? pitcherTiles(sumFields(card.seasons.map((s) => s.pitching)) as SeasonPitching)
    : hitterTiles(sumFields(card.seasons.map((s) => s.batting)) as SeasonBatting);
  return (
    <>
      <Section label={`Career · ${n} ${n === 1 ? "season" : "seasons"}`}>
        {n === 0 ? (
          <span className="muted">No college games.</span>
        ) : (
          <Tiles columns={3}>
            {[...tiles, ["WAR", formatTenth(war)] as [string, string]].map(([label, value]) => (
              <StatTile key={label} label={label} value={value} numeric />
            ))}
          </Tiles>
        )}
      </Section>
      {card.honors.length > 0 && (
        <Section label="Honors" count={card.honors.length}>
          <ul className="career-honors">
            {[...card.honors].reverse().map((h, i) => (
              <li key={i}>
                <span className="muted num">{h.year}</span>{" "}
                {honorText({ ...h, kind: h.kind as AwardKind })}
              </li>
            ))}
          </ul>
        </Section>
      )}
    </>
  );
}
