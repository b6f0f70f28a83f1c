// A Mount Rushmore of four slots: full face cards, compact ones, or vacant slots.
import type { CSSProperties, ReactNode } from "react";
import { relabelApart } from "../../naming/naming";
import { Button } from "../../components/Button";
import { PosTag } from "../../components/badges";
import { PlayerFace } from "../../faces/PlayerFace";
import { capMark, classIndex } from "../../faces/makeFace";
import { formatTenth } from "../../format/numbers";
import { PlayerLink, ProgramLink } from "../../links/links";
import { teamPalette } from "../../theme/teamPalette";
import type { Face } from "./history.data";
import { careerYears, honorList, legacy, scopeLegacyTip } from "./rushmoreMath";
import { TitleLine } from "../../components/TitleLine";

export interface MountainEdits {
  busy: boolean;
  onPick: () => void;
  onReplace: (face: Face) => void;
  onReset: (face: Face) => void;
}

const senior = classIndex("SR");

export const faceStyle = (f: Face) =>
  teamPalette(f.colors.primary, f.colors.secondary) as CSSProperties;

export function FacePortrait({ face, size }: { face: Face; size: number }) {
  return (
    <div className="rushmore-portrait">
      <PlayerFace
        faceKey={face.face_key}
        colors={face.colors}
        mark={capMark(face.school)}
        year={senior}
        size={size}
        backdrop
        title={face.name}
      />
    </div>
  );
}

/** The name split at its last space, the last name on its own line. */
function FaceName({ face }: { face: Face }) {
  const cut = face.name.lastIndexOf(" ");
  return (
    <PlayerLink id={face.player_id}>
      <span className="rushmore-name">
        {cut > 0 && (
          <span className="rushmore-first" dir="auto">
            {face.name.slice(0, cut)}
          </span>
        )}
        <span className="rushmore-last" dir="auto">
          {cut > 0 ? face.name.slice(cut + 1) : face.name}
        </span>
      </span>
    </PlayerLink>
  );
}

function Band({ slot, children }: { slot: ReactNode; children: ReactNode }) {
  return (
    <div className="rushmore-band">
      <span className="rushmore-slot num">{slot}</span>
      <span className="rushmore-band-text">{children}</span>
    </div>
  );
}

export function FaceCard({
  face,
  slot,
  showSchool,
  edits,
}: {
  face: Face;
  slot: number;
  showSchool: boolean;
  edits?: MountainEdits | null;
}) {
  const years = careerYears(face.first, face.last);
  const honors = honorList(face, relabelApart);
  return (
    <li className="rushmore-card" style={faceStyle(face)}>
      <Band slot={slot}>
        {showSchool ? (
          <ProgramLink id={face.program_id} bare cut>
            {face.school}
          </ProgramLink>
        ) : (
          years
        )}
      </Band>
      <FacePortrait face={face} size={132} />
      <div className="rushmore-who">
        <PosTag position={face.position} />
        {showSchool && <span className="faint num">{years}</span>}
      </div>
      <FaceName face={face} />
      <dl className="rushmore-figures">
        <div title={scopeLegacyTip}>
          <dt>Legacy</dt>
          <dd className="num">{legacy(face.score)}</dd>
        </div>
        <div>
          <dt>WAR</dt>
          <dd className="num">{formatTenth(face.war)}</dd>
        </div>
        <div>
          <dt>Seasons</dt>
          <dd className="num">{face.seasons}</dd>
        </div>
      </dl>
      {honors.length > 0 && (
        <ul className="rushmore-honors">
          {honors.map((h) => (
            <li key={h}>
              <TitleLine text={h} most={24} />
            </li>
          ))}
        </ul>
      )}
      <div className="rushmore-foot">
        <span className="faint">
          {face.picked_by != null
            ? `Coach's pick · ${face.picked_by}`
            : face.carved != null
              ? `Carved ${face.carved}`
              : ""}
        </span>
        {edits && (
          <span className="rushmore-actions">
            {face.picked_by != null && (
              <Button
                size="sm"
                variant="quiet"
                busy={edits.busy}
                onClick={() => edits.onReset(face)}
              >
                Reset
              </Button>
            )}
            <Button size="sm" disabled={edits.busy} onClick={() => edits.onReplace(face)}>
              Replace
            </Button>
          </span>
        )}
      </div>
    </li>
  );
}

export function CompactFaceCard({ face, slot }: { face: Face; slot: number }) {
  return (
    <li className="rushmore-card is-compact" style={faceStyle(face)}>
      <Band slot={slot}>{careerYears(face.first, face.last)}</Band>
      <CompactBody face={face} />
    </li>
  );
}

/** The portrait, name, legacy line and first two honors of a compact card. */
export function CompactBody({ face, school }: { face: Face; school?: ReactNode }) {
  return (
    <>
      <FacePortrait face={face} size={84} />
      <div className="rushmore-who">
        <PosTag position={face.position} />
        {typeof school === "string" ? <bdi>{school}</bdi> : school}
      </div>
      <FaceName face={face} />
      <div className="rushmore-line num" title={scopeLegacyTip}>
        {legacy(face.score)} Legacy · {formatTenth(face.war)} WAR
      </div>
      <ul className="rushmore-honors">
        {honorList(face, relabelApart)
          .slice(0, 2)
          .map((h) => (
            <li key={h}>
              <TitleLine text={h} most={24} />
            </li>
          ))}
      </ul>
    </>
  );
}

export function VacantCard({
  slot,
  compact,
  edits,
}: {
  slot: number;
  compact?: boolean;
  edits?: MountainEdits | null;
}) {
  return (
    <li className={compact ? "rushmore-card is-vacant is-compact" : "rushmore-card is-vacant"}>
      <Band slot={slot}>Vacant</Band>
      {!compact && (
        <>
          <div className="rushmore-portrait is-empty" aria-hidden="true" />
          <p className="faint rushmore-bar">2 seasons · 3.0 WAR to qualify</p>
          {edits && (
            <div className="rushmore-foot">
              <span />
              <Button size="sm" disabled={edits.busy} onClick={edits.onPick}>
                Pick
              </Button>
            </div>
          )}
        </>
      )}
    </li>
  );
}

export function Mountain({
  faces,
  title,
  showSchool,
  edits,
  compact,
}: {
  faces: readonly Face[];
  title: string;
  showSchool: boolean;
  edits?: MountainEdits | null;
  compact?: boolean;
}) {
  return (
    <section className={compact ? "rushmore is-compact" : "rushmore"}>
      <span className="eyebrow">
        <bdi>{title}</bdi> · Mount Rushmore
      </span>
      <ol className="rushmore-slots">
        {[1, 2, 3, 4].map((slot) => {
          const face = faces[slot - 1];
          if (!face)
            return <VacantCard key={`v${slot}`} slot={slot} compact={compact} edits={edits} />;
          return compact ? (
            <CompactFaceCard key={face.player_id} face={face} slot={slot} />
          ) : (
            <FaceCard
              key={face.player_id}
              face={face}
              slot={slot}
              showSchool={showSchool}
              edits={edits}
            />
          );
        })}
      </ol>
    </section>
  );
}
