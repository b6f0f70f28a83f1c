import { describe, expect, it } from "vitest";
import {
  arrowTarget,
  headerGroups,
  nextSort,
  pageRows,
  sortRows,
  startsGroup,
  type Column,
} from "./tableMath";

interface Row {
  id: number;
  name: string;
  ovr: number;
  week: string;
  code: string;
}

const rows: Row[] = [
  { id: 1, name: "beta", ovr: 55, week: "Week 9", code: "10" },
  { id: 2, name: "Alpha", ovr: 70, week: "Week 10", code: "9" },
  { id: 3, name: "gamma", ovr: 55, week: "Week 1", code: "100" },
  { id: 4, name: "Delta", ovr: 40, week: "Week 2", code: "2" },
];

const columns: Column<Row>[] = [
  { key: "name", label: "Name", sort: (r) => r.name },
  { key: "ovr", label: "OVR", sort: (r) => r.ovr, group: "Ratings" },
  { key: "week", label: "Week", sort: (r) => r.week, group: "Ratings" },
  { key: "code", label: "Code", sort: (r) => r.code },
  { key: "plain", label: "Plain" },
];

const ids = (rs: readonly Row[]) => rs.map((r) => r.id);

describe("sorting", () => {
  it.each([
    [{ key: "ovr", desc: true }, [2, 1, 3, 4]],
    [{ key: "ovr", desc: false }, [4, 1, 3, 2]],
    [{ key: "name", desc: false }, [2, 1, 4, 3]],
    [{ key: "week", desc: false }, [3, 4, 1, 2]],
    [{ key: "code", desc: false }, [4, 2, 1, 3]],
    [{ key: "plain", desc: false }, [1, 2, 3, 4]],
    [null, [1, 2, 3, 4]],
  ])("%j orders %j", (sort, order) => {
    expect(ids(sortRows(rows, columns, sort))).toEqual(order);
  });

  it("keeps equal values in their given order in both directions", () => {
    expect(ids(sortRows(rows, columns, { key: "ovr", desc: true })).slice(1, 3)).toEqual([1, 3]);
    expect(ids(sortRows(rows, columns, { key: "ovr", desc: false })).slice(1, 3)).toEqual([1, 3]);
  });

  it("does not reorder the given rows", () => {
    sortRows(rows, columns, { key: "ovr", desc: true });
    expect(ids(rows)).toEqual([1, 2, 3, 4]);
  });

  it.each([
    [null, "ovr", { key: "ovr", desc: true }],
    [null, "name", { key: "name", desc: false }],
    [null, "code", { key: "code", desc: false }],
    [{ key: "ovr", desc: true }, "ovr", { key: "ovr", desc: false }],
    [{ key: "name", desc: false }, "name", { key: "name", desc: true }],
    [{ key: "name", desc: true }, "ovr", { key: "ovr", desc: true }],
  ])("from %j pressing %s gives %j", (current, key, next) => {
    expect(
      nextSort(
        current,
        columns.find((c) => c.key === key)!,
        rows,
      ),
    ).toEqual(next);
  });

  it("starts ascending on an empty table", () => {
    expect(nextSort(null, columns[1], [])).toEqual({ key: "ovr", desc: false });
  });

  it.each([
    [0, undefined, [1, 2, 3, 4]],
    [1, 2, [2, 3]],
    [0, 3, [1, 2, 3]],
    [3, 5, [4]],
  ])("offset %d limit %s shows %j", (offset, limit, shown) => {
    expect(ids(pageRows(rows, offset, limit))).toEqual(shown);
  });
});

describe("header groups", () => {
  it("spans runs of one group and gives ungrouped columns their own empty cell", () => {
    expect(headerGroups(columns)).toEqual([
      { label: "", span: 1, start: 0 },
      { label: "Ratings", span: 2, start: 1 },
      { label: "", span: 1, start: 3 },
      { label: "", span: 1, start: 4 },
    ]);
  });

  it("does not merge two runs of the same group split by another", () => {
    const cols = [{ group: "A" }, { group: "B" }, { group: "A" }].map((g, i) => ({
      key: String(i),
      label: "",
      ...g,
    }));
    expect(headerGroups(cols).map((c) => c.span)).toEqual([1, 1, 1]);
  });

  it.each([
    [0, false],
    [1, true],
    [2, false],
    [3, true],
    [4, false],
  ])("column %d starts a group: %s", (i, starts) => {
    expect(startsGroup(columns, i)).toBe(starts);
  });
});

describe("arrow keys", () => {
  const skipHeaders = (r: Row) => r.id === 2;

  it.each([
    [-1, 1, 0],
    [-1, -1, 0],
    [0, 1, 1],
    [0, -1, null],
    [3, 1, null],
    [2, -1, 1],
  ] as const)("from %d moving %d reaches %s", (at, dir, to) => {
    expect(arrowTarget(rows, at, dir)).toBe(to);
  });

  it("skips rows the skip test marks", () => {
    expect(arrowTarget(rows, 0, 1, skipHeaders)).toBe(2);
    expect(arrowTarget(rows, 2, -1, skipHeaders)).toBe(0);
    expect(arrowTarget([rows[0], rows[1]], 0, 1, skipHeaders)).toBeNull();
  });

  it("does nothing on an empty table", () => {
    expect(arrowTarget([], -1, 1)).toBeNull();
  });
});
