// Colour arithmetic for school palettes. Colours are (r, g, b) triples of
// 0..255 that may hold fractions until they are written out.

export type Rgb = readonly [number, number, number];

export const darkSurface: Rgb = [20, 23, 24];
export const white: Rgb = [255, 255, 255];
export const ink: Rgb = [20, 18, 14];
export const cream: Rgb = [242, 236, 224];
export const skinReference: Rgb = [240, 165, 110];

/** "#abc" or "#aabbcc"; anything else is none. */
export function parseHex(text: string): Rgb | null {
  const m = /^#([0-9a-f]{3}|[0-9a-f]{6})$/i.exec(text.trim());
  if (!m) return null;
  const h = m[1];
  if (h.length === 3) return [0, 1, 2].map((i) => parseInt(h[i] + h[i], 16)) as unknown as Rgb;
  return [0, 2, 4].map((i) => parseInt(h.slice(i, i + 2), 16)) as unknown as Rgb;
}

export function toHex(c: Rgb): string {
  return (
    "#" +
    c
      .map((v) =>
        Math.max(0, Math.min(255, Math.round(v)))
          .toString(16)
          .padStart(2, "0"),
      )
      .join("")
  );
}

export function luminance(c: Rgb): number {
  const [r, g, b] = c.map((ch) => {
    const v = ch / 255;
    return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

export function contrast(a: Rgb, b: Rgb): number {
  const la = luminance(a);
  const lb = luminance(b);
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

export function mix(a: Rgb, b: Rgb, t: number): Rgb {
  return [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t];
}

export function isGreyish(c: Rgb): boolean {
  return Math.max(...c) - Math.min(...c) < 40;
}

/** Mixes toward white in steps of 0.05 until the colour reads against the dark surface. */
export function lightenTo(c: Rgb, target: number): Rgb {
  let t = 0;
  let out = c;
  while (contrast(out, darkSurface) < target && t < 1) {
    t += 0.05;
    out = mix(c, white, t);
  }
  return out;
}

export function hue(c: Rgb): number {
  const [r, g, b] = c;
  const max = Math.max(r, g, b);
  const d = max - Math.min(r, g, b);
  if (d === 0) return 0;
  let h: number;
  if (max === r) h = ((g - b) / d) % 6;
  else if (max === g) h = (b - r) / d + 2;
  else h = (r - g) / d + 4;
  h *= 60;
  return h < 0 ? h + 360 : h;
}

export function chroma(c: Rgb): number {
  return (Math.max(...c) - Math.min(...c)) / 255;
}

export function isSkinLike(c: Rgb): boolean {
  if (chroma(c) <= 0.5) return false;
  const diff = Math.abs(hue(c) - hue(skinReference));
  return Math.min(diff, 360 - diff) <= 12;
}

export function isBlueish(c: Rgb): boolean {
  const h = hue(c);
  return chroma(c) > 0.25 && h >= 185 && h <= 235;
}

/** White or ink, whichever contrasts more (white on a tie). */
export function readableInk(c: Rgb): Rgb {
  return contrast(c, white) >= contrast(c, ink) ? white : ink;
}
