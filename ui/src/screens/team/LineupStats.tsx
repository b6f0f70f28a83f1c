// Season figures of a hitter and a pitcher as the Lineup screen shows them.
import { formatInnings, formatPer9, formatRate } from "../../format/numbers";
import { ratio, totalBases } from "../../stats/statFormulas";
import type { BattingLine, FieldingLine, Hitter, Pitcher } from "./lineup.data";
import { fieldingRuns, formatAverage, ops } from "./lineupFigures";

/** AVG, OPS and HR of his season line. */
export function hittingNumbers(h: Hitter): [string, string, string] {
  const s = h.stats;
  if (!s) return ["---", "---", "0"];
  return [formatRate(s.h, s.ab), formatAverage(ops(s)), String(s.hr)];
}

const obp = (s: BattingLine) => ratio(s.h + s.bb + s.hbp, s.ab + s.bb + s.hbp + s.sf);
const slg = (s: BattingLine) => ratio(totalBases(s), s.ab);

function Figures({ pairs }: { pairs: readonly (readonly [string, string])[] }) {
  return (
    <div className="lineup-figures">
      {pairs.map(([value, label]) => (
        <span key={label}>
          <span className="num">{value}</span> <span className="faint">{label}</span>
        </span>
      ))}
    </div>
  );
}

export function HitterStats({ hitter, position }: { hitter: Hitter; position: string }) {
  const s = hitter.stats;
  if (!s) return <span className="faint">No season appearances</span>;
  const [avg, opsText] = hittingNumbers(hitter);
  const line = hitter.fielding_stats.find((f) => f.position === position);
  const pairs: [string, string][] = [
    [String(s.pa), "PA"],
    [avg, "AVG"],
    [opsText, "OPS"],
    [String(s.hr), "HR"],
    [formatAverage(obp(s)), "OBP"],
    [formatAverage(slg(s)), "SLG"],
    [String(s.rbi), "RBI"],
    [String(s.sb), "SB"],
  ];
  if (line) pairs.push([fieldingRuns(line.fld), "Fld"]);
  return <Figures pairs={pairs} />;
}

export const fieldingPct = (f: FieldingLine) => formatRate(f.po + f.a, f.po + f.a + f.e);

export function PitcherStats({ pitcher }: { pitcher: Pitcher }) {
  const s = pitcher.stats;
  if (!s) return <span className="faint">No season appearances</span>;
  const whip = s.outs === 0 ? "---" : ((3 * (s.h + s.bb)) / s.outs).toFixed(2);
  return (
    <Figures
      pairs={[
        [formatInnings(s.outs), "IP"],
        [formatPer9(s.er, s.outs), "ERA"],
        [String(s.so), "SO"],
        [whip, "WHIP"],
        [String(s.bb), "BB"],
        [`${s.w}–${s.l}`, "W–L"],
        [String(s.sv), "SV"],
        [String(s.g), "G"],
        [String(s.gs), "GS"],
      ]}
    />
  );
}
