// The full player profile over the current screen: facts, ratings, honors, career and game log.
import { useEffect, useState, type CSSProperties } from "react";
import type { PlayerCard } from "../api/replies/players";
import { GradeBadge, PosTag, Stars } from "../components/badges";
import { Section } from "../components/frame";
import { Modal } from "../components/Modal";
import { ErrorText, Skeleton } from "../components/states";
import { RatingTiles, StatTile, Tiles } from "../charts/tiles";
import { EN_DASH } from "../format/numbers";
import { ConferenceLink, ProgramLink } from "../links/links";
import { isPitcher } from "../naming/labels";
import { classNames, offRatings } from "../naming/playerTables";
import { teamPalette } from "../theme/teamPalette";
import { CareerSection } from "./CareerSection";
import { GameLog } from "./GameLog";
import { HonorsGrid } from "./HonorsGrid";
import { ProfileFace, shortLabels } from "./PlayerMiniProfile";
import { playersData } from "./players.data";
import { statusLabels } from "./profileMath";
import { isolated } from "../format/textDirection";

function Facts({ card }: { card: PlayerCard }) {
  const shown = card.playing ?? card.position;
  const facts: [string, React.ReactNode][] = [
    [
      "Position",
      <>
        {shown}
        {card.playing && <span className="muted"> · listed {card.position}</span>}
      </>,
    ],
    ["Class", classNames[card.class] || "—"],
    ["Bats / Throws", `${card.bats} / ${card.throws}`],
    ["Hometown", `${card.hometown}, ${card.home_state}`],
  ];
  if (card.signed) facts.push(["Signed", `${card.signed[0]} · Wave ${card.signed[1]}`]);
  if (card.booster) {
    const b = card.booster;
    facts.push([
      "Booster",
      `${isolated(b.school)} · ${b.left === null ? `since ${b.joined}` : `${b.joined}${EN_DASH}${b.left}`}`,
    ]);
  }
  return (
    <dl className="profile-facts">
      {facts.map(([k, v]) => (
        <div key={k}>
          <dt>{k}</dt>
          <dd>{v}</dd>
        </div>
      ))}
    </dl>
  );
}

function RecruitTile({ card }: { card: PlayerCard }) {
  if (card.stars === null) return null;
  const ranks =
    card.position_rank !== null && card.national_rank !== null
      ? `#${card.position_rank} ${card.recruit_position ?? card.position} · #${card.national_rank} overall`
      : undefined;
  return (
    <StatTile
      label={card.signed ? `Class of ${card.signed[0]}` : "Recruit"}
      value={<Stars count={card.stars} />}
      sub={ranks}
    />
  );
}

export function ProfileBody({ card }: { card: PlayerCard }) {
  const shown = card.playing ?? card.position;
  const status = statusLabels[card.status];
  return (
    <div className="profile-body">
      <div className="profile-hero">
        <ProfileFace profile={card} size={148} />
        <div className="profile-who">
          <div className="profile-tags">
            <PosTag position={shown} />
            {status && <span className="chip">{status}</span>}
          </div>
          <h2 className="display">
            <span dir="auto">{card.first_name}</span>
            <span dir="auto">{card.last_name}</span>
          </h2>
          {card.program && (
            <div className="profile-program">
              <ConferenceLink abbrev={card.program.conference} />
              <ProgramLink id={card.program.id} bare>
                {card.program.school}
              </ProgramLink>
              <span className="muted">
                <bdi>{card.program.nickname}</bdi>
              </span>
            </div>
          )}
        </div>
      </div>
      <Facts card={card} />
      <Tiles columns={card.stars !== null ? 3 : 2}>
        <StatTile label="OVR" value={card.ovr ?? "—"} rating={card.ovr} numeric />
        <StatTile label="Potential" value={<GradeBadge grade={card.potential} />} />
        <RecruitTile card={card} />
      </Tiles>
      <Section label="Ratings">
        {card.ratings ? (
          <RatingTiles
            dense
            columns={card.ratings.length}
            labels={shortLabels(card.position)}
            values={card.ratings}
            off={offRatings(shown, card.ratings.length)}
          />
        ) : (
          <p className="muted">
            {card.status === "recruit"
              ? "Scouting reports are on the Recruiting screen."
              : "Not rated."}
          </p>
        )}
      </Section>
      {card.honors.length > 0 && (
        <Section label="Honors" count={card.honors.length}>
          <HonorsGrid card={card} />
        </Section>
      )}
      <Section label="Career">
        <CareerSection card={card} />
      </Section>
      {card.games.length > 0 && (
        <Section label="Game log" count={card.games.length}>
          <GameLog key={card.id} games={card.games} pitcher={isPitcher(card.position)} />
        </Section>
      )}
    </div>
  );
}

export function PlayerProfileDialog({
  playerId,
  version,
  onClose,
}: {
  playerId: number;
  version: number;
  onClose: () => void;
}) {
  const [shown, setShown] = useState<{ card: PlayerCard | null; error: string | null }>({
    card: null,
    error: null,
  });
  useEffect(() => {
    let live = true;
    setShown({ card: null, error: null });
    playersData.profile(playerId).then(
      (card) => live && setShown({ card, error: null }),
      (e: unknown) => live && setShown({ card: null, error: String(e) }),
    );
    return () => {
      live = false;
    };
  }, [playerId, version]);
  const { card, error } = shown;
  const colors = card?.program?.colors;
  return (
    <Modal
      label={card ? `${card.first_name} ${card.last_name}` : "Player"}
      onClose={onClose}
      className={colors ? "profile branded" : "profile"}
      style={colors ? (teamPalette(colors.primary, colors.secondary) as CSSProperties) : undefined}
    >
      {error ? (
        <ErrorText error={error} />
      ) : card ? (
        <ProfileBody card={card} />
      ) : (
        <Skeleton rows={6} />
      )}
    </Modal>
  );
}
