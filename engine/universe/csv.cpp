/*
 * Reads comma-separated text into rows, looks up header columns and writes single records.
 * parse_csv walks the bytes in one pass, switching between quoted and unquoted reading; bytes
 * gather in field, finished fields in fields, and finish_row turns those into a row. Its special
 * characters are all ASCII, so multi-byte UTF-8 characters pass through whole.
 */
#include "engine/universe/csv.hpp"

#include "engine/text.hpp"

namespace engine::universe {

std::vector<CsvRow> parse_csv(std::string_view text) {
  std::vector<CsvRow> rows;
  std::string field;
  std::vector<std::string> fields;
  bool quoting = false;
  size_t line = 1;
  size_t row_line = 1;

  auto finish_row = [&] {
    fields.push_back(std::move(field));
    // A moved-from string has no guaranteed content, so it is cleared before the next field is
    // gathered.
    field.clear();
    // A line holding only "," has two empty fields and is kept as a row.
    const bool blank = fields.size() == 1 && trim_unicode(fields[0]).empty();
    if (!blank) rows.push_back({row_line, std::move(fields)});
    fields.clear();
  };

  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoting) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          // The character after the closing quote is read outside quotes.
          quoting = false;
        }
        continue;
      }
      if (c == '\n') ++line;
      field += c;
      continue;
    }
    switch (c) {
      case ',':
        fields.push_back(std::move(field));
        field.clear();
        break;
      case '\n':
        finish_row();
        ++line;
        row_line = line;
        break;
      case '\r':
        break;
      case '"':
        // A quote opens quoting only when nothing but white space precedes it, and that space is
        // dropped. In 5"x the quote is an ordinary character.
        if (trim_unicode(field).empty()) {
          field.clear();
          quoting = true;
        } else {
          field += c;
        }
        break;
      default:
        field += c;
    }
  }
  // Takes the last row when the text doesn't end in a line feed; after a final line feed both are
  // empty and no extra row appears.
  if (!field.empty() || !fields.empty()) finish_row();
  return rows;
}

std::optional<size_t> find_column(const std::vector<std::string>& header, std::string_view key) {
  for (size_t i = 0; i < header.size(); ++i)
    if (ascii_iequals(header[i], key)) return i;
  return std::nullopt;
}

std::string write_csv_record(const std::vector<std::string>& fields) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    const std::string& f = fields[i];
    if (f.find_first_of(",\"\n") == std::string::npos) {
      out += f;
      continue;
    }
    out += '"';
    for (char c : f) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  out += '\n';
  return out;
}

}  // namespace engine::universe
