import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { ClassRow } from "../../api/replies/recruiting";
import { installBridge } from "../../testBridge";
import { ClassRankings } from "./ClassRankings";
import { recruit } from "./testRecruits";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

const cls = (over: Partial<ClassRow>): ClassRow => ({
  program_id: 1,
  school: "Mine",
  conference: "EAST",
  rank: 1,
  points: 0,
  signees: 0,
  five: 0,
  four: 0,
  three: 0,
  two: 0,
  one: 0,
  avg_stars: 0,
  best: null,
  best_id: null,
  ...over,
});

function show(classes: ClassRow[], recruits = [recruit()]) {
  installBridge({ class_rankings: classes, recruits }, []);
  render(<ClassRankings programId={1} eyebrow="" actions={null} version={0} />);
}

describe("ClassRankings", () => {
  it("says so before anyone has signed", async () => {
    show([cls({}), cls({ program_id: 2, school: "Other", rank: 2 })]);
    expect(await screen.findByText("No signees yet")).toBeTruthy();
  });

  it("places the player in his conference and lists another class's first twelve signees", async () => {
    const signees = Array.from({ length: 14 }, (_, i) =>
      recruit({
        id: 100 + i,
        first_name: `F${i}`,
        last_name: `Other${i}`,
        signed_with: "Other",
        national_rank: 14 - i,
      }),
    );
    show(
      [
        cls({
          program_id: 2,
          school: "Other",
          conference: "EAST",
          rank: 1,
          points: 90,
          signees: 14,
          three: 14,
          avg_stars: 3,
          best: "F13 Other13",
          best_id: 113,
        }),
        cls({
          program_id: 3,
          school: "Far",
          conference: "WEST",
          rank: 2,
          points: 40,
          signees: 1,
          two: 1,
          avg_stars: 2,
        }),
        cls({ points: 20, rank: 3, signees: 1, four: 1, avg_stars: 4 }),
      ],
      [...signees, recruit({ id: 7, signed_with: "Mine", stars: 4 })],
    );
    const hero = await screen.findByRole("region", { name: "Your class" });
    expect(hero.textContent).toContain("3rd");
    expect(hero.textContent).toContain("2nd of 2");
    expect(hero.textContent).toContain("1 signees · 20 pts · 4.0★ avg");
    expect(hero.textContent).not.toContain("Top signee");
    const table = screen.getByRole("table", { name: "Every class" });
    const best = within(table)
      .getAllByRole("row")
      .map((r) => r.lastElementChild?.textContent);
    expect(best.slice(1)).toEqual(["F13 Other13", "—", "—"]);

    fireEvent.click(within(table).getAllByRole("row")[1]);
    // The pane lists signees, so it waits for the recruits, a reply apart from the classes.
    const pane = await screen.findByRole("complementary");
    expect(await within(pane).findByRole("heading", { name: /Other/ })).toBeTruthy();
    const listed = pane.querySelectorAll(".class-signee-list li");
    expect(listed).toHaveLength(12);
    expect(listed[0].textContent).toContain("#1 nationally");
    expect(hero.textContent).toContain("3rd");
  });
});
