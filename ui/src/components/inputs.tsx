import type { ReactNode } from "react";
import { hasInvisible, invisiblePieces } from "../format/typedText";
import { Icon } from "./Icon";

export interface SegmentedOption<V> {
  value: V;
  label: ReactNode;
  title?: string;
  lead?: ReactNode;
  count?: number;
  disabled?: boolean;
}

export function Segmented<V>({
  options,
  value,
  onChange,
  label,
  size,
}: {
  options: readonly SegmentedOption<V>[];
  value: V;
  onChange: (value: V) => void;
  label: string;
  size?: "sm";
}) {
  return (
    <div
      className={size ? `segmented segmented-${size}` : "segmented"}
      role="group"
      aria-label={label}
    >
      {options.map((o, i) => (
        <button
          key={i}
          type="button"
          aria-pressed={Object.is(o.value, value)}
          title={o.title}
          disabled={o.disabled}
          onClick={() => onChange(o.value)}
        >
          {o.lead}
          {o.label}
          {o.count !== undefined && <span className="count">{o.count}</span>}
        </button>
      ))}
    </div>
  );
}

/** The text with a visible mark, its code point, in the place of each character that shows nothing. */
export function MarkedInvisibles({ text }: { text: string }) {
  return (
    <span className="marked-text">
      {invisiblePieces(text).map((p, i) =>
        "text" in p ? (
          <span key={i}>{p.text}</span>
        ) : (
          <mark key={i} className="invisible-mark">
            {p.invisible}
          </mark>
        ),
      )}
    </span>
  );
}

/**
 * A labelled control. Given `problem` (null while there is none), it keeps one shape as the
 * problem comes and goes, so the control keeps its focus; the problem shows under it, outside the
 * label, so it is no part of the control's name. Given the control's text as `text`, a problem
 * over characters that show nothing shows the text with each one marked at its place.
 */
export function Field({
  label,
  problem,
  text,
  children,
}: {
  label: ReactNode;
  problem?: string | null;
  text?: string;
  children: ReactNode;
}) {
  const field = (
    <label className="field">
      <span className="eyebrow">{label}</span>
      {children}
    </label>
  );
  if (problem === undefined) return field;
  return (
    <div className="field">
      {field}
      {problem && (
        <span className="error field-problem">
          {problem}
          {text !== undefined && hasInvisible(text) && <MarkedInvisibles text={text} />}
        </span>
      )}
    </div>
  );
}

export function Toggle({
  checked,
  onChange,
  children,
}: {
  checked: boolean;
  onChange: (checked: boolean) => void;
  children?: ReactNode;
}) {
  return (
    <button
      type="button"
      role="switch"
      aria-checked={checked}
      className="toggle"
      onClick={() => onChange(!checked)}
    >
      <span className="toggle-track" aria-hidden="true">
        <span className="toggle-thumb" />
      </span>
      {children}
    </button>
  );
}

export function SearchInput({
  value,
  onChange,
  placeholder,
  width,
}: {
  value: string;
  onChange: (value: string) => void;
  placeholder: string;
  width?: number | string;
}) {
  return (
    <span className="search" style={width !== undefined ? { width } : undefined}>
      <Icon name="search" />
      <input
        className="input"
        type="search"
        value={value}
        placeholder={placeholder}
        aria-label={placeholder}
        onChange={(e) => onChange(e.target.value)}
      />
      {value !== "" && (
        <button
          type="button"
          className="btn btn-quiet search-clear"
          aria-label="Clear"
          onClick={() => onChange("")}
        >
          <Icon name="close" />
        </button>
      )}
    </span>
  );
}
