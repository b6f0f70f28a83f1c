/*
 * Turns a query's result into one string and hashes text, each with no state kept between calls.
 */
#include "tests/support/table_text.hpp"

#include <sqlite3.h>

namespace app::test {

std::string table_text(db::Connection& connection, std::string_view sql) {
  auto statement = connection.prepare(sql);
  const int columns = sqlite3_column_count(statement.handle());
  std::string text;
  while (statement.step()) {
    for (int i = 0; i < columns; ++i) {
      if (i > 0) text += '|';
      // NULL is tested first so that it reads differently from an empty string.
      text += statement.is_null(i) ? std::string("∅") : statement.column_text(i);
    }
    text += '\n';
  }
  return text;
}

std::uint64_t fnv1a(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  // Unsigned bytes keep the hash the same where plain char is signed.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

}  // namespace app::test
