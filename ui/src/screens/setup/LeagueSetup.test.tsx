import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { defaultNaming } from "../../naming/naming";
import { installBridge } from "../../testBridge";
import { LeagueSetup } from "./LeagueSetup";
import type { UniverseDetail, UniverseProgram } from "./LeagueSetup.data";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

const program = (i: number): UniverseProgram => ({
  conference: i < 4 ? "EAST" : "WEST",
  school: `School ${i + 1}`,
  nickname: "Owls",
  city: "Town",
  state: "OH",
  lat: 40,
  lon: -83,
  prestige: 50,
  primary: "#224466",
  secondary: "#FFCC00",
});
const detail: UniverseDetail = {
  name: "Eight",
  naming: { ...defaultNaming },
  conferences: [
    { abbrev: "EAST", name: "East Conference" },
    { abbrev: "WEST", name: "West Conference" },
  ],
  programs: Array.from({ length: 8 }, (_, i) => program(i)),
};

async function openConferences() {
  installBridge({
    list_universes: [
      { id: "builtin", name: "Eight", builtin: true, programs: 8, conferences: 2, error: null },
    ],
    universe_detail: detail,
  });
  render(<LeagueSetup onBack={() => {}} onCreated={() => {}} />);
  const next = (await screen.findByRole("button", { name: "Next: Rules" })) as HTMLButtonElement;
  await waitFor(() => expect(next.disabled).toBe(false));
  fireEvent.click(next);
  fireEvent.click(screen.getByRole("button", { name: "Next: Conferences" }));
  fireEvent.change(screen.getByLabelText("Save name"), { target: { value: "Spring League" } });
}

describe("League Setup's conference fields", () => {
  it("keeps a pasted abbreviation whole and says it is too long", async () => {
    await openConferences();
    const abbrev = screen.getByLabelText("Abbreviation") as HTMLInputElement;
    const start = screen.getByRole("button", { name: "Start Game" }) as HTMLButtonElement;
    expect(start.disabled).toBe(false);
    // A length cap on the field would make the browser cut a paste short without a word.
    expect(abbrev.maxLength).toBe(-1);
    fireEvent.change(abbrev, { target: { value: "ABCDEFGHIJKL" } });
    expect(abbrev.value).toBe("ABCDEFGHIJKL");
    // Said under the field and again in the summary's list.
    expect(screen.getAllByText("ABCDEFGHIJKL: 10 characters at most")).toHaveLength(2);
    expect(start.disabled).toBe(true);
    fireEvent.change(abbrev, { target: { value: "ABCDEFGHIJ" } });
    expect(screen.queryByText(/characters at most/)).toBeNull();
    expect(start.disabled).toBe(false);
  });
});
