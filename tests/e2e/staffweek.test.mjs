// "CPU Finish Week" in Chromium against corvane-serve: a league at its name bounds whose head
// coach has a large recruiting budget, so the staff's week leaves pitches it judged not worth
// spending. The finished week is the save's: the button stays off after a reload and in a fresh
// browser profile, and ending the week asks nothing about the pitches left.
import assert from "node:assert/strict";
import { test } from "node:test";
import { layoutFaults } from "./layoutFaults.mjs";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  eachPlace,
  explained,
  fiftyRules,
  invoker,
  newBoundsLeague,
  openSave,
  wait,
} from "./league.mjs";

const shared = serverAndBrowser(["--seed", "21"]);
const invoke = invoker(shared);
const middling = (programs) => [...programs].sort((a, b) => a.prestige - b.prestige)[25];

// A page of a browser profile of its own, its recruiting primer already read.
async function freshPage() {
  const context = await shared.browser.newContext({ viewport: { width: 1280, height: 800 } });
  await context.addInitScript(() => localStorage.setItem("recruiting-primer-seen", "1"));
  const page = await context.newPage();
  await page.emulateMedia({ reducedMotion: "reduce" });
  await openSave(shared, page);
  await page.getByRole("heading", { name: "Recruiting" }).waitFor(wait);
  return page;
}

const finishButton = (page) => page.getByRole("button", { name: "CPU Finish Week" });
const pitchesLeft = (state) => state.coaches.reduce((s, c) => s + Math.max(0, c.max - c.used), 0);

test("the staff's finished week stays finished in a reload and a fresh profile", async () => {
  let state = await advanceTo(
    invoke,
    await newBoundsLeague(invoke, "Staff Week", fiftyRules(), middling),
    "program_investment",
  );
  // The head coach's budget bonus gives him more pitches than the staff has targets for.
  await invoke("set_allocation", { development: 0, recruiting: 1_000_000 });
  state = await advanceTo(invoke, state, "recruiting");
  assert.equal(state.recruiting_week, 1);

  const page = await freshPage();
  await explained(page, async () => {
    await finishButton(page).click(wait);
    const results = page.getByRole("dialog", { name: "Week results" });
    await results.waitFor(wait);
    await page.keyboard.press("Escape");
    await results.waitFor({ state: "detached", ...wait });
    await finishButton(page).and(page.locator(":disabled")).waitFor(wait);
    assert.ok(pitchesLeft(await invoke("recruiting_state")) > 0, "the staff left pitches");

    await page.reload();
    await page.getByRole("button", { name: "Continue", exact: true }).click(wait);
    await finishButton(page).and(page.locator(":disabled")).waitFor(wait);
  });

  const fresh = await freshPage();
  await explained(fresh, async () => {
    await finishButton(fresh).and(fresh.locator(":disabled")).waitFor(wait);
    const faults = await eachPlace(
      fresh,
      "recruiting staff finished",
      async () => (await fresh.evaluate(layoutFaults, ".frame-body")).faults,
    );
    assert.deepEqual(faults, []);
    // Nothing the staff left counts as unused: the week ends at once, on its report.
    await fresh.getByRole("main").getByRole("button", { name: "End Week 1" }).click(wait);
    await fresh.getByRole("dialog", { name: "Week 1 report" }).waitFor(wait);
  });
  assert.equal((await invoke("game_state")).recruiting_week, 2);
  await page.context().close();
  await fresh.context().close();
});
