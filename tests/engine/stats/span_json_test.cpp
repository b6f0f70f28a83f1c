/*
 * Checks both outcomes of reading a Span from JSON: accepted objects must equal a Span built in
 * code, and refused text must give one exact message. The two helpers take different paths. `read`
 * goes through parse_json and json_value_from, while `complaint` hands the result of
 * parse_json_value straight to the reader.
 */
#include "engine/stats/span_json.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::stats {
namespace {

Span read(const std::string& text) { return read_span_json(json_value_from(parse_json(text))); }

// Read from the text itself, so a repeated key survives to the reader.
std::string complaint(const std::string& text) {
  try {
    read_span_json(parse_json_value(text));
  } catch (const JsonReadError& error) {
    return error.message();
  }
  // Matches no expected message, so a text that is wrongly accepted fails the comparison instead
  // of slipping through.
  return "(read without complaint)";
}

TEST(SpanArgument, ReadsTheThreeKinds) {
  // Key order, an unknown key and a year of the wrong type beside a kind that takes none are all
  // tolerated.
  const std::vector<std::pair<std::string, Span>> cases = {
      {R"({"kind":"season","year":2027})", Span::season(2027)},
      {R"({"year":2031,"kind":"season"})", Span::season(2031)},
      {R"({"kind":"season","year":-5,"extra":1})", Span::season(-5)},
      {R"({"kind":"best_seasons"})", Span::best_seasons()},
      {R"({"kind":"career","year":"ignored"})", Span::career()},
  };
  for (const auto& [text, span] : cases) EXPECT_EQ(read(text), span) << text;
}

TEST(SpanArgument, RefusesWithTheSharedReadersComplaints) {
  // The kind is matched with its case. 9223372036854775808 is 2^63, one past the largest i64, so
  // it is refused as a value and not as a type.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"kind":"season"})", "missing field `year`"},
      {R"({"year":2027})", "missing field `kind`"},
      {R"({"kind":"Season","year":2027})",
       "unknown variant `Season`, expected one of `season`, `best_seasons`, `career`"},
      {R"({"kind":"season","year":2027.5})", "invalid type: floating point `2027.5`, expected i64"},
      {R"({"kind":"season","year":"2027"})", "invalid type: string \"2027\", expected i64"},
      {R"({"kind":"season","year":9223372036854775808})",
       "invalid value: integer `9223372036854775808`, expected i64"},
      {R"({"kind":"career","kind":"career"})", "duplicate field `kind`"},
      {R"("career")", "invalid type: string \"career\", expected internally tagged enum Span"},
  };
  for (const auto& [text, message] : cases) EXPECT_EQ(complaint(text), message) << text;
}

}  // namespace
}  // namespace engine::stats
