#pragma once
// The money tables of a save as text, to show that a failed step left nothing behind.
#include <sqlite3.h>

#include <string>

#include "app/db/connection.hpp"

namespace app::test {

inline std::string money_snapshot(db::Connection& connection) {
  std::string text;
  for (const char* sql : {"SELECT * FROM budgets ORDER BY program_id, year",
                          "SELECT id, reserves, university_grant FROM programs ORDER BY id",
                          "SELECT * FROM boosters ORDER BY id", "SELECT * FROM coaches ORDER BY id",
                          "SELECT * FROM projects ORDER BY id"}) {
    db::Statement statement = connection.prepare(sql);
    while (statement.step()) {
      for (int i = 0; i < sqlite3_column_count(statement.handle()); ++i) {
        const unsigned char* value = sqlite3_column_text(statement.handle(), i);
        text += value ? reinterpret_cast<const char*>(value) : "NULL";
        text += '|';
      }
      text += '\n';
    }
    text += "--\n";
  }
  return text;
}

}  // namespace app::test
