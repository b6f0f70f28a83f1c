import {
  useEffect,
  useRef,
  type CSSProperties,
  type PointerEvent,
  type MouseEvent,
  type ReactNode,
} from "react";
import { Icon } from "./Icon";
import { sliderFraction, sliderStep } from "./controlMath";
import { MINUS } from "../format/numbers";

export interface SliderMark {
  at: number;
  label: ReactNode;
}

export interface SliderProps {
  label: string;
  value: number;
  min: number;
  max: number;
  step: number;
  onChange: (value: number) => void;
  format?: (value: number) => string;
  saved?: number;
  marks?: readonly SliderMark[];
  disabled?: boolean;
  sub?: ReactNode;
}

const at = (f: number) => `calc(10px + (100% - 20px) * ${f})`;
const repeatDelay = 400;
const repeatEvery = 70;

export function Slider({
  label,
  value,
  min,
  max,
  step,
  onChange,
  format = String,
  saved,
  marks,
  disabled,
  sub,
}: SliderProps) {
  // The repeat timer reads the newest value, which the parent hands back after each change.
  const current = useRef(value);
  current.current = value;
  const timer = useRef<number | null>(null);
  const stop = () => {
    if (timer.current !== null) window.clearTimeout(timer.current);
    timer.current = null;
  };
  useEffect(() => stop, []);

  const stepOnce = (dir: 1 | -1, shift: boolean): number => {
    const next = sliderStep(current.current, step, dir, shift, min, max);
    if (next !== current.current) {
      current.current = next;
      onChange(next);
    }
    return next;
  };

  const press = (dir: 1 | -1) => (e: PointerEvent<HTMLButtonElement>) => {
    if (!e.isPrimary || e.button !== 0) return;
    e.currentTarget.setPointerCapture?.(e.pointerId);
    const shift = e.shiftKey;
    const v = stepOnce(dir, shift);
    stop();
    if (v <= min || v >= max) return;
    const again = (delay: number) => {
      timer.current = window.setTimeout(() => {
        const n = stepOnce(dir, shift);
        if (n > min && n < max) again(repeatEvery);
        else timer.current = null;
      }, delay);
    };
    again(repeatDelay);
  };

  // Pointer presses step on pointer down; a click with no pointer (detail 0) is the keyboard.
  const keyPress = (dir: 1 | -1) => (e: MouseEvent<HTMLButtonElement>) => {
    if (e.detail === 0) stepOnce(dir, e.shiftKey);
  };

  const stepButton = (dir: 1 | -1) => {
    const word = dir < 0 ? "Less " : "More ";
    const sign = dir < 0 ? MINUS : "+";
    return (
      <button
        type="button"
        className="btn btn-quiet slider-step"
        aria-label={word + label.toLowerCase()}
        title={`${sign}${format(step)} · Shift ${sign}${format(4 * step)}`}
        disabled={dir < 0 ? value <= min : value >= max}
        onPointerDown={press(dir)}
        onPointerUp={stop}
        onPointerCancel={stop}
        onLostPointerCapture={stop}
        onClick={keyPress(dir)}
      >
        <Icon name={dir < 0 ? "minus" : "plus"} />
      </button>
    );
  };

  return (
    <div className="slider">
      <div className="slider-head">
        <span className="eyebrow">{label}</span>
        <span className="num">{format(value)}</span>
      </div>
      <div className="slider-row">
        {!disabled && stepButton(-1)}
        <div
          className="slider-track"
          style={
            {
              "--at": at(sliderFraction(value, min, max)),
              "--saved": saved !== undefined ? at(sliderFraction(saved, min, max)) : undefined,
            } as CSSProperties
          }
        >
          <span className="slider-fill" />
          {saved !== undefined && saved !== value && (
            <span className="slider-saved" title={`Now ${format(saved)}`} />
          )}
          <span className="slider-thumb" />
          <input
            type="range"
            min={min}
            max={max}
            step={step}
            value={value}
            disabled={disabled}
            aria-label={label}
            aria-valuetext={format(value)}
            onChange={(e) => onChange(Number(e.target.value))}
          />
        </div>
        {!disabled && stepButton(1)}
      </div>
      {marks && marks.length > 0 && (
        <div className="slider-marks">
          {marks.map((m, i) => (
            <span
              key={i}
              className="slider-mark"
              style={{ left: `${sliderFraction(m.at, min, max) * 100}%` }}
            >
              {m.label}
            </span>
          ))}
        </div>
      )}
      {sub && <div className="slider-sub">{sub}</div>}
    </div>
  );
}
