import { Icon } from "./Icon";
import { Select } from "./Select";
import { stepperState } from "./controlMath";

export function Stepper<T>({
  items,
  value,
  onChange,
  label,
  format = String,
}: {
  items: readonly T[];
  value: T;
  onChange: (value: T) => void;
  label: string;
  format?: (item: T) => string;
}) {
  const { index, prevDisabled, nextDisabled } = stepperState(items, value);
  const lower = label.toLowerCase();
  return (
    <span className="stepper">
      <button
        type="button"
        className="btn btn-quiet"
        aria-label={`Previous ${lower}`}
        disabled={prevDisabled}
        onClick={() => onChange(items[index - 1])}
      >
        <Icon name="left" />
      </button>
      <Select
        compact
        search={false}
        label={label}
        value={value}
        options={[...items].reverse().map((item) => ({ value: item, label: format(item) }))}
        onChange={onChange}
      />
      <button
        type="button"
        className="btn btn-quiet"
        aria-label={`Next ${lower}`}
        disabled={nextDisabled}
        onClick={() => onChange(items[index + 1])}
      >
        <Icon name="right" />
      </button>
    </span>
  );
}
