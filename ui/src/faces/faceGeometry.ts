// Measurements and curve helpers of the face drawing (x 0..200, axis at 100, y down).
import type { Face } from "./makeFace";

export type Pt = readonly [number, number];

/** Coordinates are written with one decimal. */
export const n1 = (v: number) => String(Math.round(v * 10) / 10);
const pt = (p: Pt) => `${n1(p[0])},${n1(p[1])}`;

/** A smooth curve through the points: Catmull-Rom segments as cubic Béziers. */
export function smoothPath(points: readonly Pt[], closed: boolean): string {
  const n = points.length;
  if (n < 2) return "";
  const at = (i: number) =>
    closed ? points[(i + n) % n] : points[Math.max(0, Math.min(n - 1, i))];
  let d = `M${pt(points[0])}`;
  const segments = closed ? n : n - 1;
  for (let i = 0; i < segments; i++) {
    const p0 = at(i - 1);
    const p1 = at(i);
    const p2 = at(i + 1);
    const p3 = at(i + 2);
    const c1: Pt = [p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6];
    const c2: Pt = [p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6];
    d += `C${pt(c1)} ${pt(c2)} ${pt(p2)}`;
  }
  return closed ? d + "Z" : d;
}

export const mirror = (p: Pt): Pt => [200 - p[0], p[1]];

/** The whole outline from its left half (top to bottom, both ends on the axis). */
export function symmetricPoints(left: readonly Pt[]): Pt[] {
  return [...left, ...left.slice(1, -1).reverse().map(mirror)];
}

/** Curly hair: quadratic segments bowed 2.2 units away from the cluster's centre. */
export function bulgedPath(points: readonly Pt[]): string {
  const n = points.length;
  if (n < 2) return "";
  const cx = points.reduce((s, p) => s + p[0], 0) / n;
  const cy = points.reduce((s, p) => s + p[1], 0) / n;
  let d = `M${pt(points[0])}`;
  for (let i = 0; i < n; i++) {
    const a = points[i];
    const b = points[(i + 1) % n];
    const mx = (a[0] + b[0]) / 2;
    const my = (a[1] + b[1]) / 2;
    const len = Math.hypot(mx - cx, my - cy) || 1;
    d += `Q${pt([mx + ((mx - cx) / len) * 2.2, my + ((my - cy) / len) * 2.2])} ${pt(b)}`;
  }
  return d + "Z";
}

/** The chance of a beard for each class year, recruit to senior. */
export const beardChance = [0.06, 0.1, 0.18, 0.28, 0.38] as const;

export function showsBeard(face: Face, year: number): boolean {
  return face.beardiness < beardChance[Math.max(0, Math.min(4, Math.round(year)))];
}

export interface FaceDims {
  W: number;
  J: number;
  C: number;
  Y: number;
  N: number;
  S: number;
  K: number;
  B: number;
  P: number;
  capShadowY: number;
  tilt: number;
  R: number;
  squeeze: number;
  browDrop: number;
  browTiltExtra: number;
  lift: number;
  corners: [number, number];
  eyeY: number;
  eyeX: number;
  eyeW: number;
  eyeH: number;
  hooded: boolean;
  browY: number;
  browT: number;
  browR: number;
  noseY: number;
  noseW: number;
  mouthY: number;
  mouthW: number;
}

