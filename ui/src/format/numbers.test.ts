import { describe, expect, it } from "vitest";
import {
  formatInnings,
  formatMoney,
  formatPer9,
  formatRange,
  formatRate,
  formatSigned,
  formatTenth,
  gradeClass,
  heatClass,
  rangeOf,
} from "./numbers";

describe("formatMoney", () => {
  it.each([
    [12_345_678, false, "$12.3M"],
    [10_000_000, false, "$10.0M"],
    [9_999_999, false, "$10.00M"],
    [1_234_567, false, "$1.23M"],
    [1_000_000, false, "$1.00M"],
    [999, false, "$999"],
    [999.4, false, "$999"],
    [1_000, false, "$1K"],
    [1_500, false, "$2K"],
    [-1_500, false, "\u2212$2K"],
    [-12_345_678, true, "\u2212$12.3M"],
    [250_000, true, "+$250K"],
    [0, true, "$0"],
    [0, false, "$0"],
  ])("%d (sign %s) reads %s", (n, sign, text) => {
    expect(formatMoney(n, sign)).toBe(text);
  });
});

describe("formatSigned", () => {
  it.each([
    [3, 0, "+3"],
    [-3, 0, "\u22123"],
    [0, 0, "0"],
    [2.345, 1, "+2.3"],
    [-0.5, 2, "\u22120.50"],
  ])("%d with %d digits reads %s", (n, digits, text) => {
    expect(formatSigned(n, digits)).toBe(text);
  });
});

describe("rates and innings", () => {
  it.each([
    [1, 3, ".333"],
    [3, 3, "1.000"],
    [0, 5, ".000"],
    [0, 0, "---"],
    [7, 0, "---"],
    [5, 4, "1.250"],
  ])("formatRate(%d, %d) is %s", (a, b, text) => {
    expect(formatRate(a, b)).toBe(text);
  });

  it.each([
    [0, "0.0"],
    [2, "0.2"],
    [20, "6.2"],
    [27, "9.0"],
  ])("formatInnings(%d) is %s", (outs, text) => {
    expect(formatInnings(outs)).toBe(text);
  });

  it.each([
    [3, 27, 2, "3.00"],
    [1, 2, 2, "13.50"],
    [10, 81, 1, "3.3"],
    [4, 0, 2, "---"],
  ])("formatPer9(%d, %d, %d) is %s", (runs, outs, digits, text) => {
    expect(formatPer9(runs, outs, digits)).toBe(text);
  });
});

describe("formatTenth", () => {
  it.each([
    [0, "0.0"],
    [-0.04, "0.0"],
    [0.049, "0.0"],
    [-1.26, "\u22121.3"],
    [2.25, "2.3"],
    [12, "12.0"],
  ])("%d reads %s", (x, text) => {
    expect(formatTenth(x)).toBe(text);
  });
});

describe("classes and ranges", () => {
  it.each([
    [95, "h80"],
    [80, "h80"],
    [79, "h70"],
    [70, "h70"],
    [60, "h60"],
    [59, "h50"],
    [40, "h40"],
    [30, "h30"],
    [29, "h20"],
    [0, "h20"],
  ])("heatClass(%d) is %s", (r, cls) => {
    expect(heatClass(r)).toBe(cls);
  });

  it.each([
    ["A+", "gA"],
    ["b-", "gB"],
    ["C", "gC"],
    ["D-", "gD"],
  ])("gradeClass(%s) is %s", (g, cls) => {
    expect(gradeClass(g)).toBe(cls);
  });

  it("formats a range with an en dash and reads range records", () => {
    expect(formatRange(40, 48)).toBe("40\u201348");
    expect(rangeOf({ lo: 40, hi: 48 })).toEqual([40, 48]);
    expect(rangeOf(null)).toBeNull();
    expect(rangeOf(undefined)).toBeNull();
  });
});
