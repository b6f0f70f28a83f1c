#pragma once
// The timeline's stories: each history fact worded as a one-line headline, and a year's
// stories with its "Record book" stories placed after the leading headline stories.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/history/history_facts.hpp"
#include "engine/universe/naming.hpp"

namespace engine::history {

struct Story {
  std::string label;
  std::string title;
  std::optional<std::string> detail;  // "Record book" stories only
  std::optional<std::int64_t> program_id;
  std::optional<std::int64_t> player_id;  // "Record book" stories only
};

struct ProgramName {
  std::string school;
  std::string conference;  // abbreviation of its latest season's conference
};
using ProgramNames = std::unordered_map<std::int64_t, ProgramName>;

// Each year's "Record book" stories, in the order they were made.
using RecordBookStories = std::map<std::int64_t, std::vector<Story>>;

// 2..10 as words ("second" ... "tenth"); any other n as digits with st/nd/rd/th ("1st",
// "11th", "101st").
std::string ordinal_word(std::uint32_t n);

// The story of one fact of `year`; a program missing from `names` is named "".
Story story_from_fact(const HistoryFact& fact, std::int32_t year, const ProgramNames& names,
                      const universe::Naming& naming);

// The year's stories: one per fact in order, with the year's record-book stories (taken out
// of `record_book`) after the leading "National champion", "Wire to wire" and "Preseason
// No. 1" stories.
std::vector<Story> year_stories(const std::vector<HistoryFact>& facts,
                                RecordBookStories& record_book, std::int32_t year,
                                const ProgramNames& names, const universe::Naming& naming);

}  // namespace engine::history
