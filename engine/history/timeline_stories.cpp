/*
 * Turns history facts into headline stories. year_stories words the facts one by one through
 * story_from_fact, which picks a label and fills a title pattern according to the fact's type. It
 * then moves that year's record-book stories in behind the leading headline labels and removes
 * them from the caller's map. The order of the facts is otherwise kept, so the caller's order
 * decides what counts as leading.
 */
#include "engine/history/timeline_stories.hpp"

#include <array>
#include <string_view>

namespace engine::history {
namespace {

// Merges several lambdas into one callable, so that std::visit picks the handler by the fact's
// type.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

// std::to_string takes no string, so this overload passes strings through and lets `fill` mix
// names and numbers.
std::string text(const std::string& value) { return value; }
template <class Number>
std::string text(Number value) {
  return std::to_string(value);
}

// Fills each "{}" of `pattern` with the next value, in order.
template <class... Values>
std::string fill(std::string_view pattern, const Values&... values) {
  const std::array<std::string, sizeof...(Values)> parts = {text(values)...};
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A "{}" beyond the last value stays in the text as it is, and values without a marker are
    // dropped. Inserted text is not scanned again, so a name containing "{}" cannot take a later
    // value.
    if (pattern[i] == '{' && i + 1 < pattern.size() && pattern[i + 1] == '}' &&
        next < parts.size()) {
      out += parts[next++];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::string school_of(const ProgramNames& names, std::int64_t program_id) {
  const auto found = names.find(program_id);
  return found == names.end() ? std::string() : found->second.school;
}

std::string conference_of(const ProgramNames& names, std::int64_t program_id) {
  const auto found = names.find(program_id);
  return found == names.end() ? std::string() : found->second.conference;
}

// The first matching case wins, from the rarest feat to the plainest. A third straight title is
// also a third title in five seasons, but it is worded as "third straight" because `straight` is
// tested first.
std::string champion_title(const NationalChampion& fact, std::int32_t year,
                           const std::string& school) {
  if (fact.straight > 2)
    return fill("{} wins a {} straight national title", school, ordinal_word(fact.straight));
  if (fact.straight == 2) return fill("{} repeats as national champion", school);
  if (fact.in_five > 2)
    return fill("{} wins its {} title in five seasons", school, ordinal_word(fact.in_five));
  // With a win in 2030 and a previous title in 2025 the gap is 5, so a third title reads "wins its
  // third title, first since 2025". A previous title in 2026 falls through to "wins its third
  // national title".
  if (fact.previous_title_year && static_cast<std::int64_t>(year) - *fact.previous_title_year >= 5)
    return fill("{} wins its {} title, first since {}", school, ordinal_word(fact.titles),
                *fact.previous_title_year);
  if (fact.titles > 1)
    return fill("{} wins its {} national title", school, ordinal_word(fact.titles));
  return fill("{} wins the national title", school);
}

// These labels must match the ones story_from_fact writes, letter for letter; a label changed in
// one place only would move the record-book stories.
bool is_headline(const Story& story) {
  return story.label == "National champion" || story.label == "Wire to wire" ||
         story.label == "Preseason No. 1";
}

}  // namespace

std::string ordinal_word(std::uint32_t n) {
  static constexpr std::array<const char*, 9> kWords = {
      "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth"};
  if (n >= 2 && n <= 10) return kWords[n - 2];
  const char* suffix = "th";
  // Numbers ending in 11, 12 or 13 keep "th": 111 % 100 is 11, so it gives "111th", while 101 %
  // 100 is 1 and gives "101st".
  if (n % 100 < 11 || n % 100 > 13) {
    if (n % 10 == 1) suffix = "st";
    if (n % 10 == 2) suffix = "nd";
    if (n % 10 == 3) suffix = "rd";
  }
  return std::to_string(n) + suffix;
}

Story story_from_fact(const HistoryFact& fact, std::int32_t year, const ProgramNames& names,
                      const universe::Naming& naming) {
  // The generic lambda compiles only if every fact type has a `program_id` member.
  const std::int64_t program_id = std::visit([](const auto& f) { return f.program_id; }, fact);
  const std::string school = school_of(names, program_id);
  auto story = [&](const char* label, std::string title) {
    return Story{label, std::move(title), std::nullopt, program_id, std::nullopt};
  };
  // Every alternative of HistoryFact needs a handler here, so a new fact type stops the build
  // until it is worded.
  return std::visit(
      Overloaded{
          [&](const NationalChampion& f) {
            return story("National champion", champion_title(f, year, school));
          },
          [&](const WireToWire&) {
            return story("Wire to wire", fill("Preseason No. 1 {} finishes the job", school));
          },
          [&](const PreseasonNumberOne& f) {
            return story("Preseason No. 1", f.finish == Finish::Regional
                                                ? fill("{} goes out in the regionals", school)
                                                : fill("{} misses the tournament", school));
          },
          [&](const LongShot& f) {
            // Finals and Champion have their own wording; any other finish is told as the series
            // trip.
            if (f.finish == Finish::Finals)
              return story("Long shot", fill("{} reaches the finals from No. {} in the RPI", school,
                                             f.rpi_rank));
            if (f.finish == Finish::Champion)
              return story("Long shot",
                           fill("{} wins it all from No. {} in the RPI", school, f.rpi_rank));
            return story("Long shot", fill("{} reaches {} from No. {} in the RPI", school,
                                           naming.series_trip, f.rpi_rank));
          },
          [&](const ChampionshipReturn& f) {
            return story("Championship return",
                         fill("{} reaches the {} for the first time in {} seasons", school,
                              naming.series, f.gap));
          },
          [&](const DroughtOver& f) {
            return story(
                "Drought over",
                fill("{} makes the tournament for the first time in {} seasons", school, f.gap));
          },
          [&](const ConferenceRun& f) {
            return story("Conference run",
                         fill("{} wins a {} straight {} title", school, ordinal_word(f.run),
                              conference_of(names, program_id)));
          },
          [&](const StreakOver& f) {
            return story("Streak over",
                         fill("{} misses the tournament after {} straight trips", school, f.trips));
          },
          [&](const BestRecord& f) {
            return story("Best record", fill("{} goes {}-{}", school, f.w, f.l));
          },
          [&](const OnTheRise& f) {
            return story("On the rise", fill("{} climbs from {} to {} prestige", school,
                                             f.prestige_before, f.prestige_after));
          },
      },
      fact);
}

std::vector<Story> year_stories(const std::vector<HistoryFact>& facts,
                                RecordBookStories& record_book, std::int32_t year,
                                const ProgramNames& names, const universe::Naming& naming) {
  std::vector<Story> stories;
  for (const HistoryFact& fact : facts)
    stories.push_back(story_from_fact(fact, year, names, naming));
  // Counts only the unbroken run of headline stories at the front. For the labels "National
  // champion", "Wire to wire", "Long shot" it stops at 2, and the record-book stories go in at
  // index 2.
  std::size_t headlines = 0;
  while (headlines < stories.size() && is_headline(stories[headlines])) headlines += 1;
  const auto records = record_book.find(year);
  if (records != record_book.end()) {
    // The strings are moved out, which leaves hollow stories in the map, so the year's entry is
    // erased right after. A second call for the same year adds no record-book stories.
    stories.insert(stories.begin() + static_cast<std::ptrdiff_t>(headlines),
                   std::make_move_iterator(records->second.begin()),
                   std::make_move_iterator(records->second.end()));
    record_book.erase(records);
  }
  return stories;
}

}  // namespace engine::history
