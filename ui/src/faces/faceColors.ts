// The colours of one face drawing: skin and hair shades from the face record,
// cap and jersey from the school's colours, kept readable against each other.
import { hairColors, irisColors, skinTones, type Face } from "./makeFace";

function channels(hex: string): [number, number, number] {
  const h = hex.replace("#", "");
  return [0, 2, 4].map((i) => parseInt(h.slice(i, i + 2), 16)) as [number, number, number];
}

/** Per-channel mix of two "#rrggbb" colours, rounded and held within 0..255. */
export function mixHex(a: string, b: string, t: number): string {
  const x = channels(a);
  const y = channels(b);
  return (
    "#" +
    x
      .map((v, i) =>
        Math.max(0, Math.min(255, Math.round(v + (y[i] - v) * t)))
          .toString(16)
          .padStart(2, "0"),
      )
      .join("")
  );
}

export function brightness(hex: string): number {
  const [r, g, b] = channels(hex);
  return (0.299 * r + 0.587 * g + 0.114 * b) / 255;
}

export const defaultFaceColors = { primary: "#3a4046", secondary: "#c9ced3" };

export interface FaceColors {
  skin: string;
  shadow: string;
  deepShadow: string;
  lips: string;
  hair: string;
  hairDark: string;
  hairLight: string;
  brows: string;
  lashes: string;
  iris: string;
  cap: string;
  capDark: string;
  underBrim: string;
  markFill: string;
  markOutline: string;
  jerseyTrim: string;
  jerseyGrey: string;
  jerseyBody: string;
  backdrop: string;
}

const isHex6 = (h: string) => /^#[0-9a-f]{6}$/i.test(h);

/** Expands "#abc" so every colour below is six-digit. */
function full(hex: string): string {
  const h = hex.trim();
  return /^#[0-9a-f]{3}$/i.test(h) ? "#" + [...h.slice(1)].map((c) => c + c).join("") : h;
}

export function faceColors(
  face: Face,
  school: { primary: string; secondary: string } = defaultFaceColors,
): FaceColors {
  const m = skinTones[face.skin];
  const shade = face.skin >= 6 ? 0.2 : 0.3;
  const b = hairColors[face.hair];
  const T = isHex6(full(school.primary)) ? full(school.primary) : defaultFaceColors.primary;
  const O = isHex6(full(school.secondary)) ? full(school.secondary) : defaultFaceColors.secondary;
  const bT = brightness(T);
  const markFill = Math.abs(brightness(O) - bT) > 0.28 ? O : bT > 0.5 ? "#15181b" : "#ffffff";
  return {
    skin: m,
    shadow: mixHex(m, "#3a1a0e", shade),
    deepShadow: mixHex(m, "#2a120a", shade + 0.2),
    lips: mixHex(m, "#7a2f2a", face.skin >= 5 ? 0.22 : 0.3),
    hair: b,
    hairDark: mixHex(b, "#000000", 0.4),
    hairLight: mixHex(b, "#ffffff", face.hair <= 1 ? 0.16 : 0.12),
    brows: face.hair >= 4 ? mixHex(b, "#2b1d15", 0.45) : b,
    lashes: mixHex(b, "#120c0a", 0.6),
    iris: irisColors[face.iris],
    cap: T,
    capDark: mixHex(T, "#000000", 0.35),
    underBrim: mixHex(T, "#0d0f10", 0.6),
    markFill,
    markOutline: bT > 0.6 ? mixHex(markFill, "#000000", 0.35) : mixHex(T, "#000000", 0.5),
    jerseyTrim: bT > 0.8 ? O : T,
    jerseyGrey: "#c9ced4",
    jerseyBody: "#eef0f1",
    backdrop: bT > 0.7 ? O : T,
  };
}
