/*
 * Builds the names in two passes. The first names each bracket from its own fields alone; the
 * second renames a conference's first pod once the whole list has shown that a second pod exists.
 * The set of numbers gathered in the first pass links the two, so a pod 2 may stand before or
 * after its pod 1.
 */
#include "engine/season/bracket_names.hpp"

#include <set>

namespace engine::season {
namespace {

std::string first_name(const BracketNameInput& bracket, const universe::Naming& naming) {
  if (bracket.stage == "conference") {
    const std::int64_t pod = bracket.number % 10;
    if (pod == 0) return bracket.abbrev + " Championship";
    if (pod == 1) return bracket.abbrev + " Tournament";
    return bracket.abbrev + " Pod " + std::to_string(pod);
  }
  if (bracket.stage == "cws")
    return naming.series_short + " Bracket " + std::to_string(bracket.number);
  if (bracket.stage == "regional") return bracket.host_school + " Regional";
  if (bracket.stage == "super") return bracket.host_school + " Super Regional";
  // A stage that matches none of the above takes the finals title; an unknown one raises no error.
  return naming.finals;
}

void replace_all(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement that contains the searched text
  // is not matched again.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::vector<std::string> bracket_names(const std::vector<BracketNameInput>& brackets,
                                       const universe::Naming& naming) {
  std::vector<std::string> names;
  names.reserve(brackets.size());
  std::set<std::int64_t> second_pods;
  for (const BracketNameInput& bracket : brackets) {
    names.push_back(first_name(bracket, naming));
    // Number 32 puts 31 in the set, the number that the first pod of the same conference carries.
    if (bracket.stage == "conference" && bracket.number % 10 == 2)
      second_pods.insert(bracket.number - 1);
  }
  // A conference with two pods calls its first one "Pod 1", not "Tournament".
  for (std::size_t i = 0; i < brackets.size(); ++i)
    if (brackets[i].stage == "conference" && second_pods.contains(brackets[i].number))
      replace_all(names[i], " Tournament", " Pod 1");
  return names;
}

}  // namespace engine::season
