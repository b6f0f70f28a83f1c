// The tournament race once the regular season is played, in a league of "The Fifty" with every
// name at its bound and two programs moving: on Standings and the conference page every row is
// in (its "x") or out, and they are the programs the conference tournament seeds; after the
// postseason the national champion's Rankings pane says how its season ended, and Standings, the
// conference page and Promotion & Relegation show the regular season's RPI the places were set
// on. Each screen is read at both window sizes with the navigation in each place, and
// photographed with CORVANE_SHOTS set.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  dismissDialogs,
  eachPlace,
  fiftyRules,
  invoker,
  navItem,
  newBoundsLeague,
  openSave,
  strongest,
  wait,
  windowSizes,
} from "./league.mjs";
import { layoutFaults } from "./layoutFaults.mjs";

const shared = serverAndBrowser(["--seed", "303"]);
const invoke = invoker(shared);

const layoutAt = (page, name) =>
  eachPlace(
    page,
    name,
    async () => (await page.evaluate(layoutFaults, ".frame-body")).faults,
    "berths-",
  );

// Each row's school and whether it carries the clinch mark or the out mark.
const rowMarks = (rows) =>
  rows.evaluateAll((trs) =>
    trs.map((tr) => ({
      school: tr.querySelector(".player-link")?.textContent.replace(/\u00a0x$/, ""),
      clinched: tr.querySelector(".clinch") !== null,
      out: tr.classList.contains("out"),
    })),
  );

// Until the detail pane is the school's.
const paneShows = (page, school) =>
  page.waitForFunction(
    (name) => document.querySelector(".standings-band .band-school")?.textContent.includes(name),
    school,
    wait,
  );

const seededSchools = (brackets, table) =>
  new Set(
    brackets
      .filter((b) => b.stage === "conference" && Math.floor(b.number / 10) === table.conference_id)
      .flatMap((b) => b.teams.map((t) => t.school)),
  );

