// The CSS zoom a plain browser applies for the interface's scale (the desktop window zooms the
// web view instead, where this stays 1). Boxes are reported zoomed, fonts and styles unzoomed: a
// measure that mixes them divides by it.

/** The document's zoom factor (CSS zoom on the root), 1 when unset. */
export function documentZoom(): number {
  const z = parseFloat(getComputedStyle(document.documentElement).getPropertyValue("zoom"));
  return Number.isFinite(z) && z > 0 ? z : 1;
}

/** The zoom an element is drawn at, all its ancestors' taken together. */
export function zoomOf(el: Element): number {
  const own = (el as Element & { currentCSSZoom?: number }).currentCSSZoom;
  return typeof own === "number" && own > 0 ? own : documentZoom();
}
