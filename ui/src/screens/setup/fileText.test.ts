import { describe, expect, it } from "vitest";
import { fileText } from "./fileText";

const mark = "\uFEFF";

describe("fileText", () => {
  it.each([0, 1, 2])("keeps %i leading byte-order marks for the game to judge", async (marks) => {
    const bytes = new TextEncoder().encode(mark.repeat(marks) + "school,conference\nA,X\n");
    expect(await fileText(new Blob([bytes]))).toBe(mark.repeat(marks) + "school,conference\nA,X\n");
  });
});
