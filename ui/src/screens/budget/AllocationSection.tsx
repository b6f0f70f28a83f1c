// The two spending programs: player development and recruiting, set with sliders in the budget
// phase.
import { Rating, Signed } from "../../components/badges";
import { Section } from "../../components/frame";
import { Slider } from "../../components/Slider";
import { formatMoney } from "../../format/numbers";
import type { Books, Forecast } from "./Finances.data";
import { programsHeading, sliderStep, type Allocation } from "./financesMath";

export function AllocationSection({
  books,
  sliders,
  saved,
  left,
  changed,
  forecast,
  editable,
  onChange,
}: {
  books: Books;
  sliders: Allocation;
  saved: Allocation;
  left: number;
  changed: boolean;
  forecast: Forecast | null;
  editable: boolean;
  onChange: (sliders: Allocation) => void;
}) {
  const shown = changed && forecast ? forecast : books;
  const heading = programsHeading(left, sliders);
  const devTop = Math.max(1_000_000, saved.development);
  const recTop = Math.max(600_000, saved.recruiting);
  const inputChange = shown.development_input - books.development_input;
  return (
    <Section
      label="Programs"
      actions={
        heading.short ? (
          <span className="bad num">{heading.text}</span>
        ) : (
          <span>
            <strong className="num">{heading.text}</strong> a year
          </span>
        )
      }
    >
      <div className={changed ? "allocation changed" : "allocation"}>
        <Slider
          label="Player development"
          value={sliders.development}
          min={0}
          max={Math.max(2_000_000, saved.development)}
          step={sliderStep}
          saved={saved.development}
          disabled={!editable}
          format={(v) => formatMoney(v)}
          onChange={(development) => onChange({ ...sliders, development })}
          marks={[
            { at: 0, label: "$0" },
            { at: 500_000, label: "$500K" },
            { at: devTop, label: saved.development > 1_000_000 ? formatMoney(devTop) : "$1M" },
          ]}
          sub={
            <span>
              Development rating <Rating value={shown.development_input} />
              {changed && inputChange !== 0 && (
                <>
                  {" "}
                  <Signed value={inputChange} />
                </>
              )}
            </span>
          }
        />
        <Slider
          label="Recruiting"
          value={sliders.recruiting}
          min={0}
          max={Math.max(1_000_000, saved.recruiting)}
          step={sliderStep}
          saved={saved.recruiting}
          disabled={!editable}
          format={(v) => formatMoney(v)}
          onChange={(recruiting) => onChange({ ...sliders, recruiting })}
          marks={[
            { at: 0, label: "$0" },
            { at: 300_000, label: "$300K" },
            { at: recTop, label: formatMoney(recTop) },
          ]}
          sub={`+${shown.bonus_pitches} pitches · +${shown.bonus_scouts} scouting a week`}
        />
      </div>
    </Section>
  );
}
