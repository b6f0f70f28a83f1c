import { describe, expect, it } from "vitest";
import { aiHelperPrompt } from "./aiHelperPrompt";

describe("the helper prompt", () => {
  it("ends with the sample universe file, one naming key a line, in order", () => {
    const lines = aiHelperPrompt.split("\n");
    expect(lines).toHaveLength(46);
    expect(lines[26]).toMatch(/^The league's name/);
    expect(lines.slice(27, 30)).toEqual(["{", '  "name": "My League",', '  "naming": {']);
    expect(lines[30]).toBe('    "playoff": "National Tournament",');
    expect(lines[42]).toBe('    "silver_slugger": "Hitting Award"');
    expect(lines.slice(43)).toEqual(["  }", "}", ""]);
  });
});
