import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { defaultNaming } from "../../naming/naming";
import { installBridge } from "../../testBridge";
import type { ProgramCard, SaveState } from "../shell/GameShell.data";
import { ChooseProgram } from "./ChooseProgram";
import type { ProgramPreview } from "./ChooseProgram.data";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

const state = { naming: { ...defaultNaming }, name: "My Save", user_program_id: null } as SaveState;
const card = (id: number, school: string, prestige: number): ProgramCard => ({
  id,
  school,
  nickname: "Owls",
  conference: "C1",
  city: "Town",
  state: "OH",
  prestige,
  team_ovr: 55,
  colors: { primary: "#224466", secondary: "#ffcc00" },
});
const preview = (name: string): ProgramPreview => ({
  reserves: 1_500_000,
  facilities: [{ label: "Stadium", level: 3 }],
  boosters: 2,
  booster_capacity: 400_000,
  assistants: [{ id: 1, name: `${name} Assistant`, recruiting: 50, scouting: 40, development: 30 }],
  best: [],
});

function setup() {
  const pending = new Map<number, (p: ProgramPreview) => void>();
  const sent: string[] = [];
  installBridge(
    {
      list_programs: [card(1, "Lake State", 70), card(2, "Hill College", 90)],
      program_preview: (args: Record<string, unknown>) =>
        new Promise<ProgramPreview>((r) => pending.set(args.programId as number, r)),
    },
    sent,
  );
  render(<ChooseProgram state={state} onChosen={() => {}} onExit={() => {}} />);
  return { pending, sent };
}

const takeOver = () => screen.getByRole("button", { name: /^Take Over/ }) as HTMLButtonElement;

describe("Choose a Program", () => {
  it("drops a preview that arrives after the selection moved", async () => {
    const { pending } = setup();
    expect(await screen.findByRole("heading", { name: "Hill College" })).toBeTruthy();
    fireEvent.click(screen.getByText("Lake State"));
    await act(async () => pending.get(2)!(preview("Hill")));
    expect(screen.queryByText("Hill Assistant")).toBeNull();
    await act(async () => pending.get(1)!(preview("Lake")));
    expect(screen.getByText("Lake Assistant")).toBeTruthy();
  });

  it("keeps Take Over off until both names and exactly 100 points are in", async () => {
    setup();
    await screen.findByRole("heading", { name: "Hill College" });
    expect(screen.getByText("0 to place").className).toBe("faint");
    fireEvent.change(screen.getByLabelText("First name"), { target: { value: "Ann" } });
    fireEvent.change(screen.getByLabelText("Last name"), { target: { value: "  " } });
    expect(takeOver().disabled).toBe(true);
    fireEvent.change(screen.getByLabelText("Last name"), { target: { value: "Lee" } });
    expect(takeOver().disabled).toBe(false);
    fireEvent.change(screen.getByRole("slider", { name: "Recruiting" }), {
      target: { value: "40" },
    });
    expect(screen.getByText("6 over").className).toBe("bad");
    expect(takeOver().disabled).toBe(true);
  });

  it("lists the problem of each name the player must mend", async () => {
    setup();
    await screen.findByRole("heading", { name: "Hill College" });
    fireEvent.change(screen.getByLabelText("First name"), { target: { value: "F".repeat(81) } });
    fireEvent.change(screen.getByLabelText("Last name"), { target: { value: "L".repeat(81) } });
    expect(screen.getByText("First name is 80 characters at most")).toBeTruthy();
    expect(screen.getByText("Last name is 80 characters at most")).toBeTruthy();
    expect(takeOver().disabled).toBe(true);
    fireEvent.change(screen.getByLabelText("First name"), { target: { value: "Ann" } });
    expect(screen.queryByText("First name is 80 characters at most")).toBeNull();
    expect(screen.getByText("Last name is 80 characters at most")).toBeTruthy();
  });

  it("sends the names as typed with the split and hands the new state up", async () => {
    let args: Record<string, unknown> = {};
    installBridge({
      list_programs: [card(2, "Hill College", 90)],
      program_preview: preview("Hill"),
      choose_program: (a: Record<string, unknown>) => {
        args = a;
        return { ...state, user_program_id: 2 };
      },
    });
    const chosen: SaveState[] = [];
    render(<ChooseProgram state={state} onChosen={(s) => chosen.push(s)} onExit={() => {}} />);
    await screen.findByText("Hill Assistant");
    fireEvent.change(screen.getByLabelText("First name"), { target: { value: " Ann" } });
    fireEvent.change(screen.getByLabelText("Last name"), { target: { value: "Lee " } });
    fireEvent.click(takeOver());
    await vi.waitFor(() => expect(chosen).toHaveLength(1), { timeout: 10000 });
    expect(args).toEqual({
      programId: 2,
      firstName: " Ann",
      lastName: "Lee ",
      recruiting: 34,
      scouting: 33,
      development: 33,
    });
  });

  it("shows No programs match and a count of 0 for a search without hits", async () => {
    setup();
    await screen.findByRole("heading", { name: "Hill College" });
    fireEvent.change(screen.getByRole("searchbox", { name: "Search schools" }), {
      target: { value: "nowhere" },
    });
    expect(screen.getByText("No programs match")).toBeTruthy();
    expect(screen.getByText("0 programs")).toBeTruthy();
  });
});
