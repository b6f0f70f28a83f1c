// Where the player hover card goes: below its button when it fits, else above, kept inside the
// window with 12 px to spare. Everything is in screen pixels; the result is divided by the zoom.

export interface HoverPlaceInput {
  button: { left: number; top: number; bottom: number };
  /** The card's drawn height in screen pixels. */
  cardHeight: number;
  windowWidth: number;
  windowHeight: number;
  /** Drawn width over layout width; 1 when it cannot be taken. */
  zoom: number;
}

export interface HoverPlace {
  left: number;
  top: number;
  width: number;
}

const GAP = 8;
const EDGE = 12;

export function hoverPlace(p: HoverPlaceInput): HoverPlace {
  const z = p.zoom > 0 && Number.isFinite(p.zoom) ? p.zoom : 1;
  const width = Math.min(310, (p.windowWidth - 24) / z);
  const drawnWidth = width * z;
  const below = p.button.bottom + GAP;
  const fitsBelow = below + p.cardHeight <= p.windowHeight - EDGE;
  const wanted = fitsBelow ? below : p.button.top - GAP - p.cardHeight;
  const left = Math.max(EDGE, Math.min(p.button.left, p.windowWidth - drawnWidth - EDGE));
  const top = Math.max(EDGE, Math.min(wanted, p.windowHeight - p.cardHeight - EDGE));
  return { left: left / z, top: top / z, width };
}
