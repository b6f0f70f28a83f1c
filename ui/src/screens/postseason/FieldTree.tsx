// The national field as a tree from the first round to the champion; a slot whose bracket
// exists jumps to it.
import type { Rules } from "../../api/types";
import { relabel, relabelApart } from "../../naming/naming";
import { useSchoolStyle } from "../../schools/schools";
import type { Bracket } from "./postseason.data";
import { RulesHelp } from "./RulesHelp";
import { stageHelp } from "./rulesHelpMath";
import { ClampText, CutText } from "../../components/CutText";
import { bracketTitle } from "./bracketMath";
import { fieldTree, slotHeight, slotName, type TreeSlot } from "./fieldTreeMath";

function Slot({
  slot,
  programId,
  onJump,
}: {
  slot: TreeSlot;
  programId: number;
  onJump: (b: Bracket) => void;
}) {
  const styleOf = useSchoolStyle();
  const b = slot.bracket;
  const place = { top: slot.top, height: slotHeight };
  if (!b)
    return (
      <span className="tree-slot empty" style={place}>
        <CutText className="tree-school" text={relabelApart(slot.placeholder)} />
      </span>
    );
  const champ = b.teams.find((t) => t.program_id === b.champion_id);
  const name = relabel(b.name);
  return (
    <button
      type="button"
      className={[
        "tree-slot",
        champ && "decided school-band",
        champ?.program_id === programId && "mine",
      ]
        .filter(Boolean)
        .join(" ")}
      style={{ ...place, ...(champ ? styleOf(champ.program_id) : undefined) }}
      title={name}
      onClick={() => onJump(b)}
    >
      {champ ? (
        <>
          <CutText className="tree-school" text={champ.school} wrap />
          <span className="num">
            {champ.w}-{champ.l}
          </span>
        </>
      ) : (
        // Undecided, the slot names its bracket: a title at its bound keeps to the slot's two lines.
        <CutText
          className="muted tree-school"
          text={slotName(bracketTitle(b, relabelApart))}
          wrap
        />
      )}
    </button>
  );
}

export function FieldTree({
  brackets,
  rules,
  programId,
  onJump,
}: {
  brackets: readonly Bracket[];
  rules: Rules;
  programId: number;
  onJump: (b: Bracket) => void;
}) {
  const columns = fieldTree(rules.field, brackets);
  const height = Math.max(...columns[0].slots.map((s) => s.top)) + slotHeight;
  return (
    <div className="field-tree" role="group" aria-label="National field">
      {columns.map((c) => (
        <div key={c.stage} className="tree-column">
          <div className="tree-head">
            <ClampText className="eyebrow" text={c.head} most={24} />
            <RulesHelp help={stageHelp(c.stage, rules)} />
          </div>
          <div className="tree-slots" style={{ height }}>
            {c.slots.map((s) => (
              <Slot key={`${s.stage}-${s.number}`} slot={s} programId={programId} onJump={onJump} />
            ))}
          </div>
        </div>
      ))}
    </div>
  );
}
