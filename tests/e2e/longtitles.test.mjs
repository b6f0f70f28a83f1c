// The screens that show the universe's titles, with the 13 naming titles at their bound of 100
// characters in Hebrew, Arabic (both holding the game's own words: "Omaha", "NCAA"), CJK, Thai,
// single Latin words and Latin (scriptTitles.mjs), at 1280×800 and 1024×680 with the navigation on
// the left and across the top: Preview, Standings, Rankings, Career and History before the season;
// after it the Postseason with its brackets, field and rules tips, Standings, Rankings, National
// Review, History's league, program, conference, Rushmore and awards, the Program page's overview
// and history, Team Review, Conference Summary, a coach of the carousel, the award ceremony
// announcing and with its winners, Career, a coach's history and a player's game log; then the
// next preseason's poll. Each look fails on a title that does not read whole (renamed a second
// time, or cut with no "…"), a table head over three lines, what layoutFaults.mjs finds (a table
// scrolling sideways, a name cut without "…", a word broken over lines) and a page that scrolls
// sideways.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  boundCoach,
  boundTitleFaults,
  dismissDialogs,
  eachPlace,
  fiftyRules,
  invoker,
  newBoundsLeague,
  openSave,
  sidebarTo,
  strongest,
  wait,
  windowSizes,
  settle,
} from "./league.mjs";
import { layoutFaults } from "./layoutFaults.mjs";
import { titlesInScripts } from "./scriptTitles.mjs";

const shared = serverAndBrowser(["--seed", "31"]);
const invoke = invoker(shared);

let page;

// The screen (or the open dialog) read for titles, what does not fit, and sideways scrolling.
const look = (name, within = ".frame-body", extra = async () => []) =>
  eachPlace(page, name, async (at) => {
    const { faults } = await page.evaluate(layoutFaults, within);
    const wide = await page.evaluate(() => document.documentElement.scrollWidth - innerWidth);
    return [
      ...faults,
      ...(await boundTitleFaults(page, within ?? "[role=dialog]", titlesInScripts)),
      ...(wide > 0 ? [`the page scrolls sideways by ${wide}px`] : []),
      ...(await extra(at)),
    ];
  });

const navTo = (label) => sidebarTo(page, label);
const main = () => page.getByRole("main");
const tab = (name) => main().getByRole("button", { name, exact: true });

async function reopen() {
  await page?.close();
  page = await shared.browser.newPage({
    viewport: { width: windowSizes[0][0], height: windowSizes[0][1] },
    reducedMotion: "reduce",
  });
  await openSave(shared, page);
  // Toasts come and go on their own clock; what they cover is not these screens' fault.
  await page.addStyleTag({ content: ".toast-host { display: none !important; }" });
  await dismissDialogs(page);
}

// A chip, a button or a list's winner that a long title squeezes or widens past reason.
const widthFaults = (selector, { least = 0, most = Infinity }) =>
  page.locator(selector).evaluateAll(
    (els, [least, most]) =>
      els.flatMap((el) => {
        const w = el.getBoundingClientRect().width;
        if (w === 0) return [];
        const text = `"${el.textContent.trim().slice(0, 30)}"`;
        if (w < least) return [`${text} is squeezed to ${Math.round(w)}px`];
        if (w > most) return [`${text} is ${Math.round(w)}px wide`];
        return [];
      }),
    [least, most],
  );

