import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { defaultRules } from "../../api";
import { boundNaming, garbledIn } from "../../naming/boundTitles";
import { setNaming } from "../../naming/naming";
import { SchoolRegistry } from "../../schools/schools";
import { installBridge } from "../../testBridge";
import { bracket } from "./bracketFixtures";
import { Postseason } from "./Postseason";

// jsdom draws no layout: a jump to a bracket scrolls it into view.
const scrolled: string[] = [];
Element.prototype.scrollIntoView = function (this: Element) {
  scrolled.push(this.id);
};

afterEach(() => {
  cleanup();
  setNaming(null);
  scrolled.length = 0;
  delete window.__corvane__;
});

function show(brackets: unknown, change: Record<string, unknown> = {}, standing = "alive") {
  installBridge({
    brackets,
    schedule: [],
    league_rules: { ...defaultRules, field: 16 },
    ...change,
  });
  return render(
    <Postseason
      programId={3}
      conference="AAA"
      standing={standing}
      eyebrow="2027"
      actions={null}
      version={0}
    />,
  );
}

const tabs = () =>
  within(screen.getByRole("group", { name: "Stage" }))
    .getAllByRole("button")
    .filter((b) => !b.classList.contains("infotip-trigger"))
    .map((b) => [b.textContent, b.getAttribute("aria-pressed")]);

describe("Postseason", () => {
  it("says so before any bracket exists", async () => {
    show([]);
    expect(await screen.findByText("Postseason not started")).toBeTruthy();
  });

  it("draws a field of 16 from supers and jumps from a tree slot to its open row", async () => {
    const supers = [1, 4, 5, 8, 2, 3, 6, 7].map((n) =>
      bracket("super", n, {
        name: `Town ${n} Super Regional`,
        records: [
          [n * 10, 0, 0],
          [n * 10 + 1, 0, 0],
        ],
      }),
    );
    const conf = bracket("conference", 10, {
      name: "AAA Tournament",
      champion_id: 3,
      records: [[3, 3, 0]],
    });
    setNaming({ series_short: "CWS" });
    show([conf, ...supers]);
    // The field's size comes with the rules, a reply apart from the brackets.
    await waitFor(() =>
      expect(tabs()).toEqual([
        ["Field of 16", "false"],
        ["Conf Tourneys", "false"],
        ["Supers", "true"],
      ]),
    );
    // No super has a winner yet, so the player's latest bracket is his title.
    expect(screen.getByText("Won the AAA Tournament")).toBeTruthy();

    fireEvent.click(screen.getByRole("button", { name: "Field of 16" }));
    const tree = screen.getByRole("group", { name: "National field" });
    expect(within(tree).getAllByText(/Super$/)).toHaveLength(8);
    // The undecided slot's title is a name of its own in the slot's line.
    const undecided = [...tree.querySelectorAll(".tree-slot.empty")].map((s) => s.textContent);
    expect(undecided).toContain("CWS 1");
    const heads = [...tree.querySelectorAll(".tree-head .eyebrow")].map((h) => h.textContent);
    expect(heads).toHaveLength(3);
    expect(heads[0]).toBe("Supers");

    fireEvent.click(within(tree).getByTitle("Town 5 Super Regional"));
    const row = await screen.findByRole("button", { expanded: true });
    expect(row.textContent).toContain("Town 5 Super Regional");
    expect(scrolled).toEqual([`bracket-${supers[2].id}`]);
  });

  it("cuts a regional row's schools inside the row and shows them whole on hover", async () => {
    const game = { id: 1, slot: 1, day: 1, home_id: 11, away_id: 12, home_runs: 5, away_runs: 2 };
    const played = bracket("regional", 1, {
      records: [
        [11, 1, 0],
        [12, 0, 1],
        [13, 0, 0],
      ],
      games: [game],
    });
    const unplayed = bracket("regional", 2, {
      records: [
        [21, 0, 0],
        [22, 0, 0],
      ],
    });
    show([played, unplayed]);
    const lists = await screen.findAllByTitle(/^S\d+/);
    expect(lists.map((el) => [el.title, el.classList.contains("cut-text")])).toEqual([
      ["S11 1-0 · S12 0-1 · S13 0-0", true],
      ["S21 · S22", true],
    ]);
  });

  it("reads Missed the Field for a program out without a bracket of its own", async () => {
    const { container } = show(
      [bracket("conference", 20, { name: "BBB Tournament", records: [[9, 0, 0]] })],
      {},
      "out",
    );
    expect(await screen.findByText("Missed the Field")).toBeTruthy();
    expect(screen.getByText("Your run")).toBeTruthy();
    expect(container.textContent).not.toMatch(/undefined|Eliminated/);
  });

  it("titles the run with the school in a year he missed the field", async () => {
    const colors = { primary: "#123456", secondary: "#ffffff" };
    const registry = (
      <SchoolRegistry programs={[{ id: 3, school: "Town 3", colors }]}>
        <Postseason
          programId={3}
          conference="AAA"
          standing="out"
          eyebrow="2027"
          actions={null}
          version={0}
        />
      </SchoolRegistry>
    );
    installBridge({
      brackets: [bracket("conference", 20, { name: "BBB Tournament", records: [[9, 0, 0]] })],
      schedule: [],
      league_rules: { ...defaultRules, field: 16 },
    });
    render(registry);
    expect(await screen.findByText("Missed the Field")).toBeTruthy();
    const eyebrows = [...document.querySelectorAll(".section-head .eyebrow")].map(
      (e) => e.textContent,
    );
    expect(eyebrows).toContain("Town 3");
    // Cut at its own end in its own element, whole on hover.
    expect(screen.getByTitle("Town 3").closest(".section-head .eyebrow")).toBeTruthy();
    expect(screen.queryByText("Your run")).toBeNull();
  });

  it("keeps the brackets shown when the rules fail and says why", async () => {
    show([bracket("conference", 10, { name: "AAA Tournament", records: [[3, 0, 0]] })], {
      league_rules: () => {
        throw "database error: disk I/O error";
      },
    });
    // The brackets and the rules are separate replies: either may fill the page first.
    await waitFor(() => {
      expect(screen.getByText("database error: disk I/O error")).toBeTruthy();
      expect(screen.getAllByText("AAA Tournament").length).toBeGreaterThan(0);
    });
  });

  it("draws titles that hold the game's own words once, in brackets, the field and the tips", async () => {
    setNaming(boundNaming);
    // Bracket names come from the back end, already in the universe's words.
    const cws = [1, 2].map((n) =>
      bracket("cws", n, {
        name: `${boundNaming.series_short} Bracket ${n}`,
        records: [
          [n * 10, 0, 0],
          [n * 10 + 1, 0, 0],
        ],
      }),
    );
    const final = bracket("final", 1, { name: boundNaming.finals, records: [[10, 0, 0]] });
    const { container } = show([...cws, final]);
    const heads = await screen.findAllByRole("heading", { level: 3 });
    expect(heads.map((h) => h.textContent)).toContain(`${boundNaming.series_short} Bracket 1`);
    expect(garbledIn(container)).toEqual([]);

    fireEvent.click(await screen.findByRole("button", { name: /^Field of \d+$/ }));
    const tree = screen.getByRole("group", { name: "National field" });
    // The undecided slot and the cut name in it both say the bracket's title on hover.
    expect(
      within(tree).getAllByTitle(`${boundNaming.series_short} Bracket 2`).length,
    ).toBeGreaterThan(0);
    for (const tip of container.querySelectorAll(".infotip-trigger")) fireEvent.click(tip);
    expect(garbledIn(document.body)).toEqual([]);
  });
});
