// Two seasons of "The Hundred", tiered with promotion on, a field of 64, its schools, nicknames,
// cities and conferences at their bounds in Hebrew, Arabic and names mixing them with Latin
// (boundScripts.mjs), its 13 titles at their bound of 100 characters in the scripts a line breaks
// apart from Latin (scriptTitles.mjs), four of them a single word of Hebrew, Arabic, Syriac or
// Tibetan, and the player at a school in Hebrew. The screens that draw the titles are walked at
// both sizes with the navigation on the left and across the top (tabWalk.mjs): League Setup's
// rules, the first season's Postseason and its year end, the preseason between, and the second
// season's Postseason, year end and history, where Rushmore's faces hold both seasons' honours.
// A view fails on text cut at its start or with no "…", run past its box or scrolling the page
// sideways, and on a name or title of the universe not set apart in its own direction.
import { test } from "node:test";
import {
  cityInMixedScripts,
  conferenceInMixedScripts,
  isHebrew,
  isMixed,
  nicknameInMixedScripts,
  schoolInMixedScripts,
} from "./boundScripts.mjs";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  boundCoach,
  boundsUniverse,
  invoker,
  fiftyRules,
  leagueOf,
  strongest,
  wait,
} from "./league.mjs";
import { titlesWithOneWords } from "./scriptTitles.mjs";
import { walkMenus, walkSave, judgeWalks } from "./tabWalk.mjs";

const shared = serverAndBrowser(["--seed", "41"], { scrollbars: true });
const invoke = invoker(shared);

const naming = titlesWithOneWords;

// Every name the universe gives, its titles, and the player's, each to be shown set apart.
const namesOf = (universe) => [
  ...universe.programs.flatMap((p) => [p.school, p.nickname, p.city]),
  ...universe.conferences.map((c) => c.name),
  ...Object.values(universe.naming),
  `${boundCoach.firstName} ${boundCoach.lastName}`,
];

const strongestInHebrew = (programs) =>
  strongest(programs.filter((p) => isHebrew(p.school) && !isMixed(p.school)));

// League Setup's second step with the saved universe of that name: its field of 64 reads
// "16 Regionals → 8 Supers → <title>".
const rulesStep = (name) => async (page) => {
  if (!(await page.locator(".rules-form").count())) {
    await page.getByRole("button", { name: "New Game" }).click(wait);
    await page.getByRole("cell", { name }).click(wait);
    await page.getByRole("button", { name: "Next: Rules" }).click(wait);
  }
  await page.locator(".rules-form .rule-sub").first().waitFor(wait);
};

// Presses the tabs named ([group, tab]) of the item's screen.
const pressed =
  (...presses) =>
  async (page, quiet) => {
    for (const [group, tab] of presses)
      await page
        .locator(`.frame-body [role=group][aria-label="${group}"]`)
        .getByRole("button", { name: tab, exact: true })
        .first()
        .click(wait);
    await quiet();
  };
const rushmore = ["National", "Conference"].map((scope) => ({
  name: `History › Rushmore, ${scope}`,
  item: "History",
  show: pressed(["History view", "Rushmore"], ["Mountain", scope]),
}));

// The screens of the year's end, where the season's finishes and honours are named.
const yearEnd = [
  "Team Review",
  "National Review",
  "Conference Summary",
  "Awards",
  "Rankings",
  "Standings",
  "Postseason",
  "Career",
  "History",
];

test(
  "titles at their bound keep to their boxes over two seasons",
  { timeout: 1190000 },
  async () => {
    const universe = await boundsUniverse(invoke, {
      base: "The Hundred",
      promotion: 1,
      school: schoolInMixedScripts,
      nickname: nicknameInMixedScripts,
      city: cityInMixedScripts,
      conference: conferenceInMixedScripts,
      naming,
    });
    const names = namesOf(universe);
    const rules = fiftyRules({ field: 64, promotion: 1 });
    const walks = [];
    await invoke("save_universe", { universe: { ...universe, name: "Titles" } });
    const setup = { name: "League Setup › Rules", show: rulesStep("Titles") };
    walks.push(await walkMenus(shared, "new game", [setup], names));

    let state = await leagueOf(invoke, universe, "Titles", rules, strongestInHebrew);
    for (const season of ["first", "second"]) {
      state = await advanceTo(invoke, state, "regular_season");
      state = await invoke("sim", { scope: "week" });
      walks.push(
        await walkSave(shared, `${season} season, a week in`, {
          only: ["Standings", "Rankings"],
          names,
        }),
      );
      state = await advanceTo(invoke, state, "postseason");
      await invoke("sim", { scope: "day" });
      walks.push(await walkSave(shared, `${season} postseason`, { only: ["Postseason"], names }));
      state = await advanceTo(invoke, state, "postseason_wrap");
      walks.push(
        await walkSave(shared, `${season} year end`, { only: yearEnd, names, extra: rushmore }),
      );
      // The preseason between: what the first season left, in the next one's screens.
      state = await advanceTo(invoke, state, "preseason");
      walks.push(
        await walkSave(shared, `${season} preseason after`, {
          only: ["Home", "Program", "Rankings", "Standings", "Career"],
          names,
        }),
      );
    }

    judgeWalks(walks, [
      "new game › League Setup › Rules",
      "second postseason › Postseason",
      "second year end › History › Rushmore, National",
      "second year end › National Review",
      "second preseason after › Rankings",
    ]);
  },
);
