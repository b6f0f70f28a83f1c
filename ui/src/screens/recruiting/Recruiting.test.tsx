import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { installBridge } from "../../testBridge";
import { testState } from "../shell/testState";
import { Recruiting } from "./Recruiting";
import { recruit, recruitingState } from "./testRecruits";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
  localStorage.clear();
});

const report = {
  week: 3,
  targets: 0,
  leading_before: 0,
  leading_after: 0,
  open_slots: 4,
  pitches: 0,
  gained: 0,
  busts: 0,
  moves: [],
  rivals: [],
  rival_pitches: 0,
};

interface Desk {
  saveId?: string;
  targeted?: boolean;
  openSlots?: number;
  suggested?: number[];
  /** The save's pitching weeks the staff finished, as the back end keeps them. */
  finished?: Set<number>;
}

function mount(week: number, sent: string[], onUnused = vi.fn(), leading = false, desk: Desk = {}) {
  const { saveId = "s1", targeted = true, openSlots = 4, suggested = [] } = desk;
  const finished = desk.finished ?? new Set<number>();
  const props = {
    school: "Mine",
    colors: null,
    programId: 7,
    eyebrow: "",
    actions: null,
    version: 0,
    applyState: () => {},
    onUnused,
  };
  let current = week;
  installBridge(
    {
      recruits: [recruit({ id: 1, target: targeted, leading })],
      recruiting_state: (() =>
        recruitingState({
          week: current,
          open_slots: openSlots,
          staff_finished: finished.has(current),
        })) as unknown,
      roster: { program: {}, players: [] },
      recruit: {
        recruit: recruit({ id: 1, target: true, leading }),
        bats: "R",
        throws: "R",
        ratings: null,
        top: [],
        mine: null,
        reach: 100,
        pitches: [],
      },
      list_programs: [],
      recruiting_week_report: report,
      auto_recruit_week: (() => {
        finished.add(current);
        return { scouted: [], pitches: [] };
      }) as unknown,
      suggest_targets: suggested,
      scout: null,
    },
    sent,
  );
  const stateOf = (w: number) =>
    testState({ phase: "recruiting", recruiting_week: w, year: 2030, save_id: saveId });
  const view = render(<Recruiting {...props} state={stateOf(week)} />);
  return {
    onUnused,
    to: (w: number) => {
      current = w;
      // A new week is a new state: the screen reads again.
      view.rerender(<Recruiting {...props} version={w} state={stateOf(w)} />);
    },
  };
}

