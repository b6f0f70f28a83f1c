/*
 * Turns a database schema into text lines, read either from a golden file or from a live SQLite
 * connection, so that a test can compare the two as equal maps. Both readers keep the table line
 * and its columns first, in their given order, and sort whatever follows. The golden file must
 * spell each line exactly as the database reader builds it.
 */
#include "tests/app/db/save_file_fixture.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace app::db::testing {
namespace {

void sort_tail(std::vector<std::string>& lines, std::size_t fixed) {
  std::sort(lines.begin() + static_cast<std::ptrdiff_t>(fixed), lines.end());
}

// Columns come first and keep their order; everything after them is a set.
std::size_t fixed_prefix(const std::vector<std::string>& lines) {
  // The first line counts whatever it says, since it is the table line: a table line, two columns
  // and a key give 3.
  std::size_t count = 0;
  while (count < lines.size() && (count == 0 || lines[count].rfind("column ", 0) == 0)) ++count;
  return count;
}

std::string index_columns(Connection& connection, const std::string& index) {
  Statement statement = connection.prepare("SELECT name FROM pragma_index_info(?1) ORDER BY seqno");
  statement.bind(1, index);
  std::string columns;
  // The order is kept, as an index on (a,b) differs from one on (b,a). SQLite gives a null name
  // for an expression.
  while (statement.step()) {
    if (!columns.empty()) columns += ',';
    columns += statement.is_null(0) ? "<expr>" : statement.column_text(0);
  }
  return columns;
}

}  // namespace

GoldenSchema read_golden_schema(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  GoldenSchema golden;
  // Stays valid while tables are added, because inserting into a std::map does not move its other
  // values.
  std::vector<std::string>* current = nullptr;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    if (first == "version") {
      words >> golden.version;
      continue;
    }
    // Words are rejoined with single spaces so indentation does not matter.
    std::string normal = first, word;
    while (words >> word) normal += ' ' + word;
    if (first == "table") {
      // For "table games strict" the next space is at 11, so 11 - 6 = 5 characters are taken.
      // Without flags find gives npos and substr runs to the end.
      std::string name = normal.substr(6, normal.find(' ', 6) - 6);
      current = &golden.tables[name];
      current->push_back(normal);
    } else if (current) {
      current->push_back(normal);
    } else {
      throw std::runtime_error("line outside a table: " + line);
    }
  }
  for (auto& [name, lines] : golden.tables) sort_tail(lines, fixed_prefix(lines));
  return golden;
}

SchemaLayout read_schema_layout(Connection& connection) {
  SchemaLayout layout;
  Statement tables = connection.prepare(
      "SELECT name, wr, strict FROM pragma_table_list "
      "WHERE schema = 'main' AND type = 'table' AND name NOT LIKE 'sqlite_%'");
  while (tables.step()) {
    const std::string table = tables.column_text(0);
    std::vector<std::string>& lines = layout[table];
    std::string head = "table " + table;
    if (tables.column_int(2)) head += " strict";
    if (tables.column_int(1)) head += " without_rowid";
    lines.push_back(head);

    Statement columns = connection.prepare(
        "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?1) ORDER BY cid");
    columns.bind(1, table);
    while (columns.step()) {
      // pk is the column's place in the primary key, counted from 1, so a two-column key gives pk1
      // and pk2.
      lines.push_back("column " + columns.column_text(0) + ' ' + columns.column_text(1) + ' ' +
                      (columns.column_int(2) ? "notnull" : "null") + ' ' +
                      (columns.is_null(3) ? "-" : columns.column_text(3)) + ' ' +
                      (columns.column_int(4) ? "pk" + std::to_string(columns.column_int(4)) : "-"));
    }
    const std::size_t fixed = lines.size();

    Statement keys =
        connection.prepare("SELECT \"from\", \"table\", \"to\" FROM pragma_foreign_key_list(?1)");
    keys.bind(1, table);
    while (keys.step())
      lines.push_back("fk " + keys.column_text(0) + ' ' + keys.column_text(1) + '.' +
                      (keys.is_null(2) ? "<pk>" : keys.column_text(2)));

    Statement indexes =
        connection.prepare("SELECT name, \"unique\", origin FROM pragma_index_list(?1)");
    indexes.bind(1, table);
    while (indexes.step()) {
      const std::string index = indexes.column_text(0);
      const std::string origin = indexes.column_text(2);
      // SQLite makes up the name of a UNIQUE constraint's index, so only its columns are listed.
      // Primary key indexes are left out, as the column lines already show the key.
      if (origin == "c")
        lines.push_back("index " + index + (indexes.column_int(1) ? " unique " : " plain ") +
                        index_columns(connection, index));
      else if (origin == "u")
        lines.push_back("unique " + index_columns(connection, index));
    }
    sort_tail(lines, fixed);
  }
  return layout;
}

}  // namespace app::db::testing
