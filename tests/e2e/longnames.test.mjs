// The screens that hold a league's longest names, at 1280×800 and 1024×680, with the navigation
// on the left and across the top: a league of "The Fifty" whose every school, nickname, city, state
// and conference name stands at its bound and whose coach's names stand at theirs, walked through a
// year: the week report, Game Day live and final, the national field, the coaching carousel, the
// award ceremony, Program History, Recruiting through Signing Day, Training's foot and the Main
// Menu's drawing. Surnames, the award race's coaches at the bound, and a few numbers a real league
// rarely reaches are put into the replies on their way to the page. Each look is read for text
// that does not fit, is cut without "…", is drawn over other text or scrolls sideways
// (layoutFaults.mjs), for a title of the 13 at their bound that does not read whole or a table
// head over three lines (league.mjs titleFaults), and for what the detector cannot see (a title
// over many lines, the field below the fold, rows out of sight, a dugout player wrapped).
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
  startNextGame,
  strongest,
  wait,
  weekReport,
  windowSizes,
  settle,
} from "./league.mjs";
import { cutNotWhole, layoutFaults } from "./layoutFaults.mjs";

const shared = serverAndBrowser(["--seed", "23"]);
const invoke = invoker(shared);

// A program of the league that is not the player's, for replies that need one.
let other;
const surnames = ["Hollingsworth", "Killingsworth", "Christopherson", "Higginbotham"];

// Each command's reply with long names put in; the rest of the reply is the server's.
const lengthen = {
  season_week_report: (r) => {
    // The tag beside the most game chips has the least room.
    const most = r.series.reduce((a, b) => (b.games.length > a.games.length ? b : a), r.series[0]);
    if (most) most.conference = true;
    const hitter = r.honor_hitter ?? r.hitters[0];
    const pitcher = r.honor_pitcher ?? r.pitcher;
    r.honor_hitter = hitter && { ...hitter, h: 11, ab: 19, hr: 4, rbi: 18, bb: 13, sb: 12 };
    r.honor_pitcher = pitcher && { ...pitcher, outs: 27, h: 10, er: 10, bb: 11, so: 16 };
    return r;
  },
  // A year rarely sees three departures; each keeps a real program's school.
  evaluation: (r) => {
    const program = r.carousel[0] ?? { program_id: other.id, school: other.school };
    const entry = (departure, i) => ({
      program_id: program.program_id,
      school: program.school,
      prestige: 88,
      coach_id: 9000 + i,
      coach: `${boundCoach.firstName} ${surnames[i]}`,
      seasons: 12,
      departure,
      yours: false,
    });
    r.carousel = [entry("retired", 0), entry("fired", 1), entry("left", 2)];
    return r;
  },
  roster: (r) => {
    r.players.forEach((p, i) => (p.last_name = surnames[i % surnames.length]));
    return r;
  },
  recruits: (list) => list.map((r, i) => ({ ...r, last_name: surnames[i % surnames.length] })),
  // Every coach in the running has the longest names a coach may have.
  award_ceremony: (r) => {
    const name = `${boundCoach.firstName} ${boundCoach.lastName}`;
    r.coach_finalists = r.coach_finalists.map((c) => ({ ...c, name }));
    return r;
  },
};

async function longNames(route) {
  const { cmd } = route.request().postDataJSON();
  if (!lengthen[cmd]) return route.continue();
  const response = await route.fetch();
  const reply = await response.json();
  if (reply.ok) reply.value = lengthen[cmd](reply.value);
  return route.fulfill({ response, json: reply });
}

const eachSize = (page, check, name = "") => eachPlace(page, name, check);

// What the detector finds on the screen (the page and its pane; the navigation is read on its
// own) or in the open dialog, and whether the page scrolls sideways.
const faultsAt = (page, name, within = ".frame-body") =>
  eachSize(
    page,
    async () => {
      const { faults } = await page.evaluate(layoutFaults, within);
      faults.push(...(await boundTitleFaults(page, within ?? "[role=dialog]")));
      const wide = await page.evaluate(() => document.documentElement.scrollWidth - innerWidth);
      return wide > 0 ? [...faults, `the page scrolls sideways by ${wide}px`] : faults;
    },
    name,
  );

