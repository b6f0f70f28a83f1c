// A coach's points as the commands that take them send them.
import type { PointSplit } from "./types";

export const points = ([recruiting, scouting, development]: PointSplit) => ({
  recruiting,
  scouting,
  development,
});
