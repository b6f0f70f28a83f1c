import { afterEach, describe, expect, it } from "vitest";
import {
  activeNaming,
  defaultNaming,
  relabel,
  relabelAll,
  relabelApart,
  setNaming,
} from "./naming";
import { isolated } from "../format/textDirection";
import { boundNaming, titleBound, titleWords } from "./boundTitles";
import { finishLabels, isPitcher, oddsLabels, phaseLabel, phaseList, stageLabels } from "./labels";

afterEach(() => setNaming(null));

const custom = {
  playoff: "Grand Bracket",
  series: "Summit Series",
  series_short: "Summit",
  series_trip: "the Summit",
  finals: "Summit Finals",
  player_of_year: "MVP",
  pitcher_of_year: "Ace of the Year",
  freshman_of_year: "Rookie of the Year",
  coach_of_year: "Skipper of the Year",
  all_american: "All-Star",
  all_conference: "All-League",
  gold_glove: "Iron Mitt",
  silver_slugger: "Big Bat",
};

describe("relabel under the default naming", () => {
  it.each([
    ["CWS Finals", "National Finals"],
    ["College World Series (CWS)", "Championship Series"],
    ["Road to the College World Series", "Road to the Championship Series"],
    ["three All-Americans", "three All-Nationals"],
    ["All-America team", "All-National team"],
    ["NCAA Tournament bid", "National Tournament bid"],
    ["NCAA field of 64", "National Tournament of 64"],
    ["National Champion", "National Champion"],
    ["National championship", "National Tournament"],
    ["national championship", "national championship"],
    ["two Gold Gloves and a Silver Slugger", "two Fielding Awards and a Hitting Award"],
    ["off to Omaha", "off to Championship Series"],
    ["", ""],
  ])("%j reads %j", (text, shown) => {
    expect(relabel(text)).toBe(shown);
  });
});

describe("relabel under a universe naming", () => {
  it.each([
    // Longer phrases win over the shorter ones they begin with.
    ["CWS Finals and CWS", "Summit Finals and Summit"],
    ["NCAA Tournament", "Grand Bracket"],
    // A replacement is never scanned again: "Summit Series" holds no phrase,
    // but neither would a title that did.
    ["College World Series", "Summit Series"],
    ["Omaha-bound", "the Summit-bound"],
    ["Player of the Year, Pitcher of the Year", "MVP, Ace of the Year"],
    // A typed title gets no blind "s".
    ["three All-Americans", "three All-Star selections"],
    ["Gold Gloves and Silver Sluggers", "Iron Mitt selections and Big Bat selections"],
    ["one All-American, one Gold Glove", "one All-Star, one Iron Mitt"],
  ])("%j reads %j", (text, shown) => {
    setNaming(custom);
    expect(relabel(text)).toBe(shown);
  });

  it("does not re-scan a title that itself holds a phrase", () => {
    setNaming({ playoff: "NCAA Tournament of Champions", finals: "CWS" });
    expect(relabel("NCAA and CWS Finals")).toBe("NCAA Tournament of Champions and CWS");
  });

  it("makes no plural of a shipped universe's renamed title", () => {
    setNaming({ all_american: "All-Fifty", gold_glove: "Fielding Award" });
    expect(relabel("All-Americans")).toBe("All-Fifty selections");
    expect(relabel("Gold Gloves")).toBe("Fielding Awards");
  });

  it("keeps the default for a key the naming lacks", () => {
    setNaming({ series: "Summit Series" });
    expect(relabel("CWS Finals")).toBe("National Finals");
    expect(relabel("College World Series")).toBe("Summit Series");
    expect(activeNaming().playoff).toBe(defaultNaming.playoff);
  });

  it("restores the defaults when the save is left", () => {
    setNaming(custom);
    setNaming(undefined);
    expect(activeNaming()).toEqual(defaultNaming);
  });
});

