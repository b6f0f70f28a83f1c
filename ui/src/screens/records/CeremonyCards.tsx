// The cards of the award ceremony: a player finalist or winner, and a coach of the year.
import type { CSSProperties } from "react";
import { ClampText, CutText } from "../../components/CutText";
import { PosTag } from "../../components/badges";
import { schoolStyle } from "../../components/frame";
import { PlayerLink, ProgramLink } from "../../links/links";
import { classNames } from "../../naming/playerTables";
import { CoachLink } from "../career/CoachHistory";
import { AwardPortrait, Figures } from "./AwardCards";
import { finishTexts } from "./recordsMath";
import type { AwardRow, CoachAwardRow } from "./records.data";

export interface Marks {
  label?: string;
  winner?: boolean;
  out?: boolean;
  mine?: boolean;
  index?: number; // place in the shown order, for the staggered entrance
}

function cardClass(kind: string, m: Marks): string {
  return [
    "ceremony-card",
    kind,
    m.winner && "is-winner",
    m.out && "is-out",
    m.mine && "is-mine",
    m.index !== undefined && "enters",
  ]
    .filter(Boolean)
    .join(" ");
}

function cardStyle(colors: AwardRow["colors"], m: Marks): CSSProperties {
  return { ...schoolStyle(colors), "--enter-index": m.index ?? 0 } as CSSProperties;
}

function SplitName({ name }: { name: string }) {
  const cut = name.lastIndexOf(" ");
  return (
    <>
      <span className="first">{name.slice(0, cut)}</span>{" "}
      <b className="last">{name.slice(cut + 1)}</b>
    </>
  );
}

function Band({
  label,
  winner,
  programId,
  school,
  nickname,
}: {
  label?: string;
  winner?: boolean;
  programId: number;
  school: string;
  nickname: string;
}) {
  return (
    <div className="ceremony-band">
      <CutText className="eyebrow" text={label ?? (winner ? "Winner" : "")} />
      <span className="ceremony-band-school">
        <ProgramLink id={programId} bare cut>
          {school}
        </ProgramLink>
        <CutText text={nickname} className="faint" />
      </span>
    </div>
  );
}

export function PlayerCard({
  award,
  honors,
  ...marks
}: Marks & { award: AwardRow; honors?: string[] }) {
  return (
    <article className={cardClass("player-card", marks)} style={cardStyle(award.colors, marks)}>
      <Band
        label={marks.label}
        winner={marks.winner}
        programId={award.program_id}
        school={award.school}
        nickname={award.nickname}
      />
      <div className="ceremony-body">
        <AwardPortrait award={award} size={96} />
        <span className="muted">
          <PosTag position={award.position} quiet /> {classNames[award.class] || award.class}
        </span>
        <PlayerLink id={award.player_id}>
          <SplitName name={award.name} />
        </PlayerLink>
        <Figures award={award} extra={6} />
        {honors && honors.length > 0 && (
          <ul className="honor-texts">
            {honors.map((h, i) => (
              <li key={i}>
                <ClampText text={h} most={24} />
              </li>
            ))}
          </ul>
        )}
      </div>
    </article>
  );
}

export function CoachCard({ coach, ...marks }: Marks & { coach: CoachAwardRow }) {
  const figures: [string, string][] = [
    [`${coach.w}\u2013${coach.l}`, "Record"],
    // Both are ranks: where the poll expected him against where he finished.
    [coach.poll_rank === null ? "—" : `No. ${coach.poll_rank}`, "Preseason"],
    [coach.rpi_rank === null ? "—" : `No. ${coach.rpi_rank}`, "RPI"],
  ];
  return (
    <article className={cardClass("coach-card", marks)} style={cardStyle(coach.colors, marks)}>
      <Band
        label={marks.label}
        winner={marks.winner}
        programId={coach.program_id}
        school={coach.school}
        nickname={coach.nickname}
      />
      <div className="ceremony-body">
        <span className="muted">Head Coach</span>
        <CoachLink id={coach.coach_id}>
          <SplitName name={coach.name} />
        </CoachLink>
        <span className="award-figures">
          {figures.map(([value, label]) => (
            <span key={label} className="award-figure">
              <b className="num">{value}</b>
              <span className="faint">{label}</span>
            </span>
          ))}
        </span>
        <span className="muted">{finishTexts[coach.finish] ?? coach.finish}</span>
      </div>
    </article>
  );
}
