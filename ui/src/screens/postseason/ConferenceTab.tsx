// The conference tournaments: a picker of conferences and the chosen one's brackets.
import { useSchool, SchoolSwatch } from "../../schools/schools";
import { BracketCard, type CardInputs } from "./BracketCards";
import { conferenceChampion, teamsLeft, type ConferenceGroup } from "./bracketMath";

function PickerButton({
  group,
  own,
  chosen,
  onPick,
}: {
  group: ConferenceGroup;
  own: boolean;
  chosen: boolean;
  onPick: () => void;
}) {
  const champion = useSchool(conferenceChampion(group));
  return (
    <button
      type="button"
      className={own ? "conf-pick mine" : "conf-pick"}
      aria-pressed={chosen}
      title={own ? `${group.abbrev} · Yours` : undefined}
      onClick={onPick}
    >
      <b>{group.abbrev}</b>
      {champion ? (
        <SchoolSwatch colors={champion.colors} size="small" />
      ) : (
        <span className="faint">{teamsLeft(group)} left</span>
      )}
    </button>
  );
}

export function ConferenceTab({
  groups,
  own,
  chosen,
  onChoose,
  ...inputs
}: CardInputs & {
  groups: readonly ConferenceGroup[];
  own: ConferenceGroup | undefined;
  chosen: ConferenceGroup | undefined;
  onChoose: (conferenceId: number) => void;
}) {
  return (
    <div className="conference-tab">
      <div className="conf-picker" role="group" aria-label="Conference tournament">
        {groups.map((g) => (
          <PickerButton
            key={g.conferenceId}
            group={g}
            own={g === own}
            chosen={g === chosen}
            onPick={() => onChoose(g.conferenceId)}
          />
        ))}
      </div>
      {chosen && (
        <div className="bracket-cards">
          {chosen.brackets.map((b) => (
            <div key={b.id} id={`bracket-${b.id}`}>
              <BracketCard bracket={b} {...inputs} />
            </div>
          ))}
        </div>
      )}
    </div>
  );
}
