import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { wholeText } from "../../testDirection";
import type { WeekReport } from "../../api/replies/weekReport";
import { installBridge } from "../../testBridge";
import { weekReport } from "./reportFixture";
import { WeekReportDialog } from "./WeekReportDialog";

afterEach(() => {
  cleanup();
  delete window.__corvane__;
});

const box = {
  id: 31,
  year: 2026,
  week: 3,
  weekday: "Fri",
  stage: "regular",
  teams: [
    {
      program_id: 4,
      school: "Lake State",
      nickname: "Owls",
      runs: 5,
      hits: 8,
      errors: 0,
      innings: [0, 2, 0, 0, 3, 0, 0, 0, 0],
      batting: [],
      pitching: [
        {
          player_id: 201,
          name: "Ace Arm",
          outs: 21,
          h: 5,
          r: 2,
          er: 1,
          bb: 1,
          so: 9,
          hr: 0,
          pitches: 99,
          decision: "W",
        },
        {
          player_id: 202,
          name: "Long Man",
          outs: 6,
          h: 1,
          r: 0,
          er: 0,
          bb: 0,
          so: 2,
          hr: 0,
          pitches: 20,
          decision: null,
        },
      ],
    },
    {
      program_id: 9,
      school: "Hill",
      nickname: "Hawks",
      runs: 2,
      hits: 6,
      errors: 1,
      innings: [1, 0, 0, 0, 0, 1, 0, 0],
      batting: [],
      pitching: [],
    },
  ],
};

function show(reply: WeekReport | (() => never), from = 3, to = 3) {
  const sent: string[] = [];
  const args: unknown[] = [];
  installBridge(
    {
      season_week_report: (a: Record<string, unknown>) => {
        args.push(a);
        return typeof reply === "function" ? reply() : reply;
      },
      box_score: box,
    },
    sent,
  );
  const onClose = vi.fn();
  render(<WeekReportDialog from={from} to={to} programId={4} roster={null} onClose={onClose} />);
  return { onClose, args, sent };
}

describe("WeekReportDialog", () => {
  it("reports one week: heading, band, tiles and the program's players", async () => {
    const { args } = show(weekReport());
    const dialog = screen.getByRole("dialog", { name: "Week 3 report" });
    await screen.findByText("Took 2 of 3 at Hill");
    expect(args).toEqual([{ fromWeek: 3, toWeek: 3 }]);
    const band = dialog.querySelector(".sr-band")!;
    expect(band.querySelector(".eyebrow")!.textContent).toBe("Week 3 · NCC");
    expect(band.querySelector(".sr-band-line")!.textContent).toBe(
      "2-2 this week · 9-4 · 2-1 NCC · W1",
    );
    const tiles = Array.from(dialog.querySelectorAll(".sr-tiles .stat")).map((t) => t.textContent);
    expect(tiles).toEqual([
      "RPI24 ▲6From 30",
      "NCC2nd 0.5 GB",
      "Field odds52% ▲12Championship Series <1%",
      "Mandate · Top 25On Track Was Behind",
    ]);
    expect(screen.getByText("Your week")).toBeTruthy();
    expect(screen.getAllByText("Bat · SS")).toHaveLength(2);
    expect(screen.getByText("NCC Player of the Week")).toBeTruthy();
    expect(screen.getByText("Arm · SP")).toBeTruthy();
    expect(screen.getByText("Cold · SS")).toBeTruthy();
    expect(screen.getByText(wholeText("NCC Players of the Week"))).toBeTruthy();
    expect(screen.getByText("Won series 2-1").className).toBe("sr-verdict good");
    // The next series with its record, rank and days.
    expect(dialog.querySelector(".sr-next")!.textContent).toBe(
      "Next vs Ridge 6-7 · RPI 41 Fri–Sat",
    );
    expect(screen.getByRole("button", { name: "Week 4" })).toBeTruthy();
  });

  it("reports a span: weeks joined by a dash, in the span, your stretch", async () => {
    show(weekReport({ from_week: 2, to_week: 4, honor_hitter: null, honor_pitcher: null }), 2, 4);
    expect(screen.getByRole("dialog", { name: "Weeks 2–4 report" })).toBeTruthy();
    await screen.findByText("Your stretch");
    expect(document.querySelector(".sr-band-line")!.textContent).toMatch(/^2-2 in the span/);
    expect(screen.getByText("Around the league · Week 4")).toBeTruthy();
    expect(screen.queryByText(wholeText("NCC Players of the Week"))).toBeNull();
  });

  it("toggles a game's box score from its chip, with our pitching decisions", async () => {
    show(weekReport());
    const chip = await screen.findByTitle("Fri: box score");
    fireEvent.click(chip);
    // The box score comes in a reply of its own: vi.waitFor's one second is short when busy.
    await vi.waitFor(() => expect(document.querySelector(".sr-decisions")).toBeTruthy(), {
      timeout: 10000,
    });
    expect(document.querySelector(".line-score")).toBeTruthy();
    expect(screen.queryByText("Long Man")).toBeNull();
    expect(document.querySelector(".sr-decisions li")!.textContent).toBe(
      "W Ace Arm 7.0 IP, 1 ER, 9 K",
    );
    fireEvent.click(chip);
    expect(document.querySelector(".line-score")).toBeNull();
  });

  it("draws the race with its cut line and games back, and leaves it out before conference play", async () => {
    show(weekReport());
    await screen.findByText(wholeText("NCC race"));
    const rows = Array.from(document.querySelectorAll(".sr-race tbody tr"));
    expect(rows.map((r) => r.className)).toEqual(["", "mine", "sr-cut", "", ""]);
    expect(rows[1].querySelectorAll("td")[4].textContent).toBe("1");
    expect(rows[0].querySelectorAll("td")[4].textContent).toBe("—");
    cleanup();
    const flat = weekReport().race.map((r) => ({ ...r, conf_w: 0, conf_l: 0 }));
    show(weekReport({ race: flat, place: { before: null, after: null } }));
    await screen.findByText("Took 2 of 3 at Hill");
    expect(screen.queryByText(wholeText("NCC race"))).toBeNull();
    expect(screen.getByText("Conference play ahead")).toBeTruthy();
  });

  it("closes on Enter outside buttons, and shows the back end's message", async () => {
    const { onClose } = show(weekReport());
    await screen.findByText("Took 2 of 3 at Hill");
    fireEvent.keyDown(screen.getByRole("button", { name: "Week 4" }), { key: "Enter" });
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.keyDown(screen.getByRole("dialog"), { key: "Enter" });
    expect(onClose).toHaveBeenCalledTimes(1);
    cleanup();
    show(() => {
      throw "no games played yet";
    });
    expect(await screen.findByText("no games played yet")).toBeTruthy();
  });

  it("ends the season with the Postseason button and says the regular season is complete", async () => {
    show(weekReport({ last: true, next: [], next_records: [] }));
    await screen.findByText("Regular season complete");
    expect(screen.getByRole("button", { name: "Postseason" })).toBeTruthy();
  });
});
