// The hover card's content: face, name, school, overall, potential, ratings and last season.
import type { PlayerCard } from "../api/replies/players";
import { GradeBadge, Rating } from "../components/badges";
import { capMark, classIndex, faceKey } from "../faces/makeFace";
import { PlayerFace } from "../faces/PlayerFace";
import { EN_DASH, formatInnings, formatPer9, formatRate } from "../format/numbers";
import { hitterRatings, isPitcher, pitcherRatings } from "../naming/labels";

/** The face of a profile's player, in his program's colours when he has one. */
export function ProfileFace({ profile, size }: { profile: PlayerCard; size: number }) {
  return (
    <PlayerFace
      faceKey={faceKey({
        id: profile.id,
        first: profile.first_name,
        last: profile.last_name,
        hometown: profile.hometown,
        home_state: profile.home_state,
      })}
      colors={profile.program?.colors ?? null}
      mark={profile.program ? capMark(profile.program.school) : undefined}
      year={classIndex(profile.class)}
      size={size}
      backdrop
    />
  );
}

/** The short rating labels of a listed position's kind. */
export function shortLabels(position: string): string[] {
  return (isPitcher(position) ? pitcherRatings : hitterRatings).map((r) => r.label);
}

function LastSeason({ profile }: { profile: PlayerCard }) {
  const last = profile.seasons[profile.seasons.length - 1];
  if (!last) return null;
  const b = last.batting;
  const p = last.pitching;
  const figures: [string, string][] = isPitcher(profile.position)
    ? [
        ["W–L", `${p.w}${EN_DASH}${p.l}`],
        ["ERA", formatPer9(p.er, p.outs)],
        ["IP", formatInnings(p.outs)],
        ["SO", String(p.so)],
      ]
    : [
        ["AVG", formatRate(b.h, b.ab)],
        ["HR", String(b.hr)],
        ["RBI", String(b.rbi)],
        ["SB", String(b.sb)],
      ];
  return (
    <div className="mini-season">
      <span className="eyebrow">{last.year} season</span>
      <dl className="mini-figures">
        {figures.map(([label, value]) => (
          <div key={label}>
            <dt>{label}</dt>
            <dd className="num">{value}</dd>
          </div>
        ))}
      </dl>
    </div>
  );
}

export function PlayerMiniProfile({ profile }: { profile: PlayerCard }) {
  const shown = profile.playing ?? profile.position;
  const labels = shortLabels(profile.position);
  const town = [profile.hometown, profile.home_state].filter(Boolean).join(", ");
  return (
    <div className="mini-profile">
      <div className="mini-head">
        <ProfileFace profile={profile} size={60} />
        <div>
          <strong>
            <bdi>
              {profile.first_name} {profile.last_name}
            </bdi>
          </strong>
          <span className="muted">
            <bdi>{profile.program?.school ?? "No program"}</bdi>
          </span>
          <span className="muted">
            {shown} · {profile.class} · B/T {profile.bats}/{profile.throws}
          </span>
        </div>
      </div>
      <div className="mini-grades">
        <span>
          Overall <Rating value={profile.ovr} />
        </span>
        <span>
          Potential <GradeBadge grade={profile.potential} />
        </span>
      </div>
      {profile.ratings && (
        <dl className="mini-ratings">
          {profile.ratings.map((v, i) => (
            <div key={i}>
              <dt>{labels[i]}</dt>
              <dd>
                <Rating value={v} />
              </dd>
            </div>
          ))}
        </dl>
      )}
      <LastSeason profile={profile} />
      <p className="mini-foot muted">
        {town}
        {profile.status !== "rostered" && ` · ${profile.status}`}
      </p>
      <p className="mini-hint muted">Click name for full profile</p>
    </div>
  );
}
