// A season of "The Hundred", tiered with promotion on, its schools, nicknames, cities and
// conferences at their bounds in the world's scripts (worldScripts.mjs), whose glyphs run wider
// than Latin, its 13 titles at their bound, four a single word (scriptTitles.mjs), and the player
// at a school in Syriac. The screens whose panes and tables hold these names in narrow columns
// are walked at both sizes with the navigation on the left and across the top (tabWalk.mjs):
// Standings and Rankings with their side pane a week in, the year end's reviews, tables and
// Career, and Rankings in the preseason after. A view fails on a box or the page run wider than
// its container, a column cut, or text cut with no "…".
import { test } from "node:test";
import { serverAndBrowser } from "./harness.mjs";
import { advanceTo, boundsUniverse, fiftyRules, invoker, leagueOf, strongest } from "./league.mjs";
import { oneWordTitle, titlesWithOneWords } from "./scriptTitles.mjs";
import { walkSave, judgeWalks } from "./tabWalk.mjs";
import {
  cityInWorldScripts,
  conferenceInWorldScripts,
  nicknameInWorldScripts,
  schoolInWorldScripts,
} from "./worldScripts.mjs";

const shared = serverAndBrowser(["--seed", "43"], { scrollbars: true });
const invoke = invoker(shared);

// The titles the side pane's odds and a finish column name, a single word of Thaana and N'Ko.
const naming = {
  ...titlesWithOneWords,
  playoff: oneWordTitle("ދިވެހިރާއްޖޭގެޗެމްޕިއަންޝިޕް"),
  series_trip: oneWordTitle("ߞߊ߲ߓߍ߲ߓߊ߯ߘߊ߲ߞߊ߲ߞߊ߬ߙߊ߲ߕߊ"),
  series: oneWordTitle("ܐܠܝܦܘܬܐܕܡܕܢܚܐܥܬܝܩܬܐ"),
  pitcher_of_year: oneWordTitle("دانشگاهعلومپزشکیوفنآوری"),
  freshman_of_year: oneWordTitle("ދިވެހިރާއްޖޭގެޔުނިވަރސިޓީ"),
};

const strongestInSyriac = (programs) =>
  strongest(programs.filter((p) => /\p{Script=Syriac}/u.test(p.school)));

test(
  "panes and tables keep names in the world's scripts inside their boxes",
  { timeout: 900000 },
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
    state = await advanceTo(invoke, state, "regular_season");
    state = await invoke("sim", { scope: "week" });
    walks.push(await walkSave(shared, "a week in", { only: ["Standings", "Rankings", "Career"] }));
    state = await advanceTo(invoke, state, "postseason_wrap");
    walks.push(
      await walkSave(shared, "year end", {
        only: ["National Review", "Conference Summary", "Standings", "Rankings", "Career"],
      }),
    );
    state = await advanceTo(invoke, state, "preseason");
    walks.push(await walkSave(shared, "preseason", { only: ["Rankings", "Career"] }));

    judgeWalks(walks, [
      "a week in › Standings",
      "a week in › Rankings",
      "year end › National Review",
      "year end › Conference Summary",
      "year end › Career",
      "preseason › Rankings",
    ]);
  },
);