describe("relabelAll", () => {
  it("relabels texts at read time, deep in records and lists, without changing them", () => {
    const record = {
      title: "CWS Finals",
      count: 3,
      flag: true,
      nothing: null,
      awards: [{ name: "Gold Glove" }, "All-American"],
    };
    const view = relabelAll(record);
    expect(view.title).toBe("National Finals");
    expect(view.awards.map((a) => (typeof a === "string" ? a : a.name))).toEqual([
      "Fielding Award",
      "All-National",
    ]);
    expect(view.count).toBe(3);
    expect(view.flag).toBe(true);
    expect(view.nothing).toBeNull();
    setNaming(custom);
    expect(view.title).toBe("Summit Finals");
    expect(record.title).toBe("CWS Finals");
  });

  it("names the odds of the field and the final site in the universe's words", () => {
    expect(oddsLabels.field).toEqual({
      head: "Field",
      title: "Makes the National Tournament",
      row: "National Tournament",
    });
    setNaming(custom);
    expect(oddsLabels.field.row).toBe("Grand Bracket");
    expect(oddsLabels.cws).toEqual({
      head: "the Summit",
      title: "Reaches the Summit Series",
      row: "the Summit",
    });
    expect(oddsLabels.conf_title.row).toBe("Conference title");
  });

  it("reads frozen records without breaking the view's rules", () => {
    const view = relabelAll(Object.freeze({ title: "CWS" }));
    expect(view.title).toBe("CWS");
  });

  it("keeps the shared label tables in step with the naming", () => {
    expect(stageLabels.cws).toBe("Championship Series");
    expect(finishLabels.finals).toBe("National Finals");
    expect(finishLabels.champion).toBe("National Champion");
    setNaming(custom);
    expect(stageLabels.final).toBe("Summit Finals");
    expect(finishLabels.cws).toBe("Summit");
  });
});

describe("phases and positions", () => {
  it("labels phases in season order and passes unknown ids through", () => {
    expect(phaseList.map((p) => p.id)).toEqual([
      "preseason",
      "regular_season",
      "postseason",
      "postseason_wrap",
      "program_investment",
      "roster_attrition",
      "recruiting",
      "class_rankings",
      "development",
    ]);
    expect(phaseLabel("postseason_wrap")).toBe("Season Review");
    expect(phaseLabel("offseason")).toBe("offseason");
  });

  it.each([
    ["SP", true],
    ["RP", true],
    ["C", false],
    ["DH", false],
    ["sp", false],
  ])("isPitcher(%s) is %s", (pos, yes) => {
    expect(isPitcher(pos)).toBe(yes);
  });
});

