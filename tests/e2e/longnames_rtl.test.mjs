// Every item of the navigation and every tab on it, over two seasons of "The Fifty" whose schools,
// nicknames, cities and conferences stand at their bounds in Arabic and Hebrew (with and without
// vowel points), read right to left, in names that lead with Latin words and digits and go on in
// Hebrew or Arabic ("Tel Aviv 3 אוניברסיטת…"), in one word of Latin or Hebrew and in Latin
// (boundScripts.mjs), with its titles at their bound of 100 characters, one a single word, and
// the player at a school in Hebrew: a week into the regular season, that week's next game at its
// final, the Postseason under way, the season's review with a job offer confirming, and the next
// season's preseason with the swap pane open; on the way, League Setup's conference editor and
// Choose a Program. Each view is read at 1280×800 and 1024×680 with the navigation on the left
// and across the top (tabWalk.mjs), open selects among them: a name cut with "…" shows its start,
// in any script, no text is cut without "…" or runs past its box, and every name of the universe
// is shown set apart in its own direction (nameFaults.mjs).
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
  boundNaming,
  boundsUniverse,
  chooseProgramForm,
  conferenceEditor,
  fiftyRules,
  invoker,
  leagueOf,
  offerFrom,
  staffFinishes,
  strongest,
  titleBound,
  wait,
} from "./league.mjs";
import { walkMenus, walkSave, judgeWalks } from "./tabWalk.mjs";

const shared = serverAndBrowser(["--seed", "37"], { scrollbars: true });
const invoke = invoker(shared);

const strongestInHebrew = (programs) =>
  strongest(programs.filter((p) => isHebrew(p.school) && !isMixed(p.school)));

// The titles at their bound, the finals' one a single word of 100 letters.
const oneWord = boundNaming.finals.replace(/[^\p{L}]/gu, "");
const naming = {
  ...boundNaming,
  finals: oneWord.repeat(Math.ceil(titleBound / oneWord.length)).slice(0, titleBound),
};

// Every name the universe gives, and the player's, each to be shown set apart.
const namesOf = (universe) => [
  ...universe.programs.flatMap((p) => [p.school, p.nickname, p.city]),
  ...universe.conferences.map((c) => c.name),
  `${boundCoach.firstName} ${boundCoach.lastName}`,
];

// Presses the tabs named ([group, tab]) and opens the select of that label.
const selectOpen =
  (label, ...presses) =>
  async (page, quiet) => {
    for (const [group, tab] of presses)
      await page
        .locator(`.frame-body [role=group][aria-label="${group}"]`)
        .getByRole("button", { name: tab, exact: true })
        .first()
        .click(wait);
    await quiet();
    if (!(await page.locator(".select-pop").count()))
      await page
        .locator(`.frame-body button[aria-haspopup=listbox][aria-label="${label}"]`)
        .click(wait);
    await page.locator(".select-pop").waitFor(wait);
  };
const leadersPicker = {
  name: "Leaderboards' program picker",
  item: "Leaderboards",
  show: selectOpen("Program", ["Scope", "Program"]),
};
// History's program pickers, once a season is complete.
const historyPickers = [
  ["Program History"],
  ["Hometowns"],
  ["Rushmore", ["Mountain", "Program"]],
  ["Record Book", ["Scope", "Program"]],
].map(([tab, ...presses]) => ({
  name: `${tab}'s program picker`,
  item: "History",
  show: selectOpen("Program", ["History view", tab], ...presses),
}));

const takeJobConfirming = {
  name: "Evaluation › Take Job, confirming",
  item: "Evaluation",
  show: async (page) => {
    const card = page.locator(".offer-card").first();
    await card.waitFor(wait);
    const take = card.getByRole("button", { name: "Take Job" });
    if (await take.count()) await take.click(wait);
    await card.locator(".confirm-go").waitFor(wait);
  },
};

test("names in every script keep their start at their bounds", { timeout: 1190000 }, async () => {
  const universe = await boundsUniverse(invoke, {
    school: schoolInMixedScripts,
    nickname: nicknameInMixedScripts,
    city: cityInMixedScripts,
    conference: conferenceInMixedScripts,
    naming,
  });
  const names = namesOf(universe);
  // On the way: League Setup's conference editor with the universe, and Choose a Program.
  const walks = [];
  const onTheWay = async (cmd, args) => {
    if (cmd === "create_save") {
      await invoke("save_universe", { universe: { ...args.universe, name: "Scripts" } });
      const editor = { name: "League Setup › Conferences", show: conferenceEditor("Scripts") };
      walks.push(await walkMenus(shared, "new game", [editor], names));
    }
    if (cmd === "choose_program") {
      const form = { name: "Choose a Program", show: chooseProgramForm };
      walks.push(await walkMenus(shared, "new save", [form], names));
    }
    return invoke(cmd, args);
  };
  let state = await leagueOf(onTheWay, universe, "Scripts", fiftyRules(), strongestInHebrew);
  state = await advanceTo(invoke, state, "regular_season");
  state = await invoke("sim", { scope: "week" });
  walks.push(await walkSave(shared, "a week in", { names, extra: [leadersPicker] }));

  await invoke("play_next_game");
  await invoke("start_game", { pick: { starter: null, order: null } });
  walks.push(await walkSave(shared, "final", { only: ["Game Day"], start: staffFinishes, names }));

  state = await advanceTo(invoke, state, "postseason");
  await invoke("sim", { scope: "day" });
  walks.push(await walkSave(shared, "postseason", { only: ["Postseason", "Scoreboard"], names }));

  state = await advanceTo(invoke, state, "postseason_wrap");
  const programs = await invoke("list_programs");
  const mixed = programs.find((p) => isMixed(p.school) && p.id !== state.user_program_id);
  walks.push(
    await walkSave(shared, "season review", {
      names,
      route: offerFrom(mixed, "Galil"),
      extra: [takeJobConfirming, ...historyPickers],
    }),
  );

  // The next season's preseason: the Schedule opens on its swap pane.
  state = await advanceTo(invoke, state, "preseason");
  walks.push(
    await walkSave(shared, "next preseason", {
      only: ["Home", "Program", "Schedule", "Standings", "Rankings", "Leaderboards", "History"],
      names,
      extra: historyPickers.slice(0, 1),
    }),
  );

  judgeWalks(walks, [
    "new game › League Setup › Conferences",
    "new save › Choose a Program",
    "final › Game Day",
    "postseason › Postseason",
    "season review › Team Review",
    "season review › Evaluation › Take Job, confirming",
    "next preseason › Schedule",
  ]);
});
