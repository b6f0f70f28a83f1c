// A player's overall rating season by season, drawn once he has two seasons.
import { useEffect, useState } from "react";
import type { OvrYear } from "../../api/replies/players";
import { useWidth } from "../../charts/useWidth";
import { OvrBars } from "../../charts/Waterfall";
import { Section } from "../../components/frame";
import { playersData } from "../../players/players.data";

export function OvrBySeason({ playerId, version }: { playerId: number; version: number }) {
  const [shown, setShown] = useState<{ id: number; list: OvrYear[] } | null>(null);
  useEffect(() => {
    let live = true;
    playersData.history(playerId).then(
      (list) => live && setShown({ id: playerId, list }),
      () => live && setShown({ id: playerId, list: [] }),
    );
    return () => {
      live = false;
    };
  }, [playerId, version]);
  if (!shown || shown.id !== playerId || shown.list.length < 2) return null;
  return (
    <Section label="OVR by season">
      <OvrChart list={shown.list} />
    </Section>
  );
}

function OvrChart({ list }: { list: OvrYear[] }) {
  const [ref, width] = useWidth<HTMLDivElement>();
  return (
    <div ref={ref}>
      {width > 0 && (
        <OvrBars
          points={list.map((e) => ({ label: String(e.year), value: e.ovr }))}
          width={Math.min(width, 420)}
        />
      )}
    </div>
  );
}
