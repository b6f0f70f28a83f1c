// Where things stand on the drawn field: a 120 by 108 drawing, y growing downwards.
export type Point = readonly [number, number];

export const FIELD_W = 120;
export const FIELD_H = 108;

export const plate: Point = [60, 88];
export const basePoints: readonly Point[] = [plate, [82, 66], [60, 44], [38, 66]];
export const runnerSpots: readonly Point[] = [plate, [94, 73], [60, 35], [26, 73]];
export const mound: Point = [60, 67];
export const boxLeft: Point = [79, 90];
export const boxRight: Point = [41, 90];
export const bunt: Point = [58, 80];
export const backstop: Point = [60, 107];
export const pastFirst: Point = [104, 74];

export const fielderPoints: Readonly<Record<string, Point>> = {
  C: [60, 101],
  "1B": [80, 57],
  "2B": [74, 46],
  SS: [46, 46],
  "3B": [40, 57],
  LF: [22, 30],
  CF: [60, 19],
  RF: [98, 30],
};

/** Single, double and triple landing spots by zone. */
export const landingSpots: Readonly<Record<string, readonly [Point, Point, Point]>> = {
  LF: [
    [26, 38],
    [18, 26],
    [10, 26],
  ],
  CF: [
    [60, 30],
    [50, 13],
    [68, 10],
  ],
  RF: [
    [94, 38],
    [102, 26],
    [110, 26],
  ],
  "1B": [
    [92, 58],
    [108, 34],
    [113, 27],
  ],
  "2B": [
    [77, 44],
    [80, 26],
    [76, 15],
  ],
  SS: [
    [43, 44],
    [40, 26],
    [44, 15],
  ],
  "3B": [
    [28, 58],
    [12, 34],
    [7, 27],
  ],
};

export const homeRunTargets: Readonly<Record<string, Point>> = {
  LF: [15, 8],
  CF: [60, -4],
  RF: [105, 8],
};

export const outfield = new Set(["LF", "CF", "RF"]);

/** "L" or "R": a switch hitter bats left against a right-hander. */
export function battingSide(bats: string, pitcherThrows: string): "L" | "R" {
  if (bats === "S") return pitcherThrows === "R" ? "L" : "R";
  return bats === "L" ? "L" : "R";
}
