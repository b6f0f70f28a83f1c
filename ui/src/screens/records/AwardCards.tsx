// The building blocks of the award screens: a winner's portrait, a pick on an award team, the
// team cards of an award and the card of a single award.
import { ClampText } from "../../components/CutText";
import { PosTag } from "../../components/badges";
import { schoolStyle } from "../../components/frame";
import { capMark, classIndex } from "../../faces/makeFace";
import { PlayerFace } from "../../faces/PlayerFace";
import { PlayerLink, ProgramLink } from "../../links/links";
import { isPitcherSlot, parseStatLine, teamNames, yoursText } from "./recordsMath";
import type { AwardRow } from "./records.data";

export function AwardPortrait({ award, size = 120 }: { award: AwardRow; size?: number }) {
  return (
    <PlayerFace
      faceKey={award.face_key ?? `${award.player_id}|${award.name}`}
      colors={award.colors}
      mark={capMark(award.school)}
      year={classIndex(award.class)}
      size={size}
      backdrop
      title={`${award.name} portrait`}
    />
  );
}

/** Stat figures: the stat line's pairs, then at most `extra` of the extra stats. */
export function Figures({ award, extra = 3 }: { award: AwardRow; extra?: number }) {
  const figures = [...parseStatLine(award.line), ...(award.extra_stats ?? []).slice(0, extra)];
  return (
    <span className="award-figures">
      {figures.map(([value, label], i) => (
        <span key={i} className="award-figure">
          <b className="num">{value}</b>
          <span className="faint">{label}</span>
        </span>
      ))}
    </span>
  );
}

export function AwardPick({ award, mine }: { award: AwardRow; mine: boolean }) {
  return (
    <li className={mine ? "award-pick is-mine" : "award-pick"} style={schoolStyle(award.colors)}>
      <span className="award-stripe" aria-hidden="true" />
      <span className="award-pick-face">
        <AwardPortrait award={award} size={48} />
        {award.slot && <PosTag position={award.slot} quiet />}
      </span>
      <span className="award-pick-who">
        <b>
          <PlayerLink id={award.player_id}>{award.name}</PlayerLink>
        </b>
        <span className="faint award-pick-where">
          <ProgramLink id={award.program_id} bare cut>
            {award.school}
          </ProgramLink>
          <span>· {award.class}</span>
        </span>
      </span>
      <Figures award={award} />
    </li>
  );
}

export function TeamCard({
  name,
  picks,
  programId,
  tier,
  wide,
}: {
  name: string;
  picks: readonly AwardRow[];
  programId: number;
  tier: number;
  wide?: boolean;
}) {
  const hitters = picks.filter((p) => !isPitcherSlot(p.slot));
  const pitchers = picks.filter((p) => isPitcherSlot(p.slot));
  const yours = yoursText(picks, programId);
  const list = (rows: AwardRow[]) =>
    rows.length > 0 && (
      <ul className="award-picks">
        {rows.map((p) => (
          <AwardPick key={`${p.player_id}-${p.slot}`} award={p} mine={p.program_id === programId} />
        ))}
      </ul>
    );
  return (
    <section className={`team-card tier-${tier}${wide ? " wide" : ""}`}>
      <div className="team-card-head">
        <ClampText className="team-card-name" text={name} most={24} />
        {yours && <span className="faint">{yours}</span>}
      </div>
      {list(hitters)}
      {list(pitchers)}
    </section>
  );
}

export function AwardTeams({
  awards,
  teams,
  programId,
  title,
}: {
  awards: readonly AwardRow[];
  teams: number;
  programId: number;
  title?: string;
}) {
  if (awards.length === 0) return <p className="faint">Not awarded</p>;
  const cards = [];
  for (let t = 1; t <= teams; t++) {
    const picks = awards.filter((a) => a.team === t);
    if (picks.length === 0) continue;
    cards.push(
      <TeamCard
        key={t}
        name={teams === 1 ? (title ?? "Team") : teamNames[t - 1]}
        picks={picks}
        programId={programId}
        tier={t}
        wide={t === 1}
      />,
    );
  }
  return <div className={teams > 1 ? "award-teams tiered" : "award-teams"}>{cards}</div>;
}

export function AwardCard({ label, award }: { label: string; award?: AwardRow | null }) {
  return (
    <div className="card award-card">
      <ClampText className="eyebrow" text={label} most={24} />
      {award ? (
        <>
          <b>
            <PlayerLink id={award.player_id}>{award.name}</PlayerLink>
          </b>
          {/* The school gives way, cut with "…", before it can leave the "·" at a line's end. */}
          <span className="muted name-line">
            <span>
              {award.position} · {award.class} ·
            </span>
            <ProgramLink id={award.program_id} bare cut>
              {award.school}
            </ProgramLink>
          </span>
          <span>{award.line}</span>
        </>
      ) : (
        <span className="faint">Not awarded</span>
      )}
    </div>
  );
}
