// The face record of a key. The order of draws is part of the contract: the
// same key must give the same face on every screen and in every release.
import { graphemes } from "../format/cut";
import { fnv1a32, mulberry32, weightedPick } from "./random";

export type HairStyle = "short" | "buzz" | "flow" | "curls" | "locs";
export type Beard = "stubble" | "mustache" | "goatee" | "full";
export type Expression = "neutral" | "smirk" | "grin" | "stoic" | "squint";
export type Gear = "none" | "shades" | "chain" | "flat" | "backward";

export interface Face {
  skin: number;
  hair: number;
  iris: number;
  hairStyle: HairStyle;
  head: number;
  jaw: number;
  chin: number;
  chinWidth: number;
  eyeHeight: number;
  eyeGap: number;
  eyeShape: number;
  browThick: number;
  browTilt: number;
  browArch: number;
  noseWidth: number;
  noseLength: number;
  mouthWidth: number;
  lips: number;
  smile: number;
  build: number;
  brim: number;
  sideburns: number;
  beardiness: number;
  beard: Beard;
  eyeBlack: boolean;
  freckles: boolean;
  expression: Expression;
  tilt: number;
  turn: number;
  glint: number;
  gear: Gear;
}

export const skinTones = [
  "#f3d5c0",
  "#efc6a6",
  "#e3b48f",
  "#d49e76",
  "#c28659",
  "#a56d45",
  "#8a5636",
  "#6e4229",
  "#56331f",
] as const;
export const hairColors = [
  "#17120f",
  "#2b1d15",
  "#46301f",
  "#6a472b",
  "#9b7346",
  "#c59b61",
  "#8a3a1c",
] as const;
export const irisColors = [
  "#2a1a10",
  "#4a2c17",
  "#6b5130",
  "#4d6a3a",
  "#48708f",
  "#6f8aa0",
] as const;

const darkStyles: readonly HairStyle[] = ["short", "buzz", "curls", "locs", "flow"];
const lightStyles: readonly HairStyle[] = ["short", "buzz", "flow", "curls"];
const beards: readonly Beard[] = ["stubble", "mustache", "goatee", "full"];
const expressions: readonly Expression[] = ["neutral", "smirk", "grin", "stoic", "squint"];
const gears: readonly Gear[] = ["none", "shades", "chain", "flat", "backward"];

export function makeFace(key: string): Face {
  const draw = mulberry32(fnv1a32(key));
  const pick = (weights: readonly number[]) => weightedPick(draw(), weights);

  const skin = pick([8, 13, 15, 14, 12, 11, 11, 9, 7]);
  const dark = skin >= 5;
  const hair = pick(
    dark
      ? [70, 26, 4, 0, 0, 0, 0]
      : skin >= 3
        ? [30, 38, 20, 8, 3, 0, 1]
        : [6, 22, 26, 20, 12, 8, 6],
  );
  const iris = pick(dark || skin >= 3 ? [55, 40, 5, 0, 0, 0] : [10, 28, 16, 14, 20, 12]);
  const hairStyle = dark
    ? darkStyles[pick([34, 26, 22, 14, 4])]
    : lightStyles[pick([40, 22, 30, 8])];

  // Object literal properties are evaluated in source order, which fixes the
  // order of these draws.
  const shape = {
    head: draw(),
    jaw: draw(),
    chin: draw(),
    chinWidth: draw(),
    eyeHeight: draw(),
    eyeGap: draw(),
    eyeShape: draw(),
    browThick: draw(),
    browTilt: draw(),
    browArch: draw(),
    noseWidth: dark ? 0.35 + 0.65 * draw() : 0.8 * draw(),
    noseLength: draw(),
    mouthWidth: draw(),
    lips: dark ? 0.4 + 0.6 * draw() : 0.7 * draw(),
    smile: draw(),
    build: draw(),
    brim: draw(),
    sideburns: draw(),
    beardiness: draw(),
  };
  const beard = beards[pick([50, 10, 20, 20])];
  const eyeBlack = draw() < 0.12;
  // Only light skin draws for freckles; darker keys skip the draw entirely.
  const freckles = skin <= 2 ? draw() < 0.14 : false;
  const expression = expressions[pick([34, 20, 18, 16, 12])];
  const tilt = draw();
  const turn = draw();
  const glint = draw();
  const gear = gears[pick([78, 8, 9, 3, 2])];

  return {
    skin,
    hair,
    iris,
    hairStyle,
    ...shape,
    beard,
    eyeBlack,
    freckles,
    expression,
    tilt,
    turn,
    glint,
    gear,
  };
}

export interface FaceKeyPlayer {
  id: number | string;
  first: string;
  last: string;
  hometown: string;
  home_state: string;
}

/** "{id}|{first} {last}|{hometown}, {home_state}". */
export function faceKey(p: FaceKeyPlayer): string {
  return `${p.id}|${p.first} ${p.last}|${p.hometown}, ${p.home_state}`;
}

/** Class year for drawing: IN 0, FR 1, SO 2, JR 3, SR 4, anything else 4. */
export function classIndex(cls: string | null | undefined): number {
  switch (cls) {
    case "IN":
      return 0;
    case "FR":
      return 1;
    case "SO":
      return 2;
    case "JR":
      return 3;
    case "SR":
      return 4;
    default:
      return 4;
  }
}

/** The letters on the cap: a short all-capital name, else its first capital, else its first
 * grapheme in capitals. A grapheme is kept whole, with its marks. */
export function capMark(name: string): string {
  if (/^[\p{Lu}&]{2,3}$/u.test(name)) return name;
  const letters = graphemes(name.trim());
  const capital = letters.find((g) => /\p{Lu}/u.test(g));
  if (capital) return capital;
  return (letters[0] ?? "").toUpperCase();
}