export function faceDims(f: Face, year: number, simple: boolean): FaceDims {
  const W = 31 + 9 * f.head;
  const J = 19 + 12 * f.jaw + 4 * (f.build - 0.5);
  const C = 5 + 8 * f.chinWidth;
  const Y = 145 + 11 * f.chin + 0.8 * (year - 2.5);
  const B = f.gear === "flat" ? 1.2 : 4 + 3.5 * f.brim;
  const lift = Math.max(-0.25, Math.min(1.1, (f.smile - 0.35) * 1.6));
  const ex = f.expression;
  const corners: [number, number] =
    ex === "grin"
      ? [2.4, 2.4]
      : ex === "smirk"
        ? f.smile > 0.5
          ? [1.9, 0.1]
          : [0.1, 1.9]
        : ex === "stoic"
          ? [-0.2, -0.2]
          : [lift, lift];
  const eyeY = 105 + 3.5 * f.eyeHeight;
  const browDrop = ex === "stoic" || ex === "squint" ? 1 : ex === "grin" ? -0.6 : 0;
  const browTiltExtra = ex === "squint" ? 0.9 : ex === "stoic" ? 0.5 : 0;
  const noseY = 121 + 5 * f.noseLength;
  return {
    W,
    J,
    C,
    Y,
    N: 0.6 * J + 4 + 5 * f.build + 0.4 * year,
    S: 84 + 12 * f.build,
    K: W + 6,
    B,
    P: (5 - year) / 5,
    capShadowY: f.gear === "backward" ? 88 : 82 + 1.2 * B,
    tilt: (f.tilt - 0.5) * 9,
    R: (f.turn - 0.5) * 6,
    squeeze: ex === "squint" ? 0.32 : ex === "grin" ? 0.25 : 0,
    browDrop,
    browTiltExtra,
    lift,
    corners,
    eyeY,
    eyeX: 100 - (12.5 + 4 * f.eyeGap),
    eyeW: 5.6 + 1.3 * f.eyeShape,
    eyeH: 2.4 + 1.6 * (1 - f.eyeShape),
    hooded: f.eyeShape > 0.75,
    browY: eyeY - 8.5 - 1.2 * f.browArch + browDrop,
    browT: 1.8 + 2 * f.browThick + (simple ? 0.8 : 0),
    browR: (f.browTilt - 0.35) * 2.4 + browTiltExtra,
    noseY,
    noseW: 4.5 + 4.5 * f.noseWidth,
    mouthY: Math.min(noseY + 11.5, Y - 12),
    mouthW: 7.5 + 5 * f.mouthWidth,
  };
}

/** The face outline, its lower part following the turn of the head. */
export function faceOutline(d: FaceDims): Pt[] {
  const { W, J, C, Y, P, R } = d;
  return symmetricPoints([
    [100, 58],
    [100 - 0.86 * W, 62],
    [100 - W, 78],
    [100 - W + 0.5, 100],
    [100 - (W + J) / 2 - 1.5 - 1.8 * P, 119],
    [100 - J, 133],
    [100 - C, Y - 4],
    [100, Y],
  ]).map(([x, y]) => [x + 0.6 * R * Math.max(0, Math.min(1, (y - 95) / 55)), y] as Pt);
}

export function beardOutline(d: FaceDims): Pt[] {
  const { W, R, noseY: n, mouthY: m, mouthW: M } = d;
  return symmetricPoints([
    [100, n + 3],
    [100 - 0.55 * M, n + 1.5],
    [100 - M - 4, m - 5],
    [100 - W + 3, 116],
    [100 - W - 4, 96],
    [100 - W - 14, 190],
    [100, 196],
  ]).map(([x, y]) => [x + R, y] as Pt);
}

/** One jaw shade band at spread f, closed along the drawing's right edge. */
export function jawBand(d: FaceDims, f: number): string {
  const { W, J, C, Y } = d;
  const rows: [number, number, number][] = [
    [0.56 * W, 0.86 * W, 40],
    [0.6 * W, W, 80],
    [0.64 * W, W, 102],
    [0.38 * (W + J), (W + J) / 2 + 1.5, 119],
    [0.66 * J, J, 133],
    [0.6 * C, C, Y - 3],
    [0.3 * C, 0.6 * C, Y + 8],
  ];
  const pts: Pt[] = rows.map(([i, o, y]) => [100 + i + (o - i) * f, y]);
  const last = pts[pts.length - 1];
  return `${smoothPath(pts, false)}L200,${n1(last[1])}L200,${n1(pts[0][1])}Z`;
}

export const cropBox = {
  bust: [24, 38, 152, 152],
  head: [40, 36, 120, 120],
} as const;
