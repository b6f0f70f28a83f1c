#pragma once
// Where the rules a universe breaks sit, field by field, so that an editor can show each one at
// its field and a universe written under older rules can be mended in the game. The rules are
// validate_universe's own: each record is put to the rule function that governs it.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/universe/universe.hpp"

namespace engine::universe {

enum class ProblemRecord { Universe, Conference, Program };

struct FieldProblem {
  ProblemRecord record;
  size_t index = 0;   // into conferences or programs; 0 for the universe itself
  std::string field;  // the key of the field in the record's JSON form
  std::string message;

  bool operator==(const FieldProblem&) const = default;
};

struct FieldProblems {
  // One problem per conference or program that breaks its own rules (the first of its fields in
  // the order of its JSON form), or whose abbreviation or school reads like an earlier one's (at
  // that field), then the universe's name.
  std::vector<FieldProblem> fields;
  // The first rule broken once every field above is set aside: the titles, the number of
  // programs, a conference no program names or too small. None of them sits at one field an
  // editor offers.
  std::optional<Problem> rest;
};

// Changes nothing. A valid universe has neither fields nor rest.
FieldProblems find_field_problems(const Universe& universe);

// Objects with "record" ("universe", "conference" or "program"), "index", "field" and "message".
nlohmann::ordered_json field_problems_json(const std::vector<FieldProblem>& problems);

}  // namespace engine::universe
