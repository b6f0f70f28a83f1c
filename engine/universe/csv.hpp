#pragma once
// The comma-separated dialect of universe files: tolerant of what spreadsheet programs write
// (carriage returns, quoted fields, blank lines, spaces before a quote). A file's leading
// byte-order mark is taken off where its text is read, as for every file, so none is taken here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::universe {

struct CsvRow {
  size_t line = 0;                  // 1-based line on which the row begins
  std::vector<std::string> fields;  // untrimmed
};

// Never fails. Blank rows (one field, empty after trimming) are dropped but still counted in
// line numbers; a quote left open runs to the end of the text.
std::vector<CsvRow> parse_csv(std::string_view text);

// The index of the first header field equal to key, ASCII letters compared without case and
// nothing trimmed.
std::optional<size_t> find_column(const std::vector<std::string>& header, std::string_view key);

// One record ending with a line feed. A field holding a comma, a double quote or a line
// feed is quoted with its double quotes doubled; every other field is written as it is.
std::string write_csv_record(const std::vector<std::string>& fields);

}  // namespace engine::universe
