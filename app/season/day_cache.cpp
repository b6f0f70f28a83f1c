#include "app/season/day_cache.hpp"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "app/error.hpp"

namespace app::season {
namespace {

// Each open connection's cache. SQLite has no slot for a connection's own data before 3.44,
// but it frees a function's user data when its connection closes: a do-nothing function
// carries the cache, and its destructor takes the entry out.
std::mutex registry_mutex;
std::unordered_map<sqlite3*, DayCache*> registry;

void unused_function(sqlite3_context* context, int, sqlite3_value**) {
  sqlite3_result_null(context);
}

void forget(void* data) {
  auto* cache = static_cast<DayCache*>(data);
  {
    std::lock_guard lock(registry_mutex);
    std::erase_if(registry, [&](const auto& entry) { return entry.second == cache; });
  }
  delete cache;
}

}  // namespace

DayCache& day_cache_of(db::Connection& connection) {
  sqlite3* handle = connection.handle();
  {
    std::lock_guard lock(registry_mutex);
    if (const auto found = registry.find(handle); found != registry.end()) return *found->second;
  }
  auto* cache = new DayCache();
  {
    std::lock_guard lock(registry_mutex);
    registry.emplace(handle, cache);
  }
  // On failure SQLite calls `forget` itself, which frees the cache.
  if (sqlite3_create_function_v2(handle, "corvane_day_cache", 0, SQLITE_UTF8, cache,
                                 unused_function, nullptr, nullptr, forget) != SQLITE_OK)
    db::throw_db_error(handle);
  return *cache;
}

std::optional<gameday::SideContext> DayCache::take(db::Connection& connection, std::int64_t year) {
  std::optional<Kept> kept = std::exchange(kept_, std::nullopt);
  if (!kept || kept->year != year || kept->stamp != db::write_stamp(connection))
    return std::nullopt;
  return std::move(kept->context);
}

void DayCache::keep(db::Connection& connection, std::int64_t year, gameday::SideContext context) {
  kept_ = Kept{db::write_stamp(connection), year, std::move(context)};
}

}  // namespace app::season