describe("Recruiting", () => {
  it("shows no report on the first look after a load, then the report of each week closed", async () => {
    localStorage.setItem("recruiting-primer-seen", "1");
    const sent: string[] = [];
    const screenOf = mount(3, sent);
    await screen.findByText("Leading 0 of 1 target");
    expect(sent).not.toContain("recruiting_week_report");
    screenOf.to(4);
    expect(await screen.findByRole("dialog", { name: "Week 3 report" })).toBeTruthy();
  });

  it("reports the week's unused pitches and scouts to the shell", async () => {
    localStorage.setItem("recruiting-primer-seen", "1");
    const { onUnused } = mount(2, []);
    await waitFor(() => expect(onUnused).toHaveBeenLastCalledWith({ pitches: 3, scouts: 2 }));
  });

  it("reports nothing unused once the staff finished the week, whatever it left, and offers no second finish", async () => {
    localStorage.setItem("recruiting-primer-seen", "1");
    const sent: string[] = [];
    const { onUnused, to } = mount(2, sent);
    await waitFor(() => expect(onUnused).toHaveBeenLastCalledWith({ pitches: 3, scouts: 2 }));
    const finish = () => screen.getByRole("button", { name: "CPU Finish Week", hidden: true });
    fireEvent.click(finish());
    await waitFor(() => expect(sent).toContain("auto_recruit_week"));
    await waitFor(() => expect(onUnused).toHaveBeenLastCalledWith({ pitches: 0, scouts: 0 }));
    // The staff left pitches it judged not worth spending: a second run would do nothing.
    await waitFor(() => expect(finish()).toHaveProperty("disabled", true));
    to(3);
    await waitFor(() => expect(finish()).toHaveProperty("disabled", false));
  });

  it("keeps a week finished as an older build recorded it in the page's storage, for that save and week only", async () => {
    localStorage.setItem("recruiting-primer-seen", "1");
    const finish = () => screen.getByRole("button", { name: "CPU Finish Week", hidden: true });
    // What the build before the save kept the week: the save itself says nothing.
    localStorage.setItem("staff-finished-week.older", "2030|2");
    const cases = [
      { saveId: "older", week: 2, finished: true },
      { saveId: "older", week: 3, finished: false },
      { saveId: "other", week: 2, finished: false },
    ];
    for (const c of cases) {
      const { onUnused } = mount(c.week, [], vi.fn(), false, { saveId: c.saveId });
      await screen.findByText("Leading 0 of 1 target");
      await waitFor(() => expect(finish()).toHaveProperty("disabled", c.finished));
      expect(onUnused).toHaveBeenLastCalledWith(
        c.finished ? { pitches: 0, scouts: 0 } : { pitches: 3, scouts: 2 },
      );
      cleanup();
    }
  });

  it("takes the staff's finished week from the save, whatever the page's storage holds", async () => {
    localStorage.setItem("recruiting-primer-seen", "1");
    const finish = () => screen.getByRole("button", { name: "CPU Finish Week", hidden: true });
    const first = new Set<number>();
    const finishIn = async (saveId: string, finished: Set<number>) => {
      const sent: string[] = [];
      mount(2, sent, vi.fn(), false, { saveId, finished });
      await waitFor(() => expect(finish()).toHaveProperty("disabled", false));
      fireEvent.click(finish());
      await waitFor(() => expect(sent).toContain("auto_recruit_week"));
      await waitFor(() => expect(finish()).toHaveProperty("disabled", true));
      cleanup();
    };
    await finishIn("first", first);
    await finishIn("second", new Set<number>());
    // Back in the first save with the page's storage cleared, as in a fresh browser profile or
    // with the save copied to another data folder.
    localStorage.clear();
    localStorage.setItem("recruiting-primer-seen", "1");
    const { onUnused } = mount(2, [], vi.fn(), false, { saveId: "first", finished: first });
    await screen.findByText("Leading 0 of 1 target");
    await waitFor(() => expect(finish()).toHaveProperty("disabled", true));
    expect(onUnused).toHaveBeenLastCalledWith({ pitches: 0, scouts: 0 });
    cleanup();
    // A save whose staff finished the week on another machine shows it finished here too.
    mount(2, [], vi.fn(), false, { saveId: "copied", finished: new Set([2]) });
    await screen.findByText("Leading 0 of 1 target");
    expect(finish()).toHaveProperty("disabled", true);
  });

  describe("Add Suggested with nothing to add", () => {
    const suggestButtons = () => screen.getAllByRole("button", { name: "Add Suggested" });

    it.each([
      ["with targets", true],
      ["from the empty targets", false],
    ])("says the staff found no one %s", async (_, targeted) => {
      localStorage.setItem("recruiting-primer-seen", "1");
      const sent: string[] = [];
      mount(2, sent, vi.fn(), false, { targeted });
      await screen.findByText(targeted ? "Leading 0 of 1 target" : "No targets", {
        selector: "h2",
      });
      const button = suggestButtons().at(-1)!;
      fireEvent.click(button);
      expect((await screen.findByRole("status")).textContent).toBe(
        "Your staff found no one new to add",
      );
      expect(sent).toContain("suggest_targets");
    });

    it("is disabled, saying why, with no open spot to plan for", async () => {
      localStorage.setItem("recruiting-primer-seen", "1");
      mount(2, [], vi.fn(), false, { targeted: false, openSlots: 0 });
      await screen.findByText("No targets", { selector: "h2" });
      const buttons = suggestButtons();
      expect(buttons).toHaveLength(2);
      for (const b of buttons) expect(b).toHaveProperty("disabled", true);
      expect(screen.getByRole("status").textContent).toBe(
        "No open spots: your staff has no one to add",
      );
    });
  });

  it("drops a scouting's receipt when the week it was made in is over", async () => {
    localStorage.setItem("recruiting-primer-seen", "1");
    // He leads the player's board, so Signing Day still shows him.
    const screenOf = mount(2, [], vi.fn(), true);
    fireEvent.click(await screen.findByRole("button", { name: "Scout (S)" }));
    await screen.findByText("1 of 3 scoutings left");
    screenOf.to(5);
    await screen.findByText("In line");
    expect(screen.queryByText("1 of 3 scoutings left")).toBeNull();
  });

  it("opens the recruiting primer in a pitching week until it is seen", async () => {
    mount(1, []);
    const primer = await screen.findByRole("dialog", { name: "How recruiting works" });
    expect(primer.textContent).toContain("How recruiting works · 1/6");
  });
});
