// Measuring what a cut name may keep: a line's width is asked of a canvas set in the name's own
// font (no layout at all); whether a text fits in lines, of one hidden box at the page's edge that
// takes the element's font, so a probe lays out and restyles only that box. One ResizeObserver
// serves every cut name, and a font arriving late measures them all again.
//
// Names are measured only from the observer, which the browser calls once it has laid the page
// out for a frame and before it paints: reading sizes then forces no layout of its own, however
// many names a screen draws and however many times it renders before the frame. The cuts are
// committed there and then, so the frame paints them.
import { flushSync } from "react-dom";
import { zoomOf } from "./pageZoom";

const watched = new Map<Element, (again?: boolean) => void>();
let observer: ResizeObserver | null = null;

/** Calls `measure` once the element is laid out, again whenever its box changes size or the
 * page's fonts load; the returned function stops it. */
export function watchSize(el: Element, measure: (again?: boolean) => void): () => void {
  if (typeof ResizeObserver === "undefined") return () => {};
  if (!observer) {
    observer = new ResizeObserver((entries) =>
      flushSync(() => {
        for (const e of entries) watched.get(e.target)?.(false);
      }),
    );
    document.fonts?.addEventListener?.("loadingdone", () => {
      forgetWidths();
      flushSync(() => watched.forEach((m) => m(true)));
    });
  }
  watched.set(el, measure);
  observer.observe(el);
  return () => {
    watched.delete(el);
    observer?.unobserve(el);
  };
}

let box: HTMLDivElement | null = null;
let probe: HTMLSpanElement | null = null;

// What of an element's style changes the width of its text.
const copied = [
  "fontFamily",
  "fontSize",
  "fontWeight",
  "fontStyle",
  "fontStretch",
  "fontVariant",
  "fontFeatureSettings",
  "fontVariationSettings",
  "fontKerning",
  "letterSpacing",
  "wordSpacing",
  "textTransform",
  "lineHeight",
  "overflowWrap",
  "wordBreak",
] as const;

export interface Measurer {
  /** The width of the text drawn on one line. */
  width(text: string): number;
  /** Whether the text fits in `lines` lines of the element's width (or of `width`). */
  fitsLines(text: string, lines: number, width?: number): boolean;
  /** The width the page's own layout gives the text on one line, to its fraction of a pixel. */
  laidOutWidth(text: string): number;
}

/** A measurer set in the element's font and direction; `room` is its content box's width. */
export function measurerFor(el: HTMLElement, dir: string): { room: number; measure: Measurer } {
  const s = getComputedStyle(el);
  // The box is reported zoomed, its padding and font unzoomed.
  const room =
    el.getBoundingClientRect().width / zoomOf(el) -
    parseFloat(s.paddingLeft) -
    parseFloat(s.paddingRight) -
    parseFloat(s.borderLeftWidth) -
    parseFloat(s.borderRightWidth);
  if (!box || !probe || !box.isConnected) {
    box = document.createElement("div");
    box.setAttribute("aria-hidden", "true");
    // Contained, so drawing a candidate lays out this box alone.
    box.style.cssText =
      "position:fixed;left:0;top:0;width:4000px;height:1000px;contain:strict;visibility:hidden;pointer-events:none;z-index:-1";
    // The probe lives in a shadow root: a change of its text is beyond the page's selectors, so
    // a page with `:has()` rules is not restyled whole for each candidate drawn.
    probe = document.createElement("span");
    box.attachShadow({ mode: "open" }).appendChild(probe);
    document.body.appendChild(box);
  }
  const p = probe;
  let styled = false;
  const ctx = canvasIn(s, dir);
  const setting = canvasSetting;
  const upper = s.textTransform === "uppercase";
  return {
    room,
    measure: {
      width(text) {
        if (ctx !== canvas || setting !== canvasSetting) canvasIn(s, dir);
        return measuredWidth(ctx, upper ? text.toUpperCase() : text);
      },
      fitsLines(text, lines, width = room) {
        styleProbe();
        p.style.display = "block";
        p.style.whiteSpace = "normal";
        p.style.width = `${width}px`;
        p.textContent = text;
        if (p.scrollWidth > width + 0.5) return false;
        return lineCount(p) <= lines;
      },
      laidOutWidth(text) {
        styleProbe();
        p.style.display = "inline";
        p.style.whiteSpace = "pre";
        p.style.width = "";
        p.textContent = text;
        return p.getBoundingClientRect().width / zoomOf(p);
      },
    },
  };
  function styleProbe() {
    if (styled) return;
    for (const key of copied) p.style[key] = s[key];
    p.dir = dir;
    styled = true;
  }
}

