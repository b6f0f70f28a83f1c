// Placement and state rules of the shared controls, apart from the DOM.

export interface Rect {
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface SelectOption<V = string> {
  value: V;
  label: string;
  sub?: string;
  group?: string;
}

/** A search box shows when asked, or by default for more than 12 options. */
export function showsSearch(search: boolean | undefined, count: number): boolean {
  return search ?? count > 12;
}

export interface PopPlace {
  left: number;
  top: number;
  width: number;
  maxHeight: number;
  up: boolean;
}

/** Where the select's pop-up goes, in the page's own (unzoomed) pixels. */
export function selectPopPlace(
  trigger: Rect,
  winWidth: number,
  winHeight: number,
  zoom = 1,
): PopPlace {
  const z = zoom || 1;
  const t = {
    left: trigger.left / z,
    top: trigger.top / z,
    width: trigger.width / z,
    height: trigger.height / z,
  };
  const w = winWidth / z;
  const h = winHeight / z;
  const bottom = t.top + t.height;
  const width = Math.min(Math.max(t.width, 200), w - 24);
  const below = h - bottom - 12;
  const above = t.top - 12;
  const up = below < 240 && above > below;
  return {
    left: Math.max(12, Math.min(t.left, w - width - 12)),
    top: up ? t.top - 4 : bottom + 4,
    width,
    maxHeight: Math.min(360, up ? above : below),
    up,
  };
}

export function filterOptions<V>(
  options: readonly SelectOption<V>[],
  search: string,
): SelectOption<V>[] {
  const q = search.trim().toLowerCase();
  if (!q) return [...options];
  return options.filter((o) => `${o.label} ${o.sub ?? ""}`.toLowerCase().includes(q));
}

export type SelectRow<V> =
  { kind: "group"; label: string } | { kind: "option"; option: SelectOption<V>; index: number };

/** Options with a heading before each one whose group differs from the one before it. */
export function selectRows<V>(options: readonly SelectOption<V>[]): SelectRow<V>[] {
  const rows: SelectRow<V>[] = [];
  options.forEach((option, index) => {
    const prev = index > 0 ? options[index - 1].group : undefined;
    if (option.group && option.group !== prev) rows.push({ kind: "group", label: option.group });
    rows.push({ kind: "option", option, index });
  });
  return rows;
}

/** The active row after a key, or none when the key does not move it. */
export function moveActive(
  key: string,
  active: number,
  count: number,
  hasSearch: boolean,
): number | null {
  if (count === 0) return null;
  const hold = (i: number) => Math.max(0, Math.min(count - 1, i));
  switch (key) {
    case "ArrowDown":
      return hold(active + 1);
    case "ArrowUp":
      return hold(active - 1);
    case "PageDown":
      return hold(active + 8);
    case "PageUp":
      return hold(active - 8);
    case "Home":
      return hasSearch ? null : 0;
    case "End":
      return hasSearch ? null : count - 1;
    default:
      return null;
  }
}

/** Fraction of the track at which a value sits, the value held within the bounds. */
export function sliderFraction(v: number, min: number, max: number): number {
  const held = Math.max(min, Math.min(max, v));
  return (held - min) / Math.max(1, max - min);
}

/** The value one step (four with Shift) away, held within the bounds. */
export function sliderStep(
  value: number,
  step: number,
  dir: 1 | -1,
  shift: boolean,
  min: number,
  max: number,
): number {
  const next = value + dir * (shift ? 4 * step : step);
  return Math.max(min, Math.min(max, next));
}

export function stepperState<T>(items: readonly T[], value: T) {
  const index = items.indexOf(value);
  return {
    index,
    prevDisabled: index <= 0,
    nextDisabled: index < 0 || index >= items.length - 1,
  };
}

export interface ToastInput {
  title: string;
  body?: string;
  tone?: "good" | "bad";
  hold?: boolean;
}

export interface Toast extends ToastInput {
  id: number;
}

/** Adds a toast, keeping only the two newest before it. */
export function pushToast(list: readonly Toast[], toast: Toast): Toast[] {
  return [...list.slice(-2), toast];
}

/**
 * Where Tab or Shift+Tab moves the focus inside a dialog, as an index into its
 * focusable elements; none to leave the browser's own move alone.
 * `at` is the index of the focused element, -1 when the dialog itself has the
 * focus and -2 when the focus is outside it.
 */
export function trapFocusTarget(count: number, at: number, shift: boolean): number | null {
  if (count === 0) return null;
  const last = count - 1;
  if (at === -2) return shift ? last : 0;
  if (shift && at <= 0) return last;
  if (!shift && at === last) return 0;
  if (!shift && at === -1) return 0;
  return null;
}

/** Place of the information panel; all in the page's own pixels (divided by the zoom f). */
export function infoTipPlace(
  trigger: Rect,
  panel: { width: number; height: number },
  winWidth: number,
  winHeight: number,
  f = 1,
) {
  const width = Math.min(340, (winWidth - 24) / f);
  const bottom = trigger.top + trigger.height;
  let top =
    bottom + 8 + panel.height <= winHeight - 12 ? bottom + 8 : trigger.top - panel.height - 8;
  const left = Math.max(12, Math.min(trigger.left, winWidth - panel.width - 12));
  top = Math.max(12, Math.min(top, winHeight - panel.height - 12));
  return { width, left: left / f, top: top / f };
}
