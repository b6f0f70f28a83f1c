// The screens that hold a league's longest names, at 1280×800 and 1024×680: the week report,
// the national field, the coaching carousel, the recruiting roster board, the recruit's receipt,
// Training's foot and the Main Menu's drawing. The replies are rewritten on their way to the page
// to carry the longest school and surnames the shipped data has; each look is read for text that
// does not fit (layoutFaults.mjs) and for what the detector cannot see (room left unused, text
// under a pane's sticky foot or out of its card, two pieces of a foot touching).
import assert from "node:assert/strict";
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  fiftyRules,
  invoker,
  newFiftyLeague,
  openSave,
  shoot,
  strongest,
  wait,
  weekReport,
} from "./league.mjs";
import { layoutFaults } from "./layoutFaults.mjs";

const shared = serverAndBrowser(["--seed", "23"]);
const invoke = invoker(shared);

const sizes = [
  [1280, 800],
  [1024, 680],
];
const school = "Saginaw Bay Christian Polytechnic";
const surnames = ["Hollingsworth", "Killingsworth", "Christopherson", "Higginbotham"];

// Each command's reply with long names put in; the rest of the reply is the server's.
const lengthen = {
  season_week_report: (r) => {
    for (const s of r.series) s.opponent = school;
    // The tag beside the most game chips has the least room.
    const most = r.series.reduce((a, b) => (b.games.length > a.games.length ? b : a), r.series[0]);
    if (most) most.conference = true;
    const hitter = r.honor_hitter ?? r.hitters[0];
    const pitcher = r.honor_pitcher ?? r.pitcher;
    r.honor_hitter = hitter && { ...hitter, school, h: 11, ab: 19, hr: 4, rbi: 18, bb: 13, sb: 12 };
    r.honor_pitcher = pitcher && { ...pitcher, school, outs: 27, h: 10, er: 10, bb: 11, so: 16 };
    return r;
  },
  brackets: (list) =>
    list.map((b) => ({
      ...b,
      name: b.stage === "regional" ? `${school} Regional` : b.name,
      teams: b.teams.map((t) => ({ ...t, school })),
    })),
  evaluation: (r) => {
    const entry = (departure, i) => ({
      program_id: r.carousel[0]?.program_id ?? 1,
      school,
      prestige: 88,
      coach_id: 9000 + i,
      coach: `Pat ${surnames[i]}`,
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
};

async function longNames(route) {
  const { cmd } = route.request().postDataJSON();
  if (!lengthen[cmd]) return route.continue();
  const response = await route.fetch();
  const reply = await response.json();
  if (reply.ok) reply.value = lengthen[cmd](reply.value);
  return route.fulfill({ response, json: reply });
}

// The faults at both sizes; `keep` picks the lines that belong to the screen under test.
async function faultsAt(page, name, keep = () => true) {
  const found = [];
  for (const [width, height] of sizes) {
    await page.setViewportSize({ width, height });
    await page.waitForTimeout(300);
    const { faults } = await page.evaluate(layoutFaults);
    found.push(...faults.filter(keep).map((f) => `${name} @${width}: ${f}`));
    const wide = await page.evaluate(() => document.documentElement.scrollWidth - innerWidth);
    if (wide > 0) found.push(`${name} @${width}: the page scrolls sideways by ${wide}px`);
  }
  await shoot(page, name.replace(/\W+/g, "-"), 800, { fullPage: false, hideToasts: true });
  await page.setViewportSize({ width: sizes[0][0], height: sizes[0][1] });
  return found;
}

async function eachSize(page, check) {
  const found = [];
  for (const [width, height] of sizes) {
    await page.setViewportSize({ width, height });
    await page.waitForTimeout(300);
    const fault = await check();
    if (fault) found.push(`@${width}: ${fault}`);
  }
  await page.setViewportSize({ width: sizes[0][0], height: sizes[0][1] });
  return found;
}

const navTo = async (page, label) => {
  await page
    .locator(".sidebar .nav-item")
    .filter({ hasText: new RegExp(`^${label}\\d*$`) })
    .first()
    .click(wait);
  await page.getByRole("heading", { name: label, exact: true }).first().waitFor(wait);
};

test("the longest names fit at 1280×800 and 1024×680", { timeout: 540000 }, async (t) => {
  let state = await newFiftyLeague(invoke, "Long Names", fiftyRules(), strongest);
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

  const reopen = async () => {
    await page?.close();
    page = await shared.browser.newPage({
      viewport: { width: sizes[0][0], height: sizes[0][1] },
      reducedMotion: "reduce",
    });
    await page.route("**/invoke", longNames);
    await openSave(shared, page);
    // Toasts come and go on their own clock; what they cover is not these screens' fault.
    await page.addStyleTag({ content: ".toast-host { display: none !important; }" });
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

  await t.test("the week report holds a long school's line, tags and honours", async () => {
    state = await advanceTo(invoke, state, "regular_season");
    await reopen();
    await page.locator(".phase-buttons").getByRole("button", { name: "Sim Week 1" }).click(wait);
    const report = weekReport(page, "Week 1 report");
    await report.locator(".sr-honor").first().waitFor(wait);
    const found = await faultsAt(page, "week report");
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
  });

  await t.test("the national field fills its room and names every school", async () => {
    state = await advanceTo(invoke, state, "postseason_wrap");
    await reopen();
    await navTo(page, "Postseason");
    await page.getByRole("button", { name: "Field of 32", exact: true }).click(wait);
    const tree = page.getByRole("group", { name: "National field" });
    await tree.locator(".tree-slot.decided").first().waitFor(wait);
    const found = await faultsAt(page, "national field", (f) => f.includes("tree-"));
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
    const mine = (f) => /Saginaw|Retired|Fired|Left|carousel/.test(f);
    const found = await faultsAt(page, "carousel", mine);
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

  await t.test(
    "recruiting: the roster board names every player, the receipt stays in view",
    async () => {
      state = await advanceTo(invoke, state, "recruiting");
      // The primer of the first visit opens over the page.
      await reopen();
      await page.getByRole("dialog").waitFor(wait);
      await page.keyboard.press("Escape");
      await navTo(page, "Recruiting");
      const main = page.getByRole("main");
      await main.getByRole("button", { name: "Add Suggested" }).first().click(wait);
      await main.locator("tbody tr").first().waitFor(wait);
      await main.getByRole("button", { name: "Roster", exact: true }).click(wait);
      await main.locator(".roster-cell").first().waitFor(wait);
      const found = await faultsAt(page, "roster board", (f) => f.includes("roster-"));

      // A scouting at each size, and the first one's receipt after the window shrinks: the
      // receipt shows clear of the pane's foot.
      const receipt = page.locator(".receipt");
      const clear = async (label) => {
        await page.waitForTimeout(800);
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
      await main.getByRole("button", { name: "Board", exact: true }).click(wait);
      for (const [i, [width, height]] of sizes.entries()) {
        await page.setViewportSize({ width, height });
        if (i > 0) await clear(`@${width}, scouted at ${sizes[0][0]}`);
        await main.locator("tbody tr").nth(i).click(wait);
        await page.getByRole("button", { name: "Scout (S)" }).click(wait);
        await receipt.waitFor(wait);
        await clear(`@${width}`);
      }
      assert.deepEqual(found, []);
    },
  );
  await page.close();
});