test(
  "berth marks, the season's end and the figures behind the moves",
  { timeout: 600000 },
  async (t) => {
    let state = await newBoundsLeague(invoke, "Berths", fiftyRules({ promotion: 2 }), strongest);
    state = await advanceTo(invoke, state, "regular_season");
    state = await invoke("sim", { scope: "phase" });
    assert.equal(state.can_advance, true, "the regular season is played");
    const tables = await invoke("standings");
    const mine = tables.find((tb) => tb.rows.some((r) => r.program_id === state.user_program_id));
    const page = await shared.browser.newPage({
      viewport: { width: windowSizes[0][0], height: windowSizes[0][1] },
    });
    await openSave(shared, page);
    await page.addStyleTag({ content: ".toast-host { display: none !important; }" });
    const expected = mine.rows.map((r, i) => ({
      school: r.school,
      clinched: i < mine.berths,
      out: i >= mine.berths,
    }));

    await t.test("Standings: every row in or out once no game is left", async () => {
      await navItem(page, "Standings").click(wait);
      const rows = page.locator(".standings-table tbody tr");
      await rows.first().waitFor(wait);
      assert.deepEqual(await rowMarks(rows), expected);
      assert.match(
        await page.locator(".standings-legend").innerText(),
        new RegExp(`Top ${mine.berths} to the tournament`),
      );
      assert.deepEqual(await layoutAt(page, "standings"), []);
    });

    await t.test("the conference page marks the same rows", async () => {
      await page.locator(".standings-legend").getByRole("button", { name: mine.name }).click();
      await page.getByRole("button", { name: "Full standings" }).click(wait);
      const rows = page.getByRole("table", { name: `${mine.name} standings` }).locator("tbody tr");
      await rows.first().waitFor(wait);
      assert.deepEqual(await rowMarks(rows), expected);
      assert.deepEqual(await layoutAt(page, "conference"), []);
    });

    await t.test("the marked programs are the ones the tournament seeds", async () => {
      state = await invoke("advance");
      assert.equal(state.phase, "postseason");
      const brackets = await invoke("brackets");
      for (const table of await invoke("standings")) {
        const marked = new Set(
          table.rows.filter((r) => r.berth === "clinched").map((r) => r.school),
        );
        assert.deepEqual(marked, seededSchools(brackets, table), table.abbrev);
      }
    });

    await t.test("after the postseason the champion's pane says how it ended", async () => {
      state = await advanceTo(invoke, state, "postseason_wrap");
      const champion = (await invoke("standings"))
        .flatMap((tb) => tb.rows)
        .find((r) => r.finish === "champion");
      await openSave(shared, page);
      await page.addStyleTag({ content: ".toast-host { display: none !important; }" });
      await dismissDialogs(page);
      await navItem(page, "Rankings").click(wait);
      const row = page
        .locator(".stand-table tbody tr")
        .filter({ hasText: champion.school })
        .first();
      await row.locator("td").first().click(wait); // beside the school's link, which opens its page
      const eyebrow = page.locator(".standings-band .eyebrow");
      await paneShows(page, champion.school);
      assert.match(await eyebrow.innerText(), /· National Champion$/i);
      assert.doesNotMatch(await eyebrow.innerText(), /Clinched a berth/i);
      assert.deepEqual(await layoutAt(page, "rankings-champion"), []);
    });

    await t.test(
      "after the postseason Standings and the conference page show the RPI the places were set on",
      async () => {
        const after = await invoke("standings");
        // A table whose level pair the postseason turned against its places, else the player's.
        const level = (a, b) =>
          a.conf_w * (b.conf_w + b.conf_l) === b.conf_w * (a.conf_w + a.conf_l);
        const turned = (tb) =>
          tb.rows.some(
            (r, i) => i > 0 && level(tb.rows[i - 1], r) && tb.rows[i - 1].rpi_rank > r.rpi_rank,
          );
        const table = after.find(turned) ?? after.find((tb) => tb.name === mine.name);
        t.diagnostic(
          `${table.abbrev} ${turned(table) ? "turned by the postseason" : "as it stood"}`,
        );
        await navItem(page, "Standings").click(wait);
        const trigger = page.getByRole("button", { name: "Conference", exact: true });
        await trigger.click(wait);
        await page.getByRole("option", { name: table.name }).click();
        await page.waitForFunction(
          (school) =>
            document
              .querySelector(".standings-table tbody tr .player-link")
              ?.textContent.startsWith(school),
          table.rows[0].school,
          wait,
        );
        const head = page.locator(".standings-table thead tr:last-child th");
        const labels = await head.allInnerTexts();
        const column = labels.findIndex((text) => text.trim() === "RPI");
        const cells = await page
          .locator(`.standings-table tbody tr td:nth-child(${column + 1})`)
          .allInnerTexts();
        assert.deepEqual(
          cells,
          table.rows.map((r) => String(r.regular_rpi_rank)),
        );
        for (let i = 1; i < table.rows.length; ++i)
          if (level(table.rows[i - 1], table.rows[i]))
            assert.ok(
              table.rows[i - 1].regular_rpi_rank < table.rows[i].regular_rpi_rank,
              table.rows[i].school,
            );
        assert.equal(
          await head.nth(column).getAttribute("title"),
          "Regular-season RPI rank, which set the places",
        );
        // A program the postseason moved: its pane names both ranks.
        const moved = table.rows.find((r) => r.regular_rpi_rank !== r.rpi_rank);
        if (moved) {
          const row = page.locator(".standings-table tbody tr").filter({ hasText: moved.school });
          await row.first().locator("td").first().click(wait);
          await paneShows(page, moved.school);
          assert.match(
            await page.locator(".standings-band .band-line").innerText(),
            new RegExp(`RPI ${moved.rpi_rank}$`),
          );
          assert.match(
            await page.locator('dt:text-is("Regular-season RPI") + dd').innerText(),
            new RegExp(`^${moved.regular_rpi_rank}(st|nd|rd|th)$`),
          );
        }
        assert.deepEqual(await layoutAt(page, "standings-after"), []);

        await page.locator(".standings-legend").getByRole("button", { name: table.name }).click();
        await page.getByRole("button", { name: "Full standings" }).click(wait);
        const board = page.getByRole("table", { name: `${table.name} standings` });
        await board.locator("tbody tr").first().waitFor(wait);
        assert.deepEqual(
          await board.locator("tbody tr td:last-child").allInnerTexts(),
          table.rows.map((r) => String(r.regular_rpi_rank)),
        );
        assert.deepEqual(await layoutAt(page, "conference-after"), []);
      },
    );

    await t.test("Promotion & Relegation shows the RPI the places were set on", async () => {
      const moves = await invoke("promotions", { programId: state.user_program_id });
      const mover = moves.tiers.flatMap((tier) => tier.promoted)[0];
      await navItem(page, "Promotion & Relegation").click(wait);
      const board = page.getByRole("table", { name: "Promotion and relegation" });
      await board.waitFor(wait);
      const line = board.locator("li").filter({ hasText: mover.school }).first();
      assert.match(await line.innerText(), new RegExp(`RPI ${mover.regular_rpi_rank}$`));
      assert.match(
        await page.locator(".view-promotion").innerText(),
        /Conference record, then regular-season RPI\./,
      );
      assert.deepEqual(await layoutAt(page, "promotion"), []);
    });
    await page.close();
  },
);
