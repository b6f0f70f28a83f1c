// A year's new faces on the mountains: the user's own (Team Review) or the nation's and the
// conferences' (National Review). A failure draws nothing.
import { useEffect, useState } from "react";
import { CutText } from "../../components/CutText";
import { Section } from "../../components/frame";
import { PlayerLink, ProgramLink } from "../../links/links";
import { historyApi, type Carving } from "./history.data";
import { CompactBody, faceStyle } from "./Mountain";
import { careerYears, carvingCards } from "./rushmoreMath";

function CarvingCard({ carving, also }: { carving: Carving; also: readonly string[] }) {
  const f = carving.face;
  return (
    <li className="rushmore-card is-compact is-carved" style={faceStyle(f)}>
      <div className="rushmore-band">
        {carving.rank != null && <span className="rushmore-slot num">{carving.rank}</span>}
        <CutText className="rushmore-band-text" text={carving.title} />
      </div>
      <CompactBody
        face={f}
        school={
          <>
            {carving.scope !== "program" && <ProgramLink id={f.program_id}>{f.school}</ProgramLink>}
            <span className="faint num">{careerYears(f.first, f.last)}</span>
          </>
        }
      />
      <div className="rushmore-foot faint">
        {carving.replaced_id == null ? (
          "Open slot"
        ) : (
          <span>
            Replaces <PlayerLink id={carving.replaced_id}>{carving.replaced ?? ""}</PlayerLink>
          </span>
        )}
      </div>
      {also.length > 0 && <div className="rushmore-also faint">Also {also.join(" · ")}</div>}
    </li>
  );
}

export function Carvings({
  year,
  programId,
  own,
  version,
}: {
  year: number;
  programId: number;
  own: boolean;
  version: number;
}) {
  const [reply, setReply] = useState<Carving[] | null>(null);
  useEffect(() => {
    let live = true;
    setReply(null);
    historyApi.carvings(year).then(
      (r) => live && setReply(r),
      () => {},
    );
    return () => {
      live = false;
    };
  }, [year, version]);
  if (!reply) return null;
  const cards = carvingCards(reply, programId, own);
  if (cards.length === 0) return null;
  return (
    <Section label="Carved · Mount Rushmore" count={cards.length}>
      <ol className="rushmore-slots is-compact">
        {cards.map(({ carving, also }) => (
          <CarvingCard
            key={`${carving.scope}-${carving.face.player_id}`}
            carving={carving}
            also={also}
          />
        ))}
      </ol>
    </Section>
  );
}
