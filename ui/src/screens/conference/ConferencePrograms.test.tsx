import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { setApart } from "../../testDirection";
import { standingsRow } from "../testFixtures";
import { ConferencePrograms } from "./ConferencePrograms";
import type { Member } from "./conferenceMath";

afterEach(cleanup);

const member = (id: number, school: string, nickname: string, city: string, state: string) =>
  ({
    id,
    school,
    nickname,
    conference: "A",
    city,
    state,
    prestige: 50,
    team_ovr: 60,
    colors: { primary: "#123456", secondary: "#ffffff" },
    record: standingsRow(id, { school }),
  }) as Member;

describe("the Programs table", () => {
  // Each name mixes directions or ends in digits: left to the cell, "אריות 77 Lions" reads
  // "77 אריות Lions" and a city beside its state takes the state's comma into its own run.
  const list = [
    member(1, "אוניברסיטת חיפה", "אריות 77 Lions", "חיפה 3 Haifa", "NY"),
    member(2, "جامعة السلام", "صقور", 'مدينة "السلام" (Peace)', "MI"),
    member(3, "Lake State", "Hawks", "Dale", "OH"),
  ];

  it("sets every school, nickname, city and state apart in its own direction", () => {
    render(<ConferencePrograms list={list} programId={3} search="" onSearch={() => {}} />);
    const rows = screen.getAllByRole("row").slice(1);
    expect(rows).toHaveLength(3);
    for (const m of list) {
      const row = rows.find((r) => r.textContent?.includes(m.school))!;
      for (const name of [m.school, m.nickname, m.city, m.state])
        expect(setApart(row, name), name).toBe(true);
      // The state follows its city, after a comma of the line's own.
      expect(row.textContent).toContain(`${m.city}, ${m.state}`);
    }
  });
});
