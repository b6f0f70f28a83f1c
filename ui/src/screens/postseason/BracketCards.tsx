// A bracket as an open card and as a collapsible row, each with its title, rules help and the
// full bracket.
import type { Rules } from "../../api/types";
import { CutText } from "../../components/CutText";
import { partsApart } from "../../components/NameParts";
import { Icon } from "../../components/Icon";
import { ConferenceLink } from "../../links/links";
import { relabel, relabelApart } from "../../naming/naming";
import { SchoolDot } from "../../schools/schools";
import { bracketTitle, rowSummary, stateWord } from "./bracketMath";
import { FullBracket, type BracketInputs } from "./FullBracket";
import type { Bracket } from "./postseason.data";
import { RulesHelp } from "./RulesHelp";
import { bracketHelp } from "./rulesHelpMath";

export interface CardInputs extends BracketInputs {
  all: readonly Bracket[];
  rules: Rules;
}

const hasProgram = (b: Bracket, programId: number) =>
  b.teams.some((t) => t.program_id === programId);

export function BracketTitle({ bracket }: { bracket: Bracket }) {
  if (bracket.stage !== "conference")
    return <CutText text={bracketTitle(bracket, relabelApart)} wrap />;
  return (
    <ConferenceLink id={Math.floor(bracket.number / 10)}>{bracketTitle(bracket)}</ConferenceLink>
  );
}

export function BracketCard({ bracket, ...inputs }: CardInputs & { bracket: Bracket }) {
  const mine = hasProgram(bracket, inputs.programId);
  return (
    <section
      className={mine ? "bracket-card mine" : "bracket-card"}
      aria-label={relabel(bracket.name)}
    >
      <div className="bracket-card-head">
        <h3>
          <BracketTitle bracket={bracket} />
        </h3>
        <RulesHelp help={bracketHelp(bracket, inputs.all, inputs.rules)} />
      </div>
      <FullBracket bracket={bracket} programId={inputs.programId} onBoxScore={inputs.onBoxScore} />
    </section>
  );
}

function Summary({ bracket }: { bracket: Bracket }) {
  const s = rowSummary(bracket);
  switch (s.kind) {
    case "series":
      return (
        <>
          <b className="school-name">
            <SchoolDot id={s.championId} />
            <CutText text={s.champion} />
          </b>
          <span className="muted">def.</span>
          <CutText text={s.other} />
          <span className="muted num">{s.score}</span>
        </>
      );
    case "decided":
      return (
        <>
          <b className="school-name">
            <SchoolDot id={s.championId} />
            <CutText text={s.champion} />
          </b>
          <span className="num">{s.record}</span>
        </>
      );
    case "alive":
    case "unplayed":
      return (
        // Measured, each name cut at its own end: the browser's own "…" would cut a right-to-left
        // name at its start in a line that reads left to right.
        <CutText
          text={partsApart(s.parts, " · ")}
          className={s.kind === "alive" ? "muted" : "faint"}
        />
      );
  }
}

export function BracketRow({
  bracket,
  open,
  onToggle,
  ...inputs
}: CardInputs & { bracket: Bracket; open: boolean; onToggle: () => void }) {
  const word = stateWord(bracket);
  const mine = hasProgram(bracket, inputs.programId);
  return (
    <div
      className={["bracket-row", mine && "mine", open && "open"].filter(Boolean).join(" ")}
      id={`bracket-${bracket.id}`}
    >
      <div className="bracket-row-head">
        <button
          type="button"
          className="bracket-row-toggle"
          aria-expanded={open}
          onClick={onToggle}
        >
          <CutText text={bracketTitle(bracket, relabelApart)} className="bracket-row-name" />
          <span className="bracket-row-summary">
            <Summary bracket={bracket} />
          </span>
          {word && (
            <span className={word === "Final" ? "row-state final" : "row-state live"}>{word}</span>
          )}
          <Icon name={open ? "down" : "right"} size={14} />
        </button>
        <RulesHelp help={bracketHelp(bracket, inputs.all, inputs.rules)} />
        {bracket.stage === "conference" && (
          <ConferenceLink id={Math.floor(bracket.number / 10)}>Conference page</ConferenceLink>
        )}
      </div>
      {open && (
        <FullBracket
          bracket={bracket}
          programId={inputs.programId}
          onBoxScore={inputs.onBoxScore}
        />
      )}
    </div>
  );
}
