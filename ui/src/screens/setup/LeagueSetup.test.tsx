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

async function openConferences(answers: Record<string, unknown> = {}) {
  installBridge({
    list_universes: [
      { id: "builtin", name: "Eight", builtin: true, programs: 8, conferences: 2, error: null },
    ],
    universe_detail: detail,
    ...answers,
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

describe("League Setup's save name", () => {
  const needs = "Save name needs at least one letter or number";
  it("says before the click what the back end will refuse, and clears when mended", async () => {
    await openConferences();
    const name = screen.getByLabelText("Save name");
    const start = screen.getByRole("button", { name: "Start Game" }) as HTMLButtonElement;
    fireEvent.change(name, { target: { value: "\u{1f468}\u200d\u{1f469}\u200d\u{1f467}" } });
    expect(start.disabled).toBe(true);
    // Under the field and in the summary's list.
    expect(screen.getAllByText(needs)).toHaveLength(2);
    expect(name.getAttribute("aria-invalid")).toBe("true");
    fireEvent.change(name, { target: { value: "Family League" } });
    expect(screen.queryByText(needs)).toBeNull();
    expect(start.disabled).toBe(false);
  });

  it("drops a refusal once the name changes", async () => {
    const taken = 'a save named "Spring League" already exists';
    await openConferences({
      create_save: () => {
        throw taken;
      },
    });
    fireEvent.click(screen.getByRole("button", { name: "Start Game" }));
    await screen.findByText(taken);
    fireEvent.change(screen.getByLabelText("Save name"), { target: { value: "Spring League 2" } });
    expect(screen.queryByText(taken)).toBeNull();
  });
});

describe("League Setup's conference list", () => {
  it("says each field's problem and marks the conference that holds one", async () => {
    await openConferences();
    const east = () => screen.getByRole("button", { name: /^EAST/ });
    expect(east().title).toBe("EAST · East Conference");
    fireEvent.change(screen.getByLabelText("Name"), { target: { value: "n".repeat(41) } });
    fireEvent.change(screen.getByLabelText("Abbreviation"), { target: { value: "Conférences" } });
    const [abbrev, name] = document.querySelectorAll(".conf-head .field-problem");
    expect(abbrev.textContent).toBe("Conférences: 10 characters at most");
    expect(name.textContent).toBe("Conférences name is 40 characters at most");
    const item = screen.getByRole("button", { name: /^Conférences/ });
    expect(item.classList.contains("flagged")).toBe(true);
    expect(item.title).toBe(`Conférences · ${"n".repeat(41)}\nHolds a problem`);
    const west = screen.getByRole("button", { name: /^WEST/ });
    expect([west.classList.contains("flagged"), west.title]).toEqual([
      false,
      "WEST · West Conference",
    ]);
  });

  it("marks where a name holds a character that shows nothing", async () => {
    await openConferences();
    fireEvent.change(screen.getByLabelText("Name"), {
      target: { value: "Heartland\u200b Conference" },
    });
    const problem = document.querySelector(".conf-head .field-problem")!;
    expect(problem.querySelector(".invisible-mark")?.textContent).toBe("U+200B");
    expect(problem.querySelector(".marked-text")?.textContent).toBe("HeartlandU+200B Conference");
  });
});

describe("League Setup's universe table", () => {
  it("reads an older universe as its detail does once it loads", async () => {
    const older = {
      id: "older",
      name: "Older",
      builtin: false,
      programs: 0,
      conferences: 0,
      error: "school is 48 characters at most",
    };
    installBridge({
      list_universes: [older],
      universe_detail: {
        ...detail,
        problems: [
          { record: "program", index: 0, field: "school", message: older.error },
          { record: "program", index: 1, field: "city", message: "city can't hold …" },
        ],
      },
    });
    render(<LeagueSetup onBack={() => {}} onCreated={() => {}} />);
    const row = (await screen.findByText("Older")).closest("tr")!;
    expect(row.textContent).toContain(older.error);
    fireEvent.click(row);
    await waitFor(() => expect(row.textContent).toContain("2 problems to mend"));
    expect(row.textContent).not.toContain(older.error);
    expect([...row.querySelectorAll("td")].slice(1).map((td) => td.textContent)).toEqual([
      "8",
      "2",
    ]);
  });
});
