import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { SchoolRegistry } from "../../schools/schools";
import { AroundTheLeague } from "./HomeLeague";

afterEach(cleanup);

const colors = { primary: "#112233", secondary: "#ddeeff" };
const schools = [
  { id: 4, school: "Lake State", colors },
  { id: 9, school: "Tel Aviv 2 אוניברסיטת הצפון", colors },
];

describe("the week's notes", () => {
  // A note is the server's sentence; it names its own school and, for an upset, the opponent.
  it.each([
    ["an upset's opponent", "No. 4 Lake State swept vs Tel Aviv 2 אוניברסיטת הצפון"],
    ["a lost series' opponent", "No. 4 Lake State drops 2 of 3 at Tel Aviv 2 אוניברסיטת הצפון"],
  ])("sets %s apart in its own direction", (_, title) => {
    render(
      <SchoolRegistry programs={schools}>
        <AroundTheLeague notes={[{ program_id: 4, school: "Lake State", label: "Upset", title }]} />
      </SchoolRegistry>,
    );
    const shown = [...document.querySelectorAll(".league-notes bdi")].map((b) => b.textContent);
    expect(shown).toContain("Tel Aviv 2 אוניברסיטת הצפון");
    expect(screen.getByRole("listitem").textContent).toBe(`Upset ${title}`);
  });
});
