import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { installBridge } from "../../testBridge";
import type { CoachHistory } from "./career.data";
import { CoachHistoryDialog } from "./CoachHistory";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

const coach = (change: Partial<CoachHistory>): CoachHistory => ({
  name: "Robert Kinder",
  yours: false,
  retired: false,
  program_id: 78,
  school: "Massachusetts State",
  role: "head",
  seasons: [],
  stops: [],
  honors: [],
  ...change,
});

async function statusLine(reply: CoachHistory): Promise<HTMLElement> {
  installBridge({ coach_history: reply });
  render(<CoachHistoryDialog coachId={177} onClose={() => {}} />);
  const heading = await screen.findByRole("heading", { name: "Coach Robert Kinder" });
  return heading.nextElementSibling as HTMLElement;
}

describe("CoachHistoryDialog", () => {
  it.each([
    ["a head coach", {}, "Head coach, Massachusetts State"],
    [
      "a head coach fired to an assistant's post",
      { role: "assistant" },
      "Assistant coach, Massachusetts State",
    ],
    ["the player's own coach", { yours: true }, "Head coach, Massachusetts State · You"],
    ["a free coach", { program_id: null, school: null, role: null }, "Unemployed"],
    ["a retired coach", { retired: true, program_id: null, school: null, role: null }, "Retired"],
  ] as const)("names the post %s holds with his school", async (_, change, text) => {
    const line = await statusLine(coach(change));
    expect(line.textContent).toBe(text);
  });

  it("links the school he is at, whatever his post", async () => {
    const line = await statusLine(coach({ role: "assistant" }));
    expect(line.querySelector("button.player-link")?.textContent).toBe("Massachusetts State");
  });
});
