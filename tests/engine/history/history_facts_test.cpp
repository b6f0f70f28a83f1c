/*
 * Builds small season histories, has them indexed and summarised for one year, and compares the
 * resulting facts as plain strings. Table cases put a value on either side of a threshold, so a
 * changed limit shows up as a missing or an extra fact. Later tests cover how two lists of long
 * absences interact, years that have nothing to look back on, and the breaking of records over
 * time. The season builders start from rows that yield no fact, so what a case expects comes from
 * the fields it sets itself.
 */
#include "engine/history/history_facts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::history {
namespace {

// A season with no record, no ranks and flat prestige: it tells nothing unless a case says so.
SeasonSummary season(std::int64_t program, std::int32_t year, Finish finish = Finish::None) {
  SeasonSummary s;
  s.program_id = program;
  s.year = year;
  s.finish = finish;
  // Rank 2 keeps the row out of any run of conference titles; the cases that want a run set rank 1
  // themselves.
  s.conf_rank = 2;
  // Equal values make the prestige rise 0, and a case then sets prestige_after alone to create
  // one.
  s.prestige_before = s.prestige_after = 50;
  return s;
}

// Seasons of `program` for every year first..last, with `finish` in the listed years.
std::vector<SeasonSummary> run_of(std::int64_t program, std::int32_t first, std::int32_t last,
                                  std::vector<std::int32_t> deep_years, Finish finish) {
  std::vector<SeasonSummary> seasons;
  for (std::int32_t year = first; year <= last; ++year) {
    // Years not listed still get a row, with finish None. For 2026 to 2035 with 2026 and 2035
    // listed, that is ten rows, the middle eight without a finish.
    const bool deep = std::find(deep_years.begin(), deep_years.end(), year) != deep_years.end();
    seasons.push_back(season(program, year, deep ? finish : Finish::None));
  }
  return seasons;
}

// Turns a fact into one line of text so that whole lists can be compared and read in a failure
// message. std::visit needs a call operator for each alternative of the variant, so a new kind of
// fact stops this from compiling until it gets its own text here.
std::string describe(const HistoryFact& fact) {
  struct Describe {
    std::string operator()(const NationalChampion& f) const {
      // The previous title year is optional and prints as "none" when the program had no earlier
      // title.
      return "champion " + std::to_string(f.program_id) + " titles " + std::to_string(f.titles) +
             " straight " + std::to_string(f.straight) + " in_five " + std::to_string(f.in_five) +
             " previous " +
             (f.previous_title_year ? std::to_string(*f.previous_title_year) : "none");
    }
    std::string operator()(const WireToWire& f) const {
      return "wire " + std::to_string(f.program_id);
    }
    std::string operator()(const PreseasonNumberOne& f) const {
      return "preseason " + std::to_string(f.program_id) + " " + std::string(finish_text(f.finish));
    }
    std::string operator()(const LongShot& f) const {
      return "long shot " + std::to_string(f.program_id) + " rpi " + std::to_string(f.rpi_rank);
    }
    std::string operator()(const ChampionshipReturn& f) const {
      return "return " + std::to_string(f.program_id) + " gap " + std::to_string(f.gap);
    }
    std::string operator()(const DroughtOver& f) const {
      return "drought " + std::to_string(f.program_id) + " gap " + std::to_string(f.gap);
    }
    std::string operator()(const ConferenceRun& f) const {
      return "run " + std::to_string(f.program_id) + " " + std::to_string(f.run);
    }
    std::string operator()(const StreakOver& f) const {
      return "streak over " + std::to_string(f.program_id) + " " + std::to_string(f.trips);
    }
    std::string operator()(const BestRecord& f) const {
      return "best " + std::to_string(f.program_id) + " " + std::to_string(f.w) + "-" +
             std::to_string(f.l);
    }
    std::string operator()(const OnTheRise& f) const {
      return "rise " + std::to_string(f.program_id) + " " + std::to_string(f.prestige_before) +
             "->" + std::to_string(f.prestige_after);
    }
  };
  return std::visit(Describe{}, fact);
}

std::vector<std::string> facts_of(const std::vector<SeasonSummary>& seasons, std::int32_t year) {
  // The index is built afresh from the flat rows for each call, and the facts keep the order in
  // which the summary returns them. Comparing the vectors therefore checks the order of the facts
  // as well as their content.
  const SeasonIndex index = index_seasons(seasons);
  std::vector<std::string> out;
  for (const HistoryFact& fact : summarize_history(index, year)) out.push_back(describe(fact));
  return out;
}

struct FactCase {
  const char* name;
  std::vector<SeasonSummary> seasons;
  std::vector<std::string> facts;  // of 2035
};

// Takes the rows by value, lets the callback edit that copy and returns it, so a case can be
// written as a single expression. The parameter is a plain function pointer, which means the
// lambdas passed here can't capture anything.
std::vector<SeasonSummary> with(std::vector<SeasonSummary> seasons,
                                void (*change)(std::vector<SeasonSummary>&)) {
  change(seasons);
  return seasons;
}

TEST(HistoryFacts, EachFactAtItsThreshold) {
  // In the first case the titles of 2033, 2034 and 2035 are three straight because 2032 is
  // missing, and the window 2031 to 2035 holds four of the five. A gap counts the years strictly
  // between two appearances: 2026 and 2035 give 2035 - 2026 - 1 = 8. With no earlier appearance it
  // counts from the league's first year, so 2025 to 2034 gives 10.
  const std::vector<FactCase> cases = {
      {"five titles, three straight, four in five",
       run_of(1, 2026, 2035, {2030, 2031, 2033, 2034, 2035}, Finish::Champion),
       {"champion 1 titles 5 straight 3 in_five 4 previous 2034"}},
      {"a first title in the league's first year",
       {season(1, 2035, Finish::Champion)},
       {"champion 1 titles 1 straight 1 in_five 1 previous none"}},
      {"back at the final site after 8 years",
       run_of(1, 2026, 2035, {2026, 2035}, Finish::Cws),
       {"return 1 gap 8"}},
      {"7 years is no return", run_of(1, 2027, 2035, {2027, 2035}, Finish::Cws), {}},
      {"back in the tournament after 10 years",
       run_of(1, 2024, 2035, {2024, 2035}, Finish::Regional),
       {"drought 1 gap 10"}},
      {"9 years is no drought", run_of(1, 2025, 2035, {2025, 2035}, Finish::Regional), {}},
      {"a missing row still counts its calendar years",
       {season(1, 2024, Finish::Regional), season(1, 2035, Finish::Regional)},
       {"drought 1 gap 10"}},
      {"never before: the league's years count, not the program's",
       {season(2, 2025), season(1, 2034), season(1, 2035, Finish::Cws), season(2, 2035)},
       {"return 1 gap 10"}},
      {"26th in the RPI is a long shot",
       with({season(1, 2035, Finish::Cws)}, [](auto& s) { s[0].rpi_rank = 26; }),
       {"long shot 1 rpi 26"}},
      {"25th is not",
       with({season(1, 2035, Finish::Cws)}, [](auto& s) { s[0].rpi_rank = 25; }),
       {}},
      {"three straight conference titles",
       with(run_of(1, 2033, 2035, {}, Finish::None),
            [](auto& s) {
              // Rank 1 in 2033, 2034 and 2035 makes a run of 3, the shortest that is told; the
              // next case stops at 2 and expects nothing.
              for (auto& x : s) x.conf_rank = 1;
            }),
       {"run 1 3"}},
      {"two are no run",
       with(run_of(1, 2034, 2035, {}, Finish::None),
            [](auto& s) {
              for (auto& x : s) x.conf_rank = 1;
            }),
       {}},
      {"eight straight trips end",
       run_of(1, 2027, 2035, {2027, 2028, 2029, 2030, 2031, 2032, 2033, 2034}, Finish::Regional),
       {"streak over 1 8"}},
      {"seven do not",
       run_of(1, 2027, 2035, {2028, 2029, 2030, 2031, 2032, 2033, 2034}, Finish::Regional),
       {}},
      {"20-4 beats 10-2; a 0-0 season is never the best",
       with({season(1, 2035), season(2, 2035), season(3, 2035)},
            [](auto& s) {
              // 10-2 and 20-4 are both five wins in six, so the rate alone can't separate them and
              // the longer record has to win. Program 3 keeps 0-0, where a rate would mean
              // dividing by zero.
              s[0].w = 10, s[0].l = 2;
              s[1].w = 20, s[1].l = 4;
            }),
       {"best 2 20-4"}},
      {"equal records go to the lower program",
       with({season(2, 2035), season(1, 2035)},
            [](auto& s) {
              // The rows list program 2 first, so expecting program 1 shows that the id settles
              // the tie and not the input order.
              for (auto& x : s) x.w = 7, x.l = 3;
            }),
       {"best 1 7-3"}},
      {"a rise of 5 counts",
       with({season(1, 2035)}, [](auto& s) { s[0].prestige_after = 55; }),
       {"rise 1 50->55"}},
      {"a rise of 4 does not",
       with({season(1, 2035)}, [](auto& s) { s[0].prestige_after = 54; }),
       {}},
      {"the preseason No. 1 who wins it all: champion, then wire to wire",
       with({season(1, 2035, Finish::Champion)}, [](auto& s) { s[0].preseason_rank = 1; }),
       {"champion 1 titles 1 straight 1 in_five 1 previous none", "wire 1"}},
      {"the preseason No. 1 out in the regionals",
       with({season(1, 2035, Finish::Regional)}, [](auto& s) { s[0].preseason_rank = 1; }),
       {"preseason 1 regional"}},
      {"the preseason No. 1 at the super regionals tells nothing",
       with({season(1, 2035, Finish::Super)}, [](auto& s) { s[0].preseason_rank = 1; }),
       {}},
      {"a program without a 2035 season takes no part",
       run_of(1, 2027, 2034, {2027, 2028, 2029, 2030, 2031, 2032, 2033, 2034}, Finish::Regional),
       {}},
  };
  // The lists must match in full: an unexpected extra fact fails a case just as a missing one
  // does, which gives the cases with an empty list their meaning.
  for (const FactCase& c : cases) EXPECT_EQ(facts_of(c.seasons, 2035), c.facts) << c.name;
}

TEST(HistoryFacts, TournamentDroughtsDropReturnsAfterTheCapOfThree) {
  // Programs 1-3 are back at the final site after 12 years; program 4 is back in the
  // tournament after 10. The tournament list is cut to its three longest (1-3) before the
  // returns are dropped from it, so program 4 tells no story.
  std::vector<SeasonSummary> seasons;
  // A Cws finish also counts as a tournament appearance, so these programs qualify for both lists
  // with the same gap, 2035 - 2022 - 1 = 12, against 2035 - 2024 - 1 = 10 for program 4.
  for (std::int64_t program = 1; program <= 3; ++program) {
    seasons.push_back(season(program, 2022, Finish::Cws));
    seasons.push_back(season(program, 2035, Finish::Cws));
  }
  seasons.push_back(season(4, 2024, Finish::Regional));
  seasons.push_back(season(4, 2035, Finish::Regional));
  EXPECT_EQ(facts_of(seasons, 2035),
            (std::vector<std::string>{"return 1 gap 12", "return 2 gap 12", "return 3 gap 12"}));
  // The resize cuts off program 4's rows too, so they are added again below. With two tournament
  // droughts the cap of three no longer bites, and program 4's survives.
  seasons.resize(2);  // program 1 alone: its tournament drought is its return, told once
  seasons.push_back(season(4, 2024, Finish::Regional));
  seasons.push_back(season(4, 2035, Finish::Regional));
  EXPECT_EQ(facts_of(seasons, 2035),
            (std::vector<std::string>{"return 1 gap 12", "drought 4 gap 10"}));
}

TEST(HistoryFacts, FirstYearHasNoDroughtsAndAnEmptyYearNoFacts) {
  const std::vector<SeasonSummary> seasons = {season(1, 2030, Finish::Cws),
                                              season(2, 2030, Finish::Regional)};
  // Both programs have a finish in 2030, but the league has no earlier year, so there is no gap to
  // measure. 2031 has no rows at all and must give an empty list.
  EXPECT_TRUE(facts_of(seasons, 2030).empty());
  EXPECT_TRUE(facts_of(seasons, 2031).empty());
  // An empty index leaves the first year unset, so it must be tested before it is read.
  EXPECT_FALSE(index_seasons({}).first_year.has_value());
}

TEST(RecordBreaks, TheStandingRecordIsTheBestOfTheFirstThreeYears) {
  struct Case {
    std::vector<Mark> marks;
    std::vector<std::string> breaks;
  };
  auto text = [](const std::vector<RecordBreak>& breaks) {
    std::vector<std::string> out;
    // Writes a break as "year:value over year:value", the new mark first; the values are cut to
    // whole numbers, which loses nothing with the marks used here.
    for (const RecordBreak& b : breaks)
      out.push_back(std::to_string(b.year) + ":" + std::to_string(int(b.value)) + " over " +
                    std::to_string(b.previous_year) + ":" + std::to_string(int(b.previous_value)));
    return out;
  };
  // In the first case the best of 2030 to 2032 is 35; the 35 of 2033 only equals it, so 2034 is
  // the first break. The second case shuffles the same marks and must give the same answer. In the
  // fourth, 2030 and 2031 tie at 5 and the earlier year holds the record; the 6 of 2033 then
  // becomes the mark that 2034 has to beat.
  const std::vector<Case> cases = {
      {{{2030, 30}, {2031, 28}, {2032, 35}, {2033, 35}, {2034, 36}}, {"2034:36 over 2032:35"}},
      {{{2034, 36}, {2032, 35}, {2030, 30}, {2033, 35}, {2031, 28}}, {"2034:36 over 2032:35"}},
      {{{2030, 1}, {2031, 2}, {2032, 3}}, {}},
      {{{2030, 5}, {2031, 5}, {2032, 4}, {2033, 6}, {2034, 7}},
       {"2033:6 over 2030:5", "2034:7 over 2033:6"}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(text(record_breaks(c.marks)), c.breaks);
}

}  // namespace
}  // namespace engine::history