// The widths a canvas takes by name, as the page computes them in percent.
const stretches: Record<string, string> = {
  "50%": "ultra-condensed",
  "62.5%": "extra-condensed",
  "75%": "condensed",
  "87.5%": "semi-condensed",
  "100%": "normal",
  "112.5%": "semi-expanded",
  "125%": "expanded",
  "150%": "extra-expanded",
  "200%": "ultra-expanded",
};

let canvas: CanvasRenderingContext2D | null = null;
let canvasSetting = "";

// The canvas set in the element's font, spacing and direction; set again only when they change.
function canvasIn(s: CSSStyleDeclaration, dir: string): CanvasRenderingContext2D {
  canvas ??= document.createElement("canvas").getContext("2d");
  const ctx = canvas!;
  const font = `${s.fontStyle} ${s.fontWeight} ${s.fontSize} ${s.fontFamily}`;
  const letters = s.letterSpacing === "normal" ? "0px" : s.letterSpacing;
  const words = s.wordSpacing === "normal" ? "0px" : s.wordSpacing;
  const stretch = stretches[s.fontStretch] ?? s.fontStretch;
  const setting = `${font}|${stretch}|${letters}|${words}|${s.fontKerning}|${dir}`;
  if (setting !== canvasSetting) {
    ctx.font = font;
    // A condensed face (the titles', the figures') is measured condensed, as it is drawn.
    ctx.fontStretch = stretch as CanvasFontStretch;
    ctx.letterSpacing = letters;
    ctx.wordSpacing = words;
    ctx.fontKerning = s.fontKerning as CanvasFontKerning;
    ctx.direction = dir as CanvasDirection;
    canvasSetting = setting;
  }
  return ctx;
}

// Widths measured, by setting and text: a window resized measures the same starts again. Fonts
// arriving late may change them, so they are dropped then; and when there are too many.
const widths = new Map<string, number>();
export const forgetWidths = () => widths.clear();

function measuredWidth(ctx: CanvasRenderingContext2D, text: string): number {
  const key = `${canvasSetting}\u0000${text}`;
  let width = widths.get(key);
  if (width === undefined) {
    if (widths.size > 50000) widths.clear();
    width = ctx.measureText(text).width;
    widths.set(key, width);
  }
  return width;
}

/** Whether an element's own text, as laid out, stays within its width and `lines` lines. */
export const fitsAsLaidOut = (el: HTMLElement, lines: number) =>
  el.scrollWidth <= el.clientWidth && (lines === 1 || lineCount(el) <= lines);

// The lines a box's text takes: its pieces' boxes grouped by where they stand (a piece in a taller
// fallback font stands a little higher on the same line).
function lineCount(el: HTMLElement): number {
  const range = document.createRange();
  range.selectNodeContents(el);
  const rects = [...range.getClientRects()]
    .filter((r) => r.width > 0 && r.height > 0)
    .sort((a, b) => a.top - b.top);
  let count = 0;
  let bottom = -Infinity;
  for (const r of rects) {
    if ((r.top + r.bottom) / 2 > bottom) {
      count++;
      bottom = r.bottom;
    } else bottom = Math.max(bottom, r.bottom);
  }
  return count;
}