test(
  "titles at their bound read once and fit at 1280×800 and 1024×680",
  { timeout: 900000 },
  async (t) => {
    let state = await newBoundsLeague(
      invoke,
      "Long Titles",
      fiftyRules(),
      strongest,
      undefined,
      undefined,
      titlesInScripts.titles,
    );
    assert.deepEqual(state.naming, titlesInScripts.titles);
    await reopen();

    await t.test("before the season", async () => {
      const found = [];
      for (const label of ["Preview", "Standings", "Rankings", "Career"]) {
        await navTo(label);
        await main().locator("h1").first().waitFor(wait);
        found.push(...(await look(`preseason ${label}`)));
      }
      await navTo("History");
      found.push(...(await look("preseason history")));
      assert.deepEqual(found, []);
    });

    await t.test("the postseason's brackets, field and tips", async () => {
      state = await advanceTo(invoke, state, "postseason_wrap");
      await reopen();
      await navTo("Postseason");
      const stages = page.getByRole("group", { name: "Stage" });
      await stages.getByRole("button").first().waitFor(wait);
      const found = [];
      const names = await stages
        .getByRole("button")
        .evaluateAll((bs) =>
          bs.filter((b) => !b.classList.contains("infotip-trigger")).map((b) => b.textContent),
        );
      for (const name of names) {
        await stages.getByRole("button", { name, exact: true }).click(wait);
        found.push(...(await look(`postseason ${name}`)));
      }
      // Each rules tip of the field opened in turn.
      const tips = main().locator(".infotip-trigger");
      for (let i = 0; i < (await tips.count()); i++) {
        await tips.nth(i).click(wait);
        found.push(
          ...(await boundTitleFaults(page, "body", titlesInScripts)).map(
            (f) => `postseason tip ${i}: ${f}`,
          ),
        );
        await page.keyboard.press("Escape");
      }
      assert.deepEqual(found, []);
    });

    await t.test("the season's tables and reviews", async () => {
      const found = [];
      for (const label of ["Standings", "Rankings", "National Review", "Career"]) {
        await navTo(label);
        await main().locator("h1").first().waitFor(wait);
        found.push(...(await look(`season end ${label}`)));
      }
      await navTo("History");
      found.push(...(await look("history timeline")));
      await tab("League").click(wait);
      found.push(...(await look("history league")));
      await tab("Program History").click(wait);
      await main().locator("tbody tr").first().waitFor(wait);
      found.push(...(await look("program history")));
      await main().getByRole("button", { name: boundCoach.lastName }).first().click(wait);
      await page.getByRole("dialog").waitFor(wait);
      found.push(...(await look("coach history", null)));
      await page.keyboard.press("Escape");
      assert.deepEqual(found, []);
    });

    await t.test("history's tabs, the program's page, the reviews and the carousel", async () => {
      const found = [];
      await navTo("History");
      await tab("Timeline").click(wait);
      await page
        .getByRole("group", { name: "Champions scope" })
        .getByRole("button", { name: "Conference", exact: true })
        .click(wait);
      await main().locator("tbody tr").first().waitFor(wait);
      found.push(...(await look("conference history")));
      for (const name of ["Rushmore", "Awards"]) {
        await tab(name).click(wait);
        await settle(page);
        found.push(...(await look(`history ${name}`)));
      }
      await navTo("Program");
      for (const name of ["Overview", "Program History"]) {
        await tab(name).click(wait);
        await settle(page);
        found.push(...(await look(`program ${name}`)));
      }
      for (const label of ["Team Review", "Conference Summary"]) {
        await navTo(label);
        await main().locator("h1").first().waitFor(wait);
        found.push(...(await look(label)));
      }
      // A coach of the carousel opens his stops and seasons in a dialog.
      await navTo("Evaluation");
      await main().locator(".carousel .faint .player-link").first().click(wait);
      await page.getByRole("dialog").waitFor(wait);
      found.push(...(await look("carousel coach", null)));
      await page.keyboard.press("Escape");
      assert.deepEqual(found, []);
    });

    await t.test("the award ceremony announcing and with its winners", async () => {
      await navTo("Awards");
      const found = [];
      const announce = page.getByRole("button", { name: "Announce Winner" });
      await announce.click(wait);
      const next = page.locator(".ceremony-next");
      await next.waitFor(wait);
      // The winner's card stands scaled up, which the detector's box-against-text measures do
      // not undo: read unscaled.
      const unscaled = await page.addStyleTag({
        content: ".ceremony-card.is-winner { transform: none !important; }",
      });
      found.push(
        ...(await look("awards announced", ".frame-body", () =>
          widthFaults(".ceremony-next", { least: 120 }),
        )),
      );
      await unscaled.evaluate((el) => el.remove());
      await page.getByRole("button", { name: "Skip to Winners" }).click(wait);
      await page.getByText("Your program").first().waitFor(wait);
      // A winner beside a long award keeps his name readable, and an open step its "✓".
      found.push(
        ...(await look("awards winners", ".frame-body", () =>
          widthFaults(".ceremony-step > span:last-child", { least: 10 }),
        )),
      );
      assert.deepEqual(found, []);
    });

    await t.test("a player's game log names its stages in chips", async () => {
      await navTo("Roster");
      const link = main().locator("tbody .player-link").first();
      await link.click(wait);
      const dialog = page.getByRole("dialog");
      await dialog.getByRole("group", { name: "Week" }).waitFor(wait);
      const found = await look("game log", null, () =>
        widthFaults(".week-strip > button[aria-pressed]", { most: 200 }),
      );
      assert.deepEqual(found, []);
      await page.keyboard.press("Escape");
    });

    await t.test("the next preseason's poll names last season's finishes", async () => {
      state = await advanceTo(invoke, state, "preseason");
      await reopen();
      await navTo("Rankings");
      await main().locator("tbody tr").first().waitFor(wait);
      assert.deepEqual(await look("next preseason Rankings"), []);
    });
    await page.close();
  },
);