// The rows of a table in view: not under its sticky header, not under its pane's sticky foot,
// not below the fold. `scrolled`: once its pane is scrolled to bring the table to its top, as a
// player does to read a table below the pane's first screen.
const rowsInView = (table, scrolled = false) =>
  table.evaluate((el, scrolled) => {
    const pane = el.closest(".detail");
    if (scrolled && pane)
      pane.scrollTop += el.getBoundingClientRect().top - pane.getBoundingClientRect().top;
    const head = el.querySelector("thead")?.getBoundingClientRect().bottom ?? 0;
    let bottom = innerHeight;
    for (let a = el.parentElement; a; a = a.parentElement)
      if (/auto|scroll|hidden/.test(getComputedStyle(a).overflowY))
        bottom = Math.min(bottom, a.getBoundingClientRect().bottom);
    const foot = pane?.querySelector(":scope > .detail-foot");
    if (foot && !foot.contains(el)) bottom = Math.min(bottom, foot.getBoundingClientRect().top);
    return [...el.querySelectorAll("tbody tr")].filter((tr) => {
      const r = tr.getBoundingClientRect();
      return r.top >= head - 1 && r.bottom <= bottom + 1;
    }).length;
  }, scrolled);

const navTo = sidebarTo;

// The bar across the top's "More" menu, opened where the bar has one: what does not fit in it.
async function moreMenuFaults(page) {
  const more = page.locator(".shell-nav-top .nav-item[aria-haspopup=menu]");
  if ((await more.count()) === 0) return [];
  await more.click(wait);
  await page.getByRole("menu").waitFor(wait);
  const { faults } = await page.evaluate(layoutFaults, ".nav-more-menu");
  await page.keyboard.press("Escape");
  await page.getByRole("menu").waitFor({ state: "detached", ...wait });
  return faults.map((f) => `More menu: ${f}`);
}

// The dugout's tables keep each player to one line: his name gives way before it wraps, and the
// final's schools keep to two lines.
const dugoutLines = (page) =>
  page.evaluate(() => {
    const faults = [];
    // Lines of a cell: its boxes, top to bottom, a new line where one starts below the last.
    const lines = (el) => {
      const range = document.createRange();
      range.selectNodeContents(el);
      const boxes = [...range.getClientRects()].filter((r) => r.height > 0);
      let count = 0;
      let bottom = -Infinity;
      for (const box of boxes.sort((a, b) => a.top - b.top)) {
        if (box.top >= bottom - 1) count += 1;
        bottom = box.top >= bottom - 1 ? box.bottom : Math.max(bottom, box.bottom);
      }
      return count;
    };
    for (const row of document.querySelectorAll(".detail .dt tbody tr")) {
      const name = row.cells[0].textContent;
      if (lines(row.cells[0]) > 1) faults.push(`the dugout's ${name} takes more than a line`);
    }
    for (const school of document.querySelectorAll(".gd-final-team > .player-link")) {
      const style = getComputedStyle(school);
      const line = parseFloat(style.lineHeight) || 1.2 * parseFloat(style.fontSize);
      if (school.clientHeight > 2.5 * line)
        faults.push(`the final's ${school.textContent} takes more than two lines`);
    }
    return faults;
  });

