#pragma once
// A query's rows as text, for comparing what two runs wrote and for pinning golden digests.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/db/connection.hpp"

namespace app::test {

// Every row of the query, its columns joined by '|' (NULL as "∅", reals in SQLite's own text
// form), one line per row.
std::string table_text(db::Connection& connection, std::string_view sql);

// The 64-bit FNV-1a hash of a text.
std::uint64_t fnv1a(std::string_view text);

}  // namespace app::test
