import { afterEach, beforeEach, describe, expect, it } from "vitest";
import commandList from "../../../app/dispatch/commands.json";
import { api, defaultRules, fieldSizes } from "./client";

type Sent = { command: string; args: unknown };

// A bridge that records what the page sends and answers from a script.
function installBridge(
  answer: (command: string) => Promise<unknown> = () => Promise.resolve(null),
) {
  const sent: Sent[] = [];
  window.__corvane__ = {
    invoke(command, args) {
      sent.push({ command, args: JSON.parse(JSON.stringify(args)) });
      return answer(command);
    },
  };
  return sent;
}

const snake = (name: string) => name.replace(/[A-Z]/g, (c) => "_" + c.toLowerCase());

// The list the back end's command table is generated from, so the client cannot drift from it.
const backEndCommands = Object.keys(commandList);

describe("api", () => {
  let sent: Sent[];
  beforeEach(() => {
    sent = installBridge();
  });
  afterEach(() => {
    delete window.__corvane__;
  });

  it("has one method per back-end command, named as the command in camel case", async () => {
    expect(backEndCommands).toHaveLength(124);
    const methods = Object.keys(api);
    expect(methods.map(snake).sort()).toEqual([...backEndCommands].sort());
    for (const method of methods) {
      // Arguments are irrelevant here: every method must send its own command name.
      await (api as Record<string, (...a: unknown[]) => Promise<unknown>>)[method](
        ...Array(4).fill([1, 2, 3]),
      );
      expect(sent.pop()?.command).toBe(snake(method));
    }
  });

  it("sends an empty object for commands without arguments", async () => {
    const noArgs = Object.entries(api).filter(([, fn]) => fn.length === 0 && fn !== api.gameDay);
    expect(noArgs.length).toBeGreaterThan(40);
    for (const [, fn] of noArgs) await (fn as () => Promise<unknown>)();
    expect(sent.every((s) => JSON.stringify(s.args) === "{}")).toBe(true);
    expect(sent).toHaveLength(noArgs.length);
  });

  it.each<[string, () => Promise<unknown>, unknown]>([
    ["gameDay without a pick", () => api.gameDay(), { pick: { starter: null, order: null } }],
    [
      "gameDay with a pick",
      () => api.gameDay({ starter: 7, order: [{ player_id: 1, position: "C" }] }),
      { pick: { starter: 7, order: [{ player_id: 1, position: "C" }] } },
    ],
    ["preseasonPoll without a year", () => api.preseasonPoll(), { year: null }],
    ["preseasonPoll with a year", () => api.preseasonPoll(2028), { year: 2028 }],
    [
      "createSave with defaults",
      () => api.createSave("Dynasty"),
      { name: "Dynasty", universe: null, rules: null },
    ],
    [
      "createSave with rules",
      () => api.createSave("Dynasty", { name: "U" }, defaultRules),
      { name: "Dynasty", universe: { name: "U" }, rules: defaultRules },
    ],
    ["sim to a week", () => api.sim({ to_week: 3 }), { scope: { to_week: 3 } }],
    ["sim a day", () => api.sim("day"), { scope: "day" }],
    [
      "chooseProgram spreads the split",
      () => api.chooseProgram(12, "Ada", "Reyes", [40, 35, 25]),
      {
        programId: 12,
        firstName: "Ada",
        lastName: "Reyes",
        recruiting: 40,
        scouting: 35,
        development: 25,
      },
    ],
    [
      "spendCoachPoints",
      () => api.spendCoachPoints([1, 2, 3]),
      { recruiting: 1, scouting: 2, development: 3 },
    ],
    [
      "coachEffects",
      () => api.coachEffects([4, 5, 6]),
      { recruiting: 4, scouting: 5, development: 6 },
    ],
    ["seasonWeekReport", () => api.seasonWeekReport(2, 5), { fromWeek: 2, toWeek: 5 }],
    ["setAllocation", () => api.setAllocation(100, 200), { development: 100, recruiting: 200 }],
    [
      "allocationForecast",
      () => api.allocationForecast(100, 200),
      { development: 100, recruiting: 200 },
    ],
    ["swapOpponent", () => api.swapOpponent(9, 4), { gameId: 9, programId: 4 }],
    ["rivalrySeries", () => api.rivalrySeries(3, 8), { programId: 3, rivalId: 8 }],
    [
      "rushmorePick into an open slot",
      () => api.rushmorePick(5, null),
      { playerId: 5, replaceId: null },
    ],
    ["pitchPlay banking", () => api.pitchPlay(null), { card: null }],
    ["pitchStart", () => api.pitchStart(11, 2), { recruitId: 11, coachId: 2 }],
    ["train", () => api.train(6, 3), { playerId: 6, rating: 3 }],
    ["relistPlayer", () => api.relistPlayer(6, "SS"), { playerId: 6, position: "SS" }],
    ["setManaged", () => api.setManaged(21, false), { gameId: 21, on: false }],
    ["targetRecruit", () => api.targetRecruit(30, true), { recruitId: 30, on: true }],
    ["signRecruits", () => api.signRecruits([1, 2]), { recruitIds: [1, 2] }],
    [
      "leaderboard",
      () =>
        api.leaderboard({ kind: "season", year: 2027 }, { kind: "program", id: 4 }, "hr", false),
      {
        span: { kind: "season", year: 2027 },
        scope: { kind: "program", id: 4 },
        stat: "hr",
        pitching: false,
      },
    ],
    [
      "importUniverse",
      () => api.importUniverse("Mine", [{ name: "programs.csv", text: "a,b" }]),
      { name: "Mine", files: [{ name: "programs.csv", text: "a,b" }] },
    ],
    ["reportCrash", () => api.reportCrash("boom", "stack"), { message: "boom", detail: "stack" }],
    [
      "setSettings",
      () => api.setSettings({ fullscreen: true, reduce_motion: false }),
      { settings: { fullscreen: true, reduce_motion: false } },
    ],
    ["openFolder", () => api.openFolder("logs"), { kind: "logs" }],
    ["recruit", () => api.recruit(77), { id: 77 }],
    ["universeDetail", () => api.universeDetail("builtin"), { id: "builtin" }],
  ])("%s sends its arguments by name", async (_, run, args) => {
    await run();
    expect(sent).toHaveLength(1);
    expect(sent[0].args).toEqual(args);
  });

  it("hands back the reply and the failure text unchanged", async () => {
    delete window.__corvane__;
    installBridge((command) =>
      command === "app_info"
        ? Promise.resolve({ version: "0.5.1", steam: false })
        : Promise.reject("no save is open"),
    );
    await expect(api.appInfo()).resolves.toEqual({ version: "0.5.1", steam: false });
    await expect(api.leagueRules()).rejects.toBe("no save is open");
  });

  it("fails every call when no bridge is present", async () => {
    delete window.__corvane__;
    await expect(api.appInfo()).rejects.toBeTypeOf("string");
  });
});

describe("constants", () => {
  it("starts League Setup from the standard rules", () => {
    expect(defaultRules).toEqual({
      field: 64,
      automatic_bids: true,
      conference_tournaments: "standard",
      hosting_standards: true,
      conference_weekends: 10,
      midweek_games: true,
      coach_firing: true,
      conference_invites: true,
      promotion: 0,
    });
    expect(Object.keys(defaultRules)[0]).toBe("field");
    expect(fieldSizes).toEqual([64, 32, 16, 8]);
  });
});
