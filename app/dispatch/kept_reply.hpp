#pragma once
// A reply kept written for the save's connection: a screen read again while nothing it shows
// changed answers with the same text, without building its value or writing it again.
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "app/db/kept_value.hpp"
#include "app/dispatch/registry.hpp"

namespace app::dispatch {

// The value as reply text; one that can't be written (text that isn't UTF-8) is refused as
// append_value refuses it.
std::string reply_text_of(const Json& value);

// build()'s value written, kept under `key` until the next write (db::kept_value).
template <class Tag, class Key, class Build>
Answered kept_reply(db::Connection& connection, const Key& key, Build&& build) {
  return Answered::written(db::kept_value<Tag, std::string>(
      connection, key, [&] { return reply_text_of(std::forward<Build>(build)()); }));
}

// As kept_reply, for a value that reads only rows of `tables` (db::kept_value_of_tables).
template <class Tag, class Key, class Build>
Answered kept_reply_of_tables(db::Connection& connection, std::span<const std::string_view> tables,
                              const Key& key, Build&& build) {
  return Answered::written(db::kept_value_of_tables<Tag, std::string>(
      connection, tables, key, [&] { return reply_text_of(std::forward<Build>(build)()); }));
}

}  // namespace app::dispatch
