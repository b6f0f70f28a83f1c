// A season of "The Hundred", tiered with promotion on, its schools, nicknames, cities and
// conferences at their bounds in the world's scripts (worldScripts.mjs), whose glyphs run wider
// than Latin, its 13 titles at their bound, eight a single word of a right-to-left script
// (scriptTitles.mjs), and the player at a school in Syriac. The screens whose panes and tables
// hold these names in narrow columns are walked at both sizes with the navigation on the left and
// across the top (tabWalk.mjs): the first preseason's Preview, Finances, Schedule and a
// conference's programs, Standings and Rankings with their side pane a week in, the field's tree
// once a regional is decided, the year end's reviews, tables and Career, and Rankings in the
// preseason after. A view fails on a box or the page run wider than
// its container, a column cut, or text cut with no "…".
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import {
  advanceTo,
  boundsUniverse,
  fiftyRules,
  invoker,
  leagueOf,
  strongest,
  wait,
} from "./league.mjs";
import { oneWordTitle, titlesWithRightToLeftWords } from "./scriptTitles.mjs";
import { walkSave, judgeWalks } from "./tabWalk.mjs";
import {
  cityInWorldScripts,
  conferenceInWorldScripts,
  nicknameInWorldScripts,
  schoolInWorldScripts,
} from "./worldScripts.mjs";

const shared = serverAndBrowser(["--seed", "43"], { scrollbars: true });
const invoke = invoker(shared);

// The titles the side pane's odds and a finish column name, the odds' field, a booster's wish and
// the tree's slots: single words of Arabic, Thaana, Adlam, N'Ko, Syriac and Persian.
const naming = {
  ...titlesWithRightToLeftWords,
  finals: oneWordTitle("ߞߊ߲ߓߍ߲ߓߊ߯ߘߊ߲ߞߊ߲ߞߊ߬ߙߊ߲ߕߊ"),
  series: oneWordTitle("ܐܠܝܦܘܬܐܕܡܕܢܚܐܥܬܝܩܬܐ"),
  pitcher_of_year: oneWordTitle("دانشگاهعلومپزشکیوفنآوری"),
  freshman_of_year: oneWordTitle("ދިވެހިރާއްޖޭގެޔުނިވަރސިޓީ"),
};

// A conference's page, opened from the Preview's link to the player's, on its programs.
const conferencePrograms = {
  name: "Conference › Programs",
  item: "Preview",
  show: async (page, quiet) => {
    if (!(await page.locator(".view-conference").count()))
      await page.locator('.frame-body button[title^="View "]').first().click(wait);
    await page
      .locator('.frame-body [role=group][aria-label="Conference view"]')
      .getByRole("button", { name: "Programs", exact: true })
      .click(wait);
    await quiet();
  },
};

// Plays the postseason day by day until a regional has its champion.
async function regionalDecided(state) {
  const decided = async () =>
    (await invoke("brackets")).some((b) => b.stage === "regional" && b.champion_id !== null);
  while (!(await decided()) && state.phase === "postseason")
    state = await invoke("sim", { scope: "day" });
  return state;
}

const strongestInSyriac = (programs) =>
  strongest(programs.filter((p) => /\p{Script=Syriac}/u.test(p.school)));

test(
  "panes and tables keep names in the world's scripts inside their boxes",
  { timeout: 1500000 },
  async () => {
    const universe = await boundsUniverse(invoke, {
      base: "The Hundred",
      promotion: 1,
      school: schoolInWorldScripts,
      nickname: nicknameInWorldScripts,
      city: cityInWorldScripts,
      conference: conferenceInWorldScripts,
      naming,
    });
    const rules = fiftyRules({ field: 64, promotion: 1 });
    const walks = [];
    let state = await leagueOf(invoke, universe, "Scripts", rules, strongestInSyriac);
    walks.push(
      await walkSave(shared, "first preseason", {
        only: ["Preview", "Finances", "Schedule"],
        extra: [conferencePrograms],
      }),
    );
    state = await advanceTo(invoke, state, "regular_season");
    state = await invoke("sim", { scope: "week" });
    walks.push(await walkSave(shared, "a week in", { only: ["Standings", "Rankings", "Career"] }));
    state = await advanceTo(invoke, state, "postseason");
    state = await regionalDecided(state);
    walks.push(await walkSave(shared, "postseason", { only: ["Postseason"] }));
    state = await advanceTo(invoke, state, "postseason_wrap");
    walks.push(
      await walkSave(shared, "year end", {
        only: ["National Review", "Conference Summary", "Standings", "Rankings", "Career"],
      }),
    );
    state = await advanceTo(invoke, state, "preseason");
    walks.push(await walkSave(shared, "preseason", { only: ["Rankings", "Career"] }));

    judgeWalks(walks, [
      "first preseason › Preview",
      "first preseason › Finances",
      "first preseason › Schedule",
      "first preseason › Conference › Programs",
      "postseason › Postseason › Field of 64",
      "a week in › Standings",
      "a week in › Rankings",
      "year end › National Review",
      "year end › Conference Summary",
      "year end › Career",
      "preseason › Rankings",
    ]);
  },
);
