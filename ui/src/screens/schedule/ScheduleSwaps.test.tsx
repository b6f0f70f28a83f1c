import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { SlateSeries, SwapOptions } from "../../api/replies/results";
import { ToastHost } from "../../components/Toasts";
import { isolated } from "../../format/textDirection";
import { installBridge } from "../../testBridge";
import { ScheduleSwaps } from "./ScheduleSwaps";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

const opponent = (id: number, school: string) => ({
  program_id: id,
  school,
  conference: "C2",
  rank: null,
  power: 50,
  miles: 120,
});
const series = (id: number, conference: boolean, opp = opponent(id + 10, `Team ${id}`)) =>
  ({
    game_id: id,
    week: id,
    midweek: false,
    home: true,
    conference,
    games: 3,
    opponent: opp,
  }) as SlateSeries;

function show(answers: Record<string, unknown>) {
  const sent = installBridge(answers);
  render(
    <ToastHost>
      <ScheduleSwaps programId={1} eyebrow="2027" actions={null} version={0} />
    </ToastHost>,
  );
  return sent;
}

describe("Schedule swaps", () => {
  it("shows an empty pane and a zero summary when every series is a conference one", async () => {
    show({ swap_slate: [series(1, true), series(2, true)] });
    expect(await screen.findByText("No non-conference games")).toBeTruthy();
    const summary = screen.getByLabelText("Non-conference schedule");
    expect(summary.textContent).toContain("Non-conf0 games");
    expect(summary.textContent).toContain("Opp Pwr—");
  });

  it("plays a chosen option, toasts the new opponent and asks for fresh options", async () => {
    let swapped = false;
    const options = (current: ReturnType<typeof opponent>): SwapOptions => ({
      week: 3,
      midweek: false,
      home: true,
      current,
      options: [
        {
          ...opponent(40, swapped ? "Other U" : "Far State"),
          miles: 900,
          opponent_id: 41,
          opponent: "Near Tech",
        },
        { ...opponent(50, "Close U"), miles: 20, opponent_id: 51, opponent: "Mid College" },
      ],
    });
    const sent = show({
      swap_slate: () => [series(1, true), series(3, false, opponent(13, "Old Opp"))],
      swap_options: () => options(swapped ? opponent(40, "Far State") : opponent(13, "Old Opp")),
      swap_opponent: () => {
        swapped = true;
        return [series(1, true), series(3, false, opponent(40, "Far State"))];
      },
    });
    const pane = await screen.findByText("Swap for");
    expect(pane).toBeTruthy();
    // Nearest first. Each name is set apart in the line, which keeps them whole in its title.
    const rows = await screen.findAllByTitle(/ · plays /);
    expect(rows[0].textContent?.replace(/\s+/g, " ")).toBe("C2 · plays Mid College");
    fireEvent.click(screen.getByText("Far State"));
    expect(document.querySelector(".swap-foot .cut-text")?.textContent?.replace(/\s+/g, " ")).toBe(
      "Old Opp plays Near Tech",
    );
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Play Far State" })));
    // The toast's plain strings hold each name set apart.
    expect(await screen.findByText(`Now vs ${isolated("Far State")}`)).toBeTruthy();
    const body = `${isolated("Old Opp")} plays ${isolated("Near Tech")}`;
    expect(screen.getByText(body, { selector: ".toast-body" })).toBeTruthy();
    // The pane reloads for the new opponent, with no option chosen.
    expect(await screen.findByText("Other U")).toBeTruthy();
    expect(screen.queryByRole("button", { name: /^Play / })).toBeNull();
    expect(sent.filter((c) => c === "swap_options")).toHaveLength(2);
    const table = screen.getAllByRole("table")[0];
    expect(within(table).getByText("Far State")).toBeTruthy();
  });
});