describe("a text is swapped once, however often it is relabelled", () => {
  // The titles of a shipped universe that hold the game's own words, and a naming at its bound
  // whose every title does.
  const fifty = {
    series:
      "Western Men's College World Championship Series of Baseball at Charles Memorial Field in Omaha, Nebraska, US",
    series_short:
      "Western College World Series of the Mid-Western Mountain & Maritime Intercollegiate Association WCWS",
    series_trip: "Road to Omaha",
    all_american: "All-American Team",
    gold_glove: "Rawlings Gold Glove",
  };

  it("holds its titles at the bound with the default words inside", () => {
    for (const title of Object.values(boundNaming)) {
      expect(title).toHaveLength(titleBound);
      expect(title).toMatch(titleWords);
    }
    expect(new Set(Object.values(boundNaming)).size).toBe(13);
  });

  // Texts as the screens build them: a back-end bracket name that already holds the title, a
  // label made from a swapped title, plurals, and the game's own phrases.
  const texts = (n: typeof activeNaming) => [
    `${n().series_short} Bracket 1`,
    `Eliminated — ${n().series_short} Bracket 2`,
    `Reach ${n().series_trip}`,
    `${n().series} trips`,
    `3 ${n().all_american} selections`,
    "CWS 1",
    "CWS Finals reached",
    "Reach Omaha",
    "three All-Americans and two Gold Gloves",
    "NCAA Tournaments",
    "Made the NCAA field",
    "National Coach of the Year",
  ];

  it.each([
    ["The Fifty's titles", fifty],
    ["titles at their bound", boundNaming],
  ])("under %s, a swapped text reads the same when swapped again", (_, naming) => {
    setNaming(naming);
    for (const text of texts(activeNaming)) {
      const once = relabel(text);
      expect(relabel(once)).toBe(once);
      expect(relabel(relabel(once))).toBe(once);
    }
    for (const title of Object.values(activeNaming())) expect(relabel(title)).toBe(title);
    const view = relabelAll({ name: `${activeNaming().series_short} Bracket 1` });
    expect(view.name).toBe(`${activeNaming().series_short} Bracket 1`);
  });

  it.each([
    ["CWS Bracket 1", `${fifty.series_short} Bracket 1`],
    [`${fifty.series_short} Bracket 1`, `${fifty.series_short} Bracket 1`],
    ["Reach Omaha", "Reach Road to Omaha"],
    ["Road to Omaha", "Road to Omaha"],
    ["two All-Americans", "two All-American Team selections"],
    ["All-American Team selections", "All-American Team selections"],
    ["Rawlings Gold Glove", "Rawlings Gold Glove"],
    ["a Gold Glove", "a Rawlings Gold Glove"],
    // Only the title is kept whole: the phrases around it are still swapped.
    ["Road to Omaha, then Omaha", "Road to Omaha, then Road to Omaha"],
  ])("under The Fifty's titles %j reads %j", (text, shown) => {
    setNaming(fifty);
    expect(relabel(text)).toBe(shown);
  });

  it("names a typed title's appearances, not a blind plural", () => {
    expect(relabel("NCAA Tournaments")).toBe("National Tournaments");
    setNaming({ playoff: "Mountain West Associations Tournament" });
    expect(relabel("NCAA Tournaments")).toBe("Mountain West Associations Tournament appearances");
  });

  // "Make the The ..." read wrong wherever a sentence names a title that has its own "The".
  it.each([
    ["Make the NCAA Tournament", "Make the National Collegiate Tournament"],
    ["The NCAA Tournament opens", "The National Collegiate Tournament opens"],
    ["Make the The National Collegiate Tournament", "Make the National Collegiate Tournament"],
    ["Reached the College World Series", "Reached the Classic of the Plains"],
    ["NCAA Tournament", "The National Collegiate Tournament"],
    ["Reach Omaha", "Reach The Plains"],
    ["Mathe NCAA", "Mathe The National Collegiate Tournament"],
  ])("names a title with its own article once: %j reads %j", (text, shown) => {
    setNaming({
      playoff: "The National Collegiate Tournament",
      series: "The Classic of the Plains",
      series_trip: "The Plains",
    });
    const once = relabel(text);
    expect(once).toBe(shown);
    expect(relabel(once)).toBe(once);
  });

  it("swaps a title's article away once, also where what is left holds a phrase", () => {
    setNaming({ playoff: "The NCAA Classic" });
    const once = relabel("Make the NCAA Tournament");
    expect(once).toBe("Make the NCAA Classic");
    expect(relabel(once)).toBe(once);
  });

  it("keeps a title over a phrase of its length, and a longer phrase over a title", () => {
    setNaming({ series_short: "CWS", finals: "CWS Finals" });
    expect(relabel("CWS Finals")).toBe("CWS Finals");
    setNaming({ finals: "CWS" });
    expect(relabel("CWS Finals")).toBe("CWS");
  });
});

describe("relabelApart sets each title apart in the line that holds it", () => {
  const hebrewWord = "אליפותהמכללותהארצית".repeat(6).slice(0, 100);
  afterEach(() => setNaming(null));
  it.each([
    [
      "16 Regionals → 8 Supers → CWS",
      { series_short: hebrewWord },
      `16 Regionals → 8 Supers → ${isolated(hebrewWord)}`,
    ],
    ["Make the NCAA Tournament", { playoff: "The Big Dance" }, `Make the ${isolated("Big Dance")}`],
    ["3× Gold Gloves", { gold_glove: "Glove" }, `3× ${isolated("Glove")} selections`],
    ["2 All-Americans", null, `2 ${isolated("All-Nationals")}`],
    [
      "Conference Coach of the Year",
      { coach_of_year: hebrewWord },
      `Conference ${isolated(hebrewWord)}`,
    ],
    // A title already in the text, holding the game's own words, is set apart whole.
    [
      `Best: ${"Road to Omaha"}`,
      { series_trip: "Road to Omaha" },
      `Best: ${isolated("Road to Omaha")}`,
    ],
    ["Super Regional", null, "Super Regional"],
  ])("%s", (text, naming, apart) => {
    setNaming(naming);
    expect(relabelApart(text)).toBe(apart);
    // Without its marks it reads as relabel does.
    expect(relabelApart(text).replace(/[\u2068\u2069]/g, "")).toBe(relabel(text));
  });
});
