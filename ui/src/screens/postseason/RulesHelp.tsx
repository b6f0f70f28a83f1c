// The "rules" help button of a stage, a tree column or a bracket.
import { InfoTip } from "../../components/InfoTip";
import type { Help } from "./rulesHelpMath";

export function RulesHelp({ help }: { help: Help }) {
  return (
    <InfoTip label={`${help.title} rules`} title={help.title}>
      <div className="rules-help">
        <h4>Format</h4>
        <ul>
          {help.format.map((line) => (
            <li key={line}>{line}</li>
          ))}
        </ul>
        <h4>Stakes</h4>
        <ul>
          {help.stakes.map((line) => (
            <li key={line}>{line}</li>
          ))}
        </ul>
      </div>
    </InfoTip>
  );
}
