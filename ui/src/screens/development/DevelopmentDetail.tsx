// The development report's detail pane: one player's gain, how he got there and his ratings.
import type { DevelopmentEntry, GrowthBreakdown } from "../../api/replies/players";
import type { Roster } from "../../api/replies/programs";
import { useWidth } from "../../charts/useWidth";
import { Waterfall } from "../../charts/Waterfall";
import { StatTile, Tiles } from "../../charts/tiles";
import { PosTag, GradeBadge, Rating, Signed } from "../../components/badges";
import { DetailPane, Section } from "../../components/frame";
import { classIndex } from "../../faces/makeFace";
import { RosterFace } from "../../faces/RosterFace";
import { PlayerLink } from "../../links/links";
import { isPitcher, ratingLabels, type RatingKey } from "../../naming/labels";
import { OvrBySeason } from "../roster/OvrBySeason";
import { facilityName, formatMultiplier, gainOf, gainText } from "./developmentMath";

export function RatingChanges({ changes }: { changes: DevelopmentEntry["ratings"] }) {
  if (!changes.length) return null;
  return (
    <Section label="Rating changes">
      <dl className="rating-changes">
        {changes.map((c) => (
          <div key={c.name}>
            <dt>{ratingLabels[c.name as RatingKey] ?? c.name}</dt>
            <dd>
              <Rating value={c.after} /> <Signed value={c.after - c.before} />
            </dd>
          </div>
        ))}
      </dl>
    </Section>
  );
}

export function HowHeGotThere({
  player,
  factors: f,
}: {
  player: DevelopmentEntry;
  factors: GrowthBreakdown;
}) {
  const pts = f.points;
  const steps = [
    { label: "Grade", value: pts.grade },
    { label: "Staff", value: pts.staff },
    { label: "Budget", value: pts.budget },
    { label: "Facility", value: pts.facility },
    { label: "Play", value: pts.play },
    { label: "Roll", value: pts.roll },
    { label: "Ceiling", value: pts.ceiling },
  ];
  const m = formatMultiplier;
  const [ref, width] = useWidth<HTMLDivElement>();
  return (
    <Section label="How he got there">
      <div ref={ref}>
        {width > 0 && (
          <Waterfall
            steps={steps}
            total={{ label: "Gain", value: f.gain }}
            width={Math.min(width, 420)}
          />
        )}
      </div>
      <p className="formula">
        <strong>{pts.grade.toFixed(1)}</strong> {player.potential} · <strong>{m(f.staff)}</strong>{" "}
        staff · {m(f.budget)} budget · {m(f.facility)} {facilityName(player.position)} L
        {f.facility_level} · {m(f.play)} play time ({(f.share * 100).toFixed(1)}% of team{" "}
        {isPitcher(player.position) ? "outs" : "PA"}) · {m(f.roll)} roll
      </p>
    </Section>
  );
}

export function DevelopmentDetail({
  player,
  roster,
  version,
}: {
  player: DevelopmentEntry;
  roster: Roster;
  version: number;
}) {
  const g = gainOf(player);
  return (
    <DetailPane>
      <div className="player-detail-head">
        <RosterFace
          roster={roster}
          playerId={player.player_id}
          size={92}
          year={classIndex(player.class)}
        />
        <div>
          <div className="profile-tags">
            <PosTag position={player.position} /> <span className="muted">{player.class}</span>
          </div>
          <h2 className="display">
            <PlayerLink id={player.player_id}>{player.name}</PlayerLink>
          </h2>
        </div>
      </div>
      <Tiles columns={3}>
        <StatTile
          label="OVR"
          value={player.ovr_after}
          rating={player.ovr_after}
          sub={`From ${player.ovr_before}`}
          numeric
        />
        <StatTile
          label="Gain"
          value={
            <span className={g > 0 ? "good" : g < 0 ? "bad" : "muted"}>{gainText(player)}</span>
          }
          numeric
        />
        <StatTile
          label="Potential"
          value={<GradeBadge grade={player.potential} />}
          sub={`Avg +${player.expected.toFixed(1)}`}
        />
      </Tiles>
      {player.factors && <HowHeGotThere player={player} factors={player.factors} />}
      <RatingChanges changes={player.ratings} />
      <OvrBySeason playerId={player.player_id} version={version} />
    </DetailPane>
  );
}
