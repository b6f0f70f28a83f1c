/*
 * Pins how a scope is read from JSON, refused, ordered and stored. Accepted texts go through read
 * and refused ones through complaint, which turns the thrown JsonReadError into a plain string, so
 * both can be checked from tables of text and expected result. Both helpers convert text to
 * generic JSON before reading it; the repeated-key checks skip that step and hand over the parsed
 * tree itself. Sorting and the stored form are checked directly on Scope values.
 */
#include "engine/history/scope_json.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine::history {
namespace {

// Arguments reach the reader as parsed JSON, so complaints carry no position.
Scope read(const std::string& text) { return read_scope_json(json_value_from(parse_json(text))); }

// A value that reads gives back a fixed phrase, so a refusal that fails to happen shows as a
// mismatch in the table instead of passing unseen.
std::string complaint(const JsonValue& value) {
  try {
    read_scope_json(value);
  } catch (const JsonReadError& error) {
    // message() leaves out the position, so even a tree read straight from text compares equal to
    // the bare complaint.
    return error.message();
  }
  return "(read without complaint)";
}

std::string complaint(const std::string& text) {
  return complaint(json_value_from(parse_json(text)));
}

TEST(ScopeArgument, ReadsEveryAcceptedForm) {
  // Key order does not matter, an extra field is passed over, and the array form holds the kind
  // first and the id second. A kind may also be a map with one key whose value is null.
  const std::vector<std::pair<std::string, Scope>> cases = {
      {R"({"kind":"national"})", Scope::national()},
      {R"({"kind":"national","id":null})", Scope::national()},
      {R"({"kind":"program","id":3})", Scope::program(3)},
      {R"({"id":3,"kind":"program"})", Scope::program(3)},
      {R"({"kind":"program","id":3,"name":"x"})", Scope::program(3)},
      {R"({"kind":"conference","id":7})", Scope::conference(7)},
      {R"({"kind":{"conference":null},"id":7})", Scope::conference(7)},
      {R"({"kind":"program","id":-1})", Scope::program(-1)},
      {R"({"kind":"program","id":9223372036854775807})", Scope::program(INT64_MAX)},
      {R"(["conference",4])", Scope::conference(4)},
      {R"(["program",112])", Scope::program(112)},
      {R"(["national",null])", Scope::national()},
  };
  for (const auto& [text, scope] : cases) EXPECT_EQ(read(text), scope) << text;
}

TEST(ScopeArgument, RefusesWithTheReadersComplaint) {
  // The wording depends on the fault: three elements are too many for the array form, while one or
  // none is a wrong length for the enum itself. 9223372036854775808 is INT64_MAX + 1, so it is
  // still an integer and is refused for its value, where 2.5 is refused for its type.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"kind":"conference"})", "missing field `id`"},
      {R"({"id":4})", "missing field `kind`"},
      {R"({"kind":"Program","id":3})",
       "unknown variant `Program`, expected one of `national`, `conference`, `program`"},
      {R"({"kind":"school","id":3})",
       "unknown variant `school`, expected one of `national`, `conference`, `program`"},
      {R"(["program",4,5])", "invalid length 3, expected fewer elements in array"},
      {R"(["program"])", "invalid length 1, expected adjacently tagged enum Scope"},
      {R"([])", "invalid length 0, expected adjacently tagged enum Scope"},
      {R"([4,"program"])", "invalid type: integer `4`, expected variant identifier"},
      {R"({"kind":"national","id":5})",
       "invalid type: integer `5`, expected unit variant Scope::National"},
      {R"({"kind":"conference","id":2.5})", "invalid type: floating point `2.5`, expected i64"},
      {R"({"kind":"conference","id":"2"})", "invalid type: string \"2\", expected i64"},
      {R"({"kind":"conference","id":null})", "invalid type: null, expected i64"},
      {R"({"kind":"program","id":9223372036854775808})",
       "invalid value: integer `9223372036854775808`, expected i64"},
      {R"({"kind":5,"id":1})", "invalid type: integer `5`, expected string or map"},
      {R"({"kind":{"a":null,"b":null},"id":1})",
       "invalid value: map, expected map with a single key"},
      {R"("national")", "invalid type: string \"national\", expected adjacently tagged enum Scope"},
      {R"(null)", "invalid type: null, expected adjacently tagged enum Scope"},
  };
  for (const auto& [text, message] : cases) EXPECT_EQ(complaint(text), message) << text;

  // Only a tree read from text keeps a repeated key.
  EXPECT_EQ(complaint(parse_json_value(R"({"kind":"program","kind":"program","id":1})")),
            "duplicate field `kind`");
  EXPECT_EQ(complaint(parse_json_value(R"({"id":1,"kind":"program","id":2})")),
            "duplicate field `id`");
}

TEST(ScopeOrder, SortsTheNationThenConferencesThenPrograms) {
  // Kind is compared before id: program 2 ends up behind conference 9 although its id is smaller,
  // and conference 1 comes before conference 9.
  std::vector<Scope> scopes = {Scope::program(2), Scope::national(), Scope::conference(9),
                               Scope::conference(1)};
  sort_scopes(scopes);
  EXPECT_EQ(scopes, (std::vector<Scope>{Scope::national(), Scope::conference(1),
                                        Scope::conference(9), Scope::program(2)}));
}

TEST(ScopeStorage, TheNationIsStoredWithIdZeroAndReadBackWhateverItsId) {
  // Scope::national() cannot carry an id of 5, so the scope is built by hand to show that the 5 is
  // dropped and 0 is stored.
  EXPECT_EQ(scope_stored_id(Scope{ScopeKind::National, 5}), 0);
  EXPECT_EQ(scope_stored_id(Scope::conference(5)), 5);
  EXPECT_EQ(scope_text(ScopeKind::Program), "program");
  EXPECT_EQ(read_stored_scope("national", 7), Scope::national());
  EXPECT_EQ(read_stored_scope("conference", 7), Scope::conference(7));
  EXPECT_EQ(read_stored_scope("program", 7), Scope::program(7));
  // The match is case-sensitive, and a text that names no kind gives an empty result, not an
  // exception.
  EXPECT_EQ(read_stored_scope("Program", 7), std::nullopt);
}

}  // namespace
}  // namespace engine::history
