// The last-play line and the play-by-play.
import { useMemo } from "react";
import type { GameView } from "../../api/replies/gameday";
import { Section } from "../../components/frame";
import { NameParts } from "../../components/NameParts";
import { lastName } from "./frameMath";
import { playByPlay } from "./gameDayMath";
import { describePlay } from "./narration";

export function LastPlay({
  view,
  count,
  status,
}: {
  view: GameView;
  count: number;
  status: string | null;
}) {
  const play = count > 0 ? view.state.plays[count - 1] : undefined;
  const text = play ? describePlay(play, lastName(view)) : "First pitch";
  return (
    <div className="gd-last-play" aria-live="polite">
      <span className="eyebrow">Last play</span>
      <span key={count} className={play && play.runs > 0 ? "gd-last-text scoring" : "gd-last-text"}>
        {text}
      </span>
      {status && <span className="faint gd-status">{status}</span>}
    </div>
  );
}

export function PlayByPlay({ view, count }: { view: GameView; count: number }) {
  const groups = useMemo(() => playByPlay(view, count), [view, count]);
  if (groups.length === 0) return null;
  return (
    <Section label="Play-by-play">
      <div className="gd-log">
        {groups.map((g, i) => (
          <div key={`${g.label}-${i}`} className="gd-log-group">
            <h3 className="eyebrow">{g.label}</h3>
            <ul>
              {g.entries.map((e) => (
                <li key={e.key} className={e.sub ? "sub" : e.scoring ? "scoring" : undefined}>
                  {e.text}
                  {e.score && (
                    <span className="faint">
                      {" "}
                      <NameParts parts={e.score} separator=", " />
                    </span>
                  )}
                </li>
              ))}
            </ul>
          </div>
        ))}
      </div>
    </Section>
  );
}