test("names at their bounds fit at 1280×800 and 1024×680", { timeout: 900000 }, async (t) => {
  let state = await newBoundsLeague(invoke, "Long Names", fiftyRules(), strongest);
  other = (await invoke("list_programs")).find((p) => p.id !== state.user_program_id);
  let page;

  await t.test("the Main Menu's ballpark keeps beside the menu panel", async () => {
    page = await shared.browser.newPage();
    await page.goto(shared.server.url + "/");
    await page.getByRole("button", { name: "Continue", exact: true }).waitFor(wait);
    const faults = await eachSize(page, () =>
      page.evaluate(() => {
        const park = document.querySelector(".ballpark").getBoundingClientRect();
        const panel = document.querySelector(".menu-panel").getBoundingClientRect();
        return park.left < panel.right - 1
          ? `the drawing starts at ${park.left} under the panel`
          : null;
      }),
    );
    assert.deepEqual(faults, []);
  });

  await t.test("the Main Menu's Load list shows each long save name whole on hover", async () => {
    const menu = await shared.browser.newPage();
    // Two saves named for the player's school, told apart only at their ends.
    const programs = await invoke("list_programs");
    const { school } = programs.find((p) => p.id === state.user_program_id);
    await menu.route("**/invoke", async (route) => {
      if (route.request().postDataJSON().cmd !== "list_saves") return route.continue();
      const response = await route.fetch();
      const reply = await response.json();
      const [save] = reply.value;
      reply.value = [
        { ...save, name: `${school} Dynasty` },
        { ...save, id: "rebuild", name: `${school} Rebuild` },
      ];
      return route.fulfill({ response, json: reply });
    });
    await menu.goto(shared.server.url + "/");
    await menu.locator(".save-row").nth(1).waitFor(wait);
    const found = await eachSize(menu, () => menu.evaluate(cutNotWhole, ".save-list"));
    assert.deepEqual(found, []);
    await menu.close();
  });

  const reopen = async () => {
    await page?.close();
    page = await shared.browser.newPage({
      viewport: { width: windowSizes[0][0], height: windowSizes[0][1] },
      reducedMotion: "reduce",
    });
    await page.route("**/invoke", longNames);
    await openSave(shared, page);
    // Toasts come and go on their own clock; what they cover is not these screens' fault.
    await page.addStyleTag({ content: ".toast-host { display: none !important; }" });
    await page.evaluate(() => localStorage.setItem("gameday.speed", "instant"));
  };
  await reopen();

  await t.test("Training: the picks left stand clear of the train button", async () => {
    await navTo(page, "Training");
    const foot = page.locator(".detail-foot");
    await foot.getByRole("button").waitFor(wait);
    const faults = await eachSize(page, () =>
      foot.evaluate((el) => {
        const a = el.querySelector(".muted").getBoundingClientRect();
        const b = el.querySelector("button").getBoundingClientRect();
        const apart = a.right + 8 <= b.left || a.bottom <= b.top || b.bottom <= a.top;
        return apart ? null : `"picks left" ends at ${a.right}, the button starts at ${b.left}`;
      }),
    );
    assert.deepEqual(faults, []);
  });

  // The navigation itself, on the left and across the top, on a screen with a school's names.
  await t.test("the navigation holds the school's names", async () => {
    await navTo(page, "Preview");
    const found = await eachSize(
      page,
      async ({ position }) => {
        const { faults } = await page.evaluate(layoutFaults, ".frame");
        faults.push(...(await moreMenuFaults(page)));
        return faults.map((f) => `${position}: ${f}`);
      },
      "navigation",
    );
    assert.deepEqual(found, []);
  });

  await t.test("the week report holds a long school's line, tags and honours", async () => {
    state = await advanceTo(invoke, state, "regular_season");
    await reopen();
    await page.locator(".phase-buttons").getByRole("button", { name: "Sim Week 1" }).click(wait);
    const report = weekReport(page, "Week 1 report");
    await report.locator(".sr-honor").first().waitFor(wait);
    const found = await faultsAt(page, "week report", null);
    // A tag pushed past its row's end by a long school is clipped by the row, unseen by the detector.
    found.push(
      ...(await eachSize(page, () =>
        report.locator(".sr-opponent .tag").evaluateAll((tags) => {
          for (const tag of tags) {
            const r = tag.getBoundingClientRect();
            const p = tag.parentElement.getBoundingClientRect();
            const seen = Math.min(r.right, p.right) - Math.max(r.left, p.left);
            if (seen < tag.scrollWidth - 1) return `the tag "${tag.textContent}" is cut`;
          }
          return null;
        }),
      )),
    );
    assert.deepEqual(found, []);
    await page.keyboard.press("Escape");
    await report.waitFor({ state: "detached", ...wait });
  });

  await t.test("Game Day: the live game and the final hold both schools", async () => {
    const header = (name) =>
      page.locator(".page-header-actions").getByRole("button", { name, exact: true });
    const dugout = (name) =>
      page.getByRole("group", { name: "Dugout" }).getByRole("button", { name, exact: true });
    await startNextGame(page);
    const found = await faultsAt(page, "game day live");
    found.push(...(await eachSize(page, () => dugoutLines(page), "game day live dugout")));
    // The title on a line or two, each school in it readable, the field in view (and the pace row
    // at 1280), the dugout's tabs on one line.
    found.push(
      ...(await eachSize(page, ({ width, position }) =>
        page.evaluate(
          ([wide, top]) => {
            const faults = [];
            const title = document.querySelector(".view-game h1");
            const line = parseFloat(getComputedStyle(title).lineHeight);
            const lines = Math.round(title.getBoundingClientRect().height / line);
            if (lines > 2) faults.push(`the title takes ${lines} lines`);
            // Each school keeps enough of its name to be told apart, not a stub and its "…".
            for (const school of title.querySelectorAll(".cut-text")) {
              const ems = school.clientWidth / parseFloat(getComputedStyle(school).fontSize);
              if (ems < 4) faults.push(`"${school.title}" is cut to ${ems.toFixed(1)} em`);
            }
            const field = document.querySelector(".gd-stage-main").firstElementChild;
            // The whole field in view; a narrow window puts the batter first, and a third shows.
            // Under the bar across the top the narrow window's field is the navigation's to make
            // room for.
            const f = field.getBoundingClientRect();
            const shown = wide ? f.height : f.height / 3;
            if (!(top && !wide) && f.top + shown > innerHeight + 1)
              faults.push("the field is below the fold");
            const pace = document.querySelector(".gd-pace-row").getBoundingClientRect();
            if (wide && pace.bottom > innerHeight + 1) faults.push("Stops/Speed is below the fold");
            const tabs = [...document.querySelectorAll("[aria-label=Dugout] button")];
            const tops = new Set(tabs.map((b) => Math.round(b.getBoundingClientRect().top)));
            if (tops.size > 1) faults.push("the dugout's tabs wrap");
            return faults;
          },
          [width >= 1280, position === "top"],
        ),
      )),
    );
    await header("Sim to End").click(wait);
    await page.getByRole("button", { name: "Staff Finishes It" }).click(wait);
    await page.locator(".page-header h1").filter({ hasText: "Final" }).waitFor(wait);
    found.push(...(await faultsAt(page, "game day final")));
    await dugout("Box").click(wait);
    found.push(...(await faultsAt(page, "game day final box")));
    found.push(...(await eachSize(page, () => dugoutLines(page), "game day final dugout")));
    assert.deepEqual(found, []);
  });

  await t.test("the national field fills its room and names every school", async () => {
    state = await invoke("game_state");
    state = await advanceTo(invoke, state, "postseason_wrap");
    await reopen();
    await navTo(page, "Postseason");
    await page.getByRole("button", { name: "Field of 32", exact: true }).click(wait);
    const tree = page.getByRole("group", { name: "National field" });
    await tree.locator(".tree-slot.decided").first().waitFor(wait);
    const found = (await faultsAt(page, "national field")).filter((f) => f.includes("tree-"));
    found.push(
      ...(await eachSize(page, () =>
        tree.evaluate((el) => {
          const right = [...el.querySelectorAll(".tree-column")].at(-1).getBoundingClientRect();
          const room = el.getBoundingClientRect().right - right.right;
          return room > 24 ? `${Math.round(room)}px left unused beside the tree` : null;
        }),
      )),
    );
    assert.deepEqual(found, []);
  });

  await t.test("the coaching carousel keeps a long school and its departure inside", async () => {
    await navTo(page, "Evaluation");
    await page.locator(".carousel li").first().waitFor(wait);
    const found = (await faultsAt(page, "carousel")).filter((f) =>
      /carousel|Retired|Fired|Left|Maximilian/.test(f),
    );
    // Text that runs out of the panel: the cards widen with it, so the panel is the edge.
    found.push(
      ...(await eachSize(page, () =>
        page.locator(".evaluation-side").evaluate((panel) => {
          const edge = panel.getBoundingClientRect().right;
          const out = [...panel.querySelectorAll(".carousel *")].find(
            (el) => el.getBoundingClientRect().right > edge + 1,
          );
          return out ? `"${out.textContent}" runs out of the panel` : null;
        }),
      )),
    );
    assert.deepEqual(found, []);
  });

  await t.test("the award ceremony's winners stay inside their pane and in sight", async () => {
    await navTo(page, "Awards");
    await page.getByRole("button", { name: "Skip to Winners" }).click(wait);
    await page.getByText("Your program").first().waitFor(wait);
    const found = await faultsAt(page, "awards winners");
    // Every step's winner in the pane, beside its label, inside the pane's width.
    found.push(
      ...(await eachSize(page, () =>
        page.locator(".ceremony-step").evaluateAll((steps) =>
          steps.flatMap((step) => {
            const pane = step.closest(".detail") ?? step.parentElement;
            const edge = pane.getBoundingClientRect().right;
            return [...step.children]
              .filter((el) => el.getBoundingClientRect().right > edge + 1)
              .map((el) => `"${el.textContent.slice(0, 40)}" runs past the pane`);
          }),
        ),
      )),
    );
    assert.deepEqual(found, []);
  });

  await t.test("Program History's seasons hold the coach's names", async () => {
    await navTo(page, "History");
    await page.getByRole("main").getByRole("button", { name: "Program History" }).click(wait);
    await page.getByRole("main").locator("tbody tr").first().waitFor(wait);
    assert.deepEqual(await faultsAt(page, "program history"), []);
  });

  await t.test("Recruiting through Signing Day holds the schools and the names", async () => {
    state = await advanceTo(invoke, state, "recruiting");
    // The primer of the first visit opens over the page.
    await reopen();
    await page.getByRole("dialog").waitFor(wait);
    const found = [];
    // Its interest bars name the league's schools: cut, each reads whole on hover.
    found.push(...(await eachSize(page, () => page.evaluate(cutNotWhole, null), "primer")));
    await page.keyboard.press("Escape");
    await navTo(page, "Recruiting");
    const main = () => page.getByRole("main");
    await main().getByRole("button", { name: "Add Suggested" }).first().click(wait);
    await main().locator("tbody tr").first().waitFor(wait);
    found.push(...(await faultsAt(page, "recruiting targets")));
    // The bar across the top takes two rows of a narrow window's board and one of its pane's
    // interest table.
    found.push(
      ...(await eachSize(page, async ({ width, position }) => {
        const under = position === "top" && width < 1280;
        const rows = await rowsInView(main().locator("table").first());
        const schools = await rowsInView(page.locator(".detail table").first());
        return [
          rows < (under ? 6 : 8) && `only ${rows} targets in view`,
          schools < (under ? 2 : 3) &&
            `only ${schools} schools of the first target's interest table in view`,
        ].filter(Boolean);
      })),
    );
    await main().getByRole("button", { name: "Roster", exact: true }).click(wait);
    await main().locator(".roster-cell").first().waitFor(wait);
    found.push(...(await faultsAt(page, "roster board")));

    // A scouting at each size, and the first one's receipt after the window shrinks: the
    // receipt shows clear of the pane's foot.
    const receipt = page.locator(".receipt");
    const clear = async (label) => {
      await settle(page);
      const fault = await receipt.evaluate((el) => {
        const r = el.getBoundingClientRect();
        for (const y of [r.top + 4, r.top + r.height / 2, r.bottom - 4]) {
          const hit = document.elementFromPoint(r.left + r.width / 2, y);
          if (!hit || !el.contains(hit)) return `the receipt is under ${hit?.className}`;
        }
        return null;
      });
      if (fault) found.push(`${label}: ${fault}`);
    };
    await main().getByRole("button", { name: "Board", exact: true }).click(wait);
    for (const [i, [width, height]] of windowSizes.entries()) {
      await page.setViewportSize({ width, height });
      if (i > 0) await clear(`@${width}, scouted at ${windowSizes[0][0]}`);
      await main().locator("tbody tr").nth(i).click(wait);
      await page.getByRole("button", { name: "Scout (S)" }).click(wait);
      await receipt.waitFor(wait);
      await clear(`@${width}`);
    }
    await page.setViewportSize({ width: windowSizes[0][0], height: windowSizes[0][1] });
    // The scouted recruit's pane: its interest table, below his ratings, shows schools, not a
    // sliver, once the pane is scrolled to it.
    found.push(...(await faultsAt(page, "recruit pane")));
    found.push(
      ...(await eachSize(page, async () => {
        const rows = await rowsInView(page.locator(".detail table").first(), true);
        return rows < 5 ? `only ${rows} schools of the interest table in view` : null;
      })),
    );

    // A scouted pitcher's pane, come back to after scouting the next one: his five ratings take
    // two rows of tiles, and the interest table still shows its leading schools above the pitch
    // buttons. The bar across the top leaves a narrow window's pane the room for its heading only.
    await main()
      .getByRole("group", { name: "Position" })
      .getByRole("button", { name: "Pitcher" })
      .click(wait);
    const showPitcher = async (i) => {
      const row = main().locator("tbody tr").nth(i);
      await row.click(wait);
      // The pane names him as the back end does; the board's surnames are lengthened.
      const first = await row.locator(".recruit-first").textContent();
      await page.locator(".detail h2", { hasText: first }).waitFor(wait);
      const scoutHim = page.getByRole("button", { name: "Scout (S)" });
      if (await scoutHim.count()) await scoutHim.click(wait);
      await page.locator(".scout-tiles").waitFor(wait);
    };
    await showPitcher(0);
    await showPitcher(1);
    await showPitcher(0);
    found.push(
      ...(await eachSize(
        page,
        async ({ width, position }) => {
          await page.locator(".detail").evaluate((pane) => (pane.scrollTop = 0));
          const least = width >= 1280 ? (position === "top" ? 2 : 3) : position === "top" ? 0 : 2;
          const rows = await rowsInView(page.locator(".detail table").first());
          return rows < least
            ? `only ${rows} schools of a scouted pitcher's interest in view`
            : null;
        },
        "scouted pitcher",
      )),
    );
    // His pitch, played by the staff: the result's ladder names the schools, each whole on hover.
    await page.locator(".detail").getByText("Auto-pitch").click(wait);
    await page.locator(".coach-button:enabled").first().click(wait);
    await page.getByRole("dialog").locator(".pitch-ladder").waitFor(wait);
    found.push(...(await eachSize(page, () => page.evaluate(cutNotWhole, null), "pitch ladder")));
    await page.getByRole("dialog").getByRole("button", { name: /^Done/ }).click(wait);

    // The week's report names each school beside its own recruit.
    await page.getByRole("button", { name: "CPU Finish Week" }).click(wait);
    const report = page.getByRole("dialog");
    await report.waitFor(wait);
    found.push(...(await faultsAt(page, "recruiting week report", null)));
    await page.keyboard.press("Escape");

    state = await invoke("game_state");
    while (state.recruiting_week <= 4) state = await invoke("end_recruiting_week");
    await reopen();
    await dismissDialogs(page);
    await navTo(page, "Recruiting");
    await page.getByRole("group", { name: "Signing Day view" }).waitFor(wait);
    await main().locator("tbody tr").first().waitFor(wait);
    found.push(...(await faultsAt(page, "signing day")));
    found.push(
      ...(await eachSize(page, async () => {
        const rows = await rowsInView(main().locator("table").first());
        return rows < 5 ? `only ${rows} leads in view` : null;
      })),
    );
    // The leads table keeps its last column, "If You Pass", inside its page.
    found.push(
      ...(await eachSize(page, () =>
        main()
          .locator(".dt-wrap")
          .first()
          .evaluate((wrap) =>
            wrap.scrollWidth > wrap.clientWidth + 1
              ? `the leads table is ${wrap.scrollWidth - wrap.clientWidth}px wider than its page`
              : null,
          ),
      )),
    );
    // A wave signed on the page: each signee card's "Signed" stamp leaves his stars in sight.
    const clearPicks = main().getByRole("button", { name: "Clear", exact: true });
    if (await clearPicks.isEnabled()) await clearPicks.click(wait);
    for (const i of [0, 1]) await main().getByRole("checkbox").nth(i).click(wait);
    await main()
      .getByRole("button", { name: /^Sign \d/ })
      .click(wait);
    const show = page.getByRole("dialog", { name: "Signing results" });
    await show.locator(".signee-card").first().waitFor(wait);
    found.push(
      ...(await eachSize(
        page,
        () =>
          show.locator(".signee-card").evaluateAll((cards) =>
            cards.flatMap((card) => {
              const a = card.querySelector(".signed-stamp").getBoundingClientRect();
              const b = card.querySelector(".stars").getBoundingClientRect();
              const over =
                a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
              return over ? [`the stamp covers the stars of ${card.textContent.slice(0, 30)}`] : [];
            }),
          ),
        "signing results",
      )),
    );
    await page.keyboard.press("Escape");
    await show.waitFor({ state: "detached", ...wait });

    state = await invoke("finish_signing");
    await reopen();
    await dismissDialogs(page);
    await navTo(page, "Recruiting");
    await main().locator("tbody tr").first().waitFor(wait);
    found.push(...(await faultsAt(page, "after signing day")));
    assert.deepEqual(found, []);
  });
  await page.close();
});
