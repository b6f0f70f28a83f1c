import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { SigningEntry, SigningReport } from "../../api/replies/recruiting";
import { SigningShow } from "./SigningShow";
import { line } from "./testRecruits";

afterEach(cleanup);

const colors = { primary: "#112233", secondary: "#ddeeff" };
const entry = (recruit_id: number, school: string): SigningEntry => ({
  recruit_id,
  name: `First${recruit_id} Last${recruit_id}`,
  position: "SS",
  stars: 2,
  national_rank: recruit_id,
  school,
  colors,
  wave: 1,
  passed: false,
});

const report = (change: Partial<SigningReport> = {}): SigningReport => ({
  first_wave: 1,
  last_wave: 1,
  signed: [entry(1, "Mine")],
  lost: [entry(2, "Oak"), entry(3, "Elm")],
  moves: [
    {
      recruit_id: 4,
      name: "First4 Last4",
      position: "C",
      stars: 3,
      before: line(3, 2),
      after: line(2, 1),
    },
  ],
  national: [entry(5, "Ash")],
  national_count: 40,
  class_before: { rank: 0, points: 0 },
  class_after: { rank: 12, points: 80 },
  done: false,
  ...change,
});

const delay = (el: Element | null | undefined) => (el as HTMLElement | null)?.style.animationDelay;

describe("signing results", () => {
  // The headings stood over nothing until their rows came in, seconds later.
  it("brings each section's heading in with its first row", () => {
    render(<SigningShow report={report()} rows={[]} school="Mine" onClose={() => {}} />);
    for (const heading of ["Moving up", "Signed elsewhere", "Around the nation"]) {
      const head = screen.getByText(heading);
      const first = head.closest("section")!.querySelector(".show-row");
      expect(delay(head), heading).toBe(delay(first));
      expect(delay(head), heading).not.toBe("0ms");
    }
  });

  it("draws no section without rows", () => {
    render(
      <SigningShow
        report={report({ lost: [], moves: [], national: [] })}
        rows={[]}
        school="Mine"
        onClose={() => {}}
      />,
    );
    expect(screen.queryByText("Signed elsewhere")).toBeNull();
    expect(document.querySelectorAll(".show-section")).toHaveLength(0);
  });
});
