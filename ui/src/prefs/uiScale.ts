// The UI scale: four zoom steps kept in local storage and applied to the web
// view (or, in a plain browser, to the root element's CSS zoom).
import { readStored, writeStored } from "./storage";

export const uiScaleKey = "corvane.uiScale";
export const uiScaleEvent = "vell-ui-scale";
export const uiScaleSteps = [0.9, 1, 1.15, 1.3] as const;
export type UiScale = (typeof uiScaleSteps)[number];

/** The stored text as a scale when it is one of the steps, else 1. */
export function parseUiScale(text: string | null): UiScale {
  if (text === null || text.trim() === "") return 1;
  const n = Number(text);
  return (uiScaleSteps as readonly number[]).includes(n) ? (n as UiScale) : 1;
}

export function readUiScale(): UiScale {
  return parseUiScale(readStored(uiScaleKey));
}

/** The scale d steps away from the current one, held within the list; 0 resets. */
export function stepUiScale(current: number, d: number): UiScale {
  if (d === 0) return 1;
  const at = Math.max(0, (uiScaleSteps as readonly number[]).indexOf(current));
  const next = Math.max(0, Math.min(uiScaleSteps.length - 1, at + d));
  return uiScaleSteps[next];
}

/** Zooms through the web-view module, loaded on first use; a failure is dropped. */
export function applyUiScale(scale: number): Promise<void> {
  return import("../api/webview").then((m) => m.setZoom(scale)).catch(() => {});
}

/** Stores, applies and announces the scale; resolves once the zoom is set (or dropped). */
export function setUiScale(scale: UiScale): Promise<void> {
  writeStored(uiScaleKey, String(scale));
  const applied = applyUiScale(scale);
  window.dispatchEvent(new Event(uiScaleEvent));
  return applied;
}

export function stepAndSetUiScale(d: number): Promise<void> {
  return setUiScale(stepUiScale(readUiScale(), d));
}

/** The step a key press asks for: +1, -1, 0 (reset) or none. */
export function uiScaleKeyStep(
  e: Pick<KeyboardEvent, "key" | "ctrlKey" | "metaKey" | "altKey">,
): number | null {
  if (!(e.ctrlKey || e.metaKey) || e.altKey) return null;
  if (e.key === "=" || e.key === "+") return 1;
  if (e.key === "-") return -1;
  if (e.key === "0") return 0;
  return null;
}

/** Applies the stored scale and installs Ctrl/Cmd +, - and 0; returns the uninstaller. */
export function installUiScaleKeys(): () => void {
  applyUiScale(readUiScale());
  const onKey = (e: KeyboardEvent) => {
    const d = uiScaleKeyStep(e);
    if (d === null) return;
    e.preventDefault();
    stepAndSetUiScale(d);
  };
  window.addEventListener("keydown", onKey);
  return () => window.removeEventListener("keydown", onKey);
}
