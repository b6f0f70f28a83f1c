// The system SQLite is built with the pre-update hook; its header declares it only when asked.
#define SQLITE_ENABLE_PREUPDATE_HOOK 1
#include "app/db/table_writes.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace app::db {
namespace {

// One connection's counts by table name, touched only by the thread using that connection.
using Counts = std::map<std::string, std::int64_t, std::less<>>;

std::mutex counts_mutex;
std::unordered_map<sqlite3*, std::unique_ptr<Counts>> counts_by_connection;

void on_row_change(void* counts, sqlite3*, int, const char*, const char* table, sqlite3_int64,
                   sqlite3_int64) {
  auto& by_table = *static_cast<Counts*>(counts);
  const std::string_view name(table);
  if (auto found = by_table.find(name); found != by_table.end())
    ++found->second;
  else
    by_table.emplace(name, 1);
}

}  // namespace

void count_table_writes(sqlite3* handle) {
  if (!handle) return;
  Counts* counts = nullptr;
  {
    std::lock_guard lock(counts_mutex);
    auto& slot = counts_by_connection[handle];
    slot = std::make_unique<Counts>();
    counts = slot.get();
  }
  sqlite3_preupdate_hook(handle, on_row_change, counts);
}

void stop_counting_table_writes(sqlite3* handle) {
  if (!handle) return;
  sqlite3_preupdate_hook(handle, nullptr, nullptr);
  std::unique_ptr<Counts> dropped;
  std::lock_guard lock(counts_mutex);
  const auto found = counts_by_connection.find(handle);
  if (found == counts_by_connection.end()) return;
  dropped = std::move(found->second);
  counts_by_connection.erase(found);
}

std::int64_t table_writes(sqlite3* handle, std::span<const std::string_view> tables) {
  const Counts* counts = nullptr;
  {
    std::lock_guard lock(counts_mutex);
    const auto found = counts_by_connection.find(handle);
    if (found == counts_by_connection.end()) return 0;
    counts = found->second.get();  // stays put until the connection closes
  }
  std::int64_t sum = 0;
  for (const std::string_view table : tables)
    if (const auto found = counts->find(table); found != counts->end()) sum += found->second;
  return sum;
}

}  // namespace app::db
