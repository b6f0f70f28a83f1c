#pragma once
// Values derived from the save and kept for its connection while no row changes, through it
// (sqlite3_total_changes64) or through another connection (PRAGMA data_version): the first write
// after them drops them all, so a read that follows builds afresh. Shared: a caller may hold a
// value past the next write. A connection forgets its values when it closes. Values kept by
// their tables (kept_value_of_tables) are dropped only by writes to those tables.
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <typeindex>
#include <utility>

#include "app/db/connection.hpp"

namespace app::db {

// Drops every value kept for the connection of `handle`: called when it closes, and by whoever
// copies pages into it with the backup API, which the change count does not see.
void forget_kept_values(sqlite3* handle);

namespace detail {

// The connection's slot for one kind of value, empty at first. Each connection is used by one
// thread at a time; the slots of different connections are independent.
std::shared_ptr<void>& kept_slot(sqlite3* handle, std::type_index kind);

// Rows changed through the connection, and the version of what other connections committed.
using Stamp = std::pair<std::int64_t, std::int64_t>;

// The values of one kind (Tag), by key, with the stamp they were built at.
template <class Tag, class Key, class Value>
struct KeptValues {
  Stamp stamp{-1, -1};
  std::map<Key, std::shared_ptr<const Value>> values;
};

template <class Tag, class Key, class Value>
KeptValues<Tag, Key, Value>& kept_values(Connection& connection) {
  using Values = KeptValues<Tag, Key, Value>;
  std::shared_ptr<void>& slot = kept_slot(connection.handle(), std::type_index(typeid(Values)));
  if (!slot) slot = std::make_shared<Values>();
  return *static_cast<Values*>(slot.get());
}

Stamp change_count(Connection& connection);

// Rows of `tables` changed through the connection, the version of what other connections
// committed, and the schema's version.
using TablesStamp = std::array<std::int64_t, 3>;
TablesStamp tables_stamp(Connection& connection, std::span<const std::string_view> tables);

// The value kept under `key` while `stamp_now()` still gives the stamp the values were kept at
// (all are dropped when it moved), else build() kept under it: only when built outside an open
// transaction (which may yet be rolled back) and when building it changed no stamp.
template <class Value, class StampType, class Key, class StampNow, class Build>
std::shared_ptr<const Value> find_or_build(Connection& connection, StampType& kept_stamp,
                                           std::map<Key, std::shared_ptr<const Value>>& values,
                                           StampNow&& stamp_now, const Key& key, Build&& build) {
  const StampType stamp = stamp_now();
  if (kept_stamp != stamp) {
    values.clear();
    kept_stamp = stamp;
  }
  if (const auto found = values.find(key); found != values.end()) return found->second;
  auto value = std::make_shared<const Value>(std::forward<Build>(build)());
  const bool in_transaction = sqlite3_get_autocommit(connection.handle()) == 0;
  if (!in_transaction && stamp_now() == stamp) values.emplace(key, value);
  return value;
}

}  // namespace detail

// The value kept under `key`, else build() (a Value) kept under it. Not kept when built inside
// an open transaction (which may yet be rolled back) or when building it wrote rows. build's
// failures pass through and keep nothing.
template <class Tag, class Value, class Key, class Build>
std::shared_ptr<const Value> kept_value(Connection& connection, const Key& key, Build&& build) {
  auto& kept = detail::kept_values<Tag, Key, Value>(connection);
  return detail::find_or_build<Value>(
      connection, kept.stamp, kept.values, [&] { return detail::change_count(connection); }, key,
      std::forward<Build>(build));
}

// As kept_value, for a value that reads only rows of `tables`: it stays kept through writes to
// any other table, memo writes included.
template <class Tag, class Value, class Key, class Build>
std::shared_ptr<const Value> kept_value_of_tables(Connection& connection,
                                                  std::span<const std::string_view> tables,
                                                  const Key& key, Build&& build) {
  struct Kept {
    detail::TablesStamp stamp{-1, -1, -1};
    std::map<Key, std::shared_ptr<const Value>> values;
  };
  std::shared_ptr<void>& slot =
      detail::kept_slot(connection.handle(), typeid(std::pair<Tag*, Kept>));
  if (!slot) slot = std::make_shared<Kept>();
  Kept& kept = *static_cast<Kept*>(slot.get());
  return detail::find_or_build<Value>(
      connection, kept.stamp, kept.values, [&] { return detail::tables_stamp(connection, tables); },
      key, std::forward<Build>(build));
}

// The value kept under `key` at the current change count, else null; builds nothing.
template <class Tag, class Value, class Key>
std::shared_ptr<const Value> kept_value_if_any(Connection& connection, const Key& key) {
  auto& kept = detail::kept_values<Tag, Key, Value>(connection);
  if (kept.stamp != detail::change_count(connection)) return nullptr;
  const auto found = kept.values.find(key);
  return found == kept.values.end() ? nullptr : found->second;
}

// Keeps `value` under `key` at the current change count (outside a transaction only): for a
// writer that knows what its write did to a value kept before it.
template <class Tag, class Value, class Key>
void keep_value(Connection& connection, const Key& key, std::shared_ptr<const Value> value) {
  if (sqlite3_get_autocommit(connection.handle()) == 0) return;
  auto& kept = detail::kept_values<Tag, Key, Value>(connection);
  const detail::Stamp stamp = detail::change_count(connection);
  if (kept.stamp != stamp) {
    kept.values.clear();
    kept.stamp = stamp;
  }
  kept.values.insert_or_assign(key, std::move(value));
}

// A slot of the caller's own (the type T) kept for the connection whatever changes: for what
// checks its own validity.
template <class T>
T& kept_slot_of(Connection& connection) {
  std::shared_ptr<void>& slot = detail::kept_slot(connection.handle(), std::type_index(typeid(T)));
  if (!slot) slot = std::make_shared<T>();
  return *static_cast<T*>(slot.get());
}

}  // namespace app::db
