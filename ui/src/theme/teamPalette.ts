// Turns a school's two colours into the five palette variables, keeping the
// accent readable on the dark surfaces and away from skin tones (it paints
// slider fills and stars next to faces).
import {
  contrast,
  cream,
  darkSurface,
  isBlueish,
  isGreyish,
  isSkinLike,
  lightenTo,
  luminance,
  mix,
  parseHex,
  readableInk,
  toHex,
  white,
  type Rgb,
} from "./colors";

export interface SchoolColors {
  primary: string;
  secondary: string;
}

export interface TeamPalette {
  "--team": string;
  "--team-ink": string;
  "--team-mark": string;
  "--team-accent": string;
  "--team-accent-ink": string;
}

export const paletteVariables = [
  "--team",
  "--team-ink",
  "--team-mark",
  "--team-accent",
  "--team-accent-ink",
] as const;

// An unreadable colour text falls back to the theme's default school colours.
const fallbackPrimary: Rgb = [0x34, 0x50, 0x6b];
const fallbackSecondary: Rgb = [0xc6, 0xa1, 0x5b];

function computePalette(p: Rgb, s: Rgb): TeamPalette {
  const base = luminance(p) < 0.012 ? mix(p, white, 0.14) : p;

  let accent: Rgb;
  if (!isGreyish(s) && contrast(s, darkSurface) >= 3) accent = s;
  else if (isGreyish(p)) accent = contrast(s, darkSurface) >= 3 ? s : white;
  else accent = lightenTo(p, 3.2);

  if (isSkinLike(accent)) {
    accent = cream;
    for (const candidate of [s, p]) {
      if (isGreyish(candidate)) continue;
      const lit = lightenTo(candidate, 3.2);
      if (!isSkinLike(lit) && !isBlueish(lit)) {
        accent = lit;
        break;
      }
    }
  }

  const mark = contrast(s, base) >= 3 ? s : readableInk(base);

  return {
    "--team": toHex(base),
    "--team-ink": toHex(readableInk(base)),
    "--team-mark": toHex(mark),
    "--team-accent": toHex(accent),
    "--team-accent-ink": toHex(readableInk(accent)),
  };
}

const cache = new Map<string, TeamPalette>();

export function teamPalette(primary: string, secondary: string): TeamPalette {
  const key = `${primary}/${secondary}`;
  let palette = cache.get(key);
  if (!palette) {
    palette = computePalette(
      parseHex(primary) ?? fallbackPrimary,
      parseHex(secondary) ?? fallbackSecondary,
    );
    cache.set(key, palette);
  }
  return palette;
}

/** Writes the palette on the document root; none removes it so the defaults apply. */
export function applyPalette(
  colors: SchoolColors | null | undefined,
  root: HTMLElement = document.documentElement,
): void {
  if (!colors) {
    for (const name of paletteVariables) root.style.removeProperty(name);
    return;
  }
  const palette = teamPalette(colors.primary, colors.secondary);
  for (const name of paletteVariables) root.style.setProperty(name, palette[name]);
}
