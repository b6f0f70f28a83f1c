/*
 * Tests the CSV reader, the header lookup and the record writer, and that the last test's record
 * survives being written and read back. parse_csv yields rows made of fields and a line number,
 * find_column gives the index of a header name, and write_csv_record returns one record with its
 * line feed.
 */
#include "engine/universe/csv.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Rows = std::vector<std::pair<size_t, std::vector<std::string>>>;

// Reduces each row to a plain pair, which compares with the expected tables. The number is the
// line the row starts on, counted from 1.
Rows rows_of(std::string_view text) {
  Rows out;
  for (auto& row : universe::parse_csv(text)) out.emplace_back(row.line, row.fields);
  return out;
}

TEST(ParseCsv, ReadsTheSpreadsheetDialect) {
  const struct {
    const char* what;
    std::string_view text;
    Rows rows;
  } cases[] = {
      {"nothing", "", {}},
      {"blank lines only", "\n  \n\t\n", {}},
      {"plain rows", "a,b\nc,d\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
      {"last row without line feed", "a,b\nc,d", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
      {"blank lines still count", "\n\na\n\nb\n", {{3, {"a"}}, {5, {"b"}}}},
      {"a row of empty fields is kept", ",\n", {{1, {"", ""}}}},
      {"quoted comma", "\"a,b\",c\n", {{1, {"a,b", "c"}}}},
      {"doubled quote", "\"say \"\"hi\"\"\"\n", {{1, {"say \"hi\""}}}},
      {"spaces before a quote vanish", "x,   \"quoted\"\n", {{1, {"x", "quoted"}}}},
      {"text after the closing quote joins", "\"ab\"cd,e\n", {{1, {"abcd", "e"}}}},
      {"quote inside a field is a character", "ab\"c\",d\n", {{1, {"ab\"c\"", "d"}}}},
      {"quoted line feed spans lines",
       "\"two\nlines\",x\ny\n",
       {{1, {"two\nlines", "x"}}, {3, {"y"}}}},
      {"carriage returns dropped outside quotes", "a\r,b\r\n", {{1, {"a", "b"}}}},
      {"carriage return kept inside quotes", "\"a\rb\"\n", {{1, {"a\rb"}}}},
      {"quote open at the end runs out", "a,\"bc\nd", {{1, {"a", "bc\nd"}}}},
      {"untrimmed fields", " a , b \n", {{1, {" a ", " b "}}}},
  };
  for (const auto& c : cases) EXPECT_EQ(rows_of(c.text), c.rows) << c.what;
}

TEST(ParseCsv, CarriageReturnsChangeNothing) {
  // The quoted field checks that dropping the carriage returns does not depend on how the row
  // began.
  const std::string plain = "school,conference\nA,X\n\"B, Jr\",Y\n";
  const std::string windows = "school,conference\r\nA,X\r\n\"B, Jr\",Y\r\n";
  EXPECT_EQ(rows_of(windows), rows_of(plain));
}

// The file's reader takes its one leading mark off; a mark still here is part of the text, so a
// second mark names no column.
TEST(ParseCsv, KeepsAByteOrderMark) {
  const std::string marked = "\xEF\xBB\xBFschool,conference\nA,X\n";
  EXPECT_EQ(rows_of(marked), (Rows{{1, {"\xEF\xBB\xBFschool", "conference"}}, {2, {"A", "X"}}}));
}

TEST(FindColumn, IgnoresAsciiCaseButNotSpaces) {
  // " school" comes first but its space keeps it from matching, so the answer is 2. A missing
  // column is nullopt, since 0 is a real index.
  const std::vector<std::string> header = {"Conference", " school", "SCHOOL", "lat"};
  EXPECT_EQ(universe::find_column(header, "conference"), 0u);
  EXPECT_EQ(universe::find_column(header, "school"), 2u);
  EXPECT_EQ(universe::find_column(header, "lon"), std::nullopt);
}

TEST(WriteCsvRecord, QuotesOnlyWhatNeedsIt) {
  // A comma, a quote or a line feed calls for quotes; spaces and a carriage return do not.
  EXPECT_EQ(universe::write_csv_record({"plain", " spaced ", "cr\r"}), "plain, spaced ,cr\r\n");
  EXPECT_EQ(universe::write_csv_record({"a,b", "say \"x\"", "two\nlines"}),
            "\"a,b\",\"say \"\"x\"\"\",\"two\nlines\"\n");
  // An empty record is a bare line feed, which parse_csv would skip as a blank line.
  EXPECT_EQ(universe::write_csv_record({}), "\n");
}

TEST(WriteCsvRecord, ReadsBackAsWritten) {
  const std::vector<std::string> fields = {"a,b", "\"quoted\"", "multi\nline", "", "end"};
  auto rows = universe::parse_csv(universe::write_csv_record(fields));
  // Stops the test here if the count is wrong, as rows[0] may not exist.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].fields, fields);
}

}  // namespace
}  // namespace engine
