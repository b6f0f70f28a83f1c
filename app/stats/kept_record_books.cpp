/*
 * Answers record book requests from a short list held per connection, and calls build_leaders only
 * on a miss. Both public functions go through find_or_build, which empties the list once the
 * connection's change count has moved and then looks the request up by its full key. The reply
 * text is filled in later, on the same entry, by the first call that asks for it.
 */
#include "app/stats/kept_record_books.hpp"

#include <list>
#include <tuple>
#include <utility>

#include "app/db/kept_value.hpp"

namespace app::stats {
namespace {

constexpr std::size_t kBooksKept = 4;

using BookKey = std::tuple<engine::stats::SpanKind, std::int64_t, engine::history::Scope,
                           std::int64_t, bool, std::string, bool>;

struct KeptBook {
  BookKey key;
  std::shared_ptr<const RecordBook> book;
  std::shared_ptr<const std::string> text;  // written when first asked for
};

struct KeptBooks {
  // The change count that the books below were built at; find_or_build empties the list before it
  // moves this on.
  db::detail::Stamp stamp{-1, -1};
  std::list<KeptBook> books;  // last read first
};

// The kept entry of the book, else the book built and kept (outside a transaction, and when
// building it wrote nothing); one that can't be kept is handed back on its own.
KeptBook& find_or_build(db::Connection& connection, const engine::stats::Span& span,
                        const engine::history::Scope& scope, std::int64_t year_in_play,
                        const std::optional<StatFilter>& filter, KeptBook& unkept) {
  // has_value() is a field of its own, so a request without a filter can't match one with a
  // filter, whatever the two fallback fields hold.
  const BookKey key{span.kind,
                    span.year,
                    scope,
                    year_in_play,
                    filter.has_value(),
                    filter ? filter->key : std::string(),
                    filter && filter->pitching};
  KeptBooks& kept = db::kept_slot_of<KeptBooks>(connection);
  const db::detail::Stamp stamp = db::detail::change_count(connection);
  if (kept.stamp != stamp) {
    kept.books.clear();
    kept.stamp = stamp;
  }
  for (auto entry = kept.books.begin(); entry != kept.books.end(); ++entry) {
    if (entry->key != key) continue;
    // splice relinks the node rather than copying it, which puts the entry in front for the next
    // search and for the trimming below.
    kept.books.splice(kept.books.begin(), kept.books, entry);
    return kept.books.front();
  }
  auto book = std::make_shared<const RecordBook>(
      build_leaders(connection, span, scope, year_in_play, filter));
  // SQLite's autocommit flag is 0 while a transaction is open. The count is read again because a
  // build that wrote something would leave its book filed under a stamp already out of date.
  const bool in_transaction = sqlite3_get_autocommit(connection.handle()) == 0;
  if (in_transaction || db::detail::change_count(connection) != stamp) {
    unkept = KeptBook{key, std::move(book), nullptr};
    return unkept;
  }
  kept.books.push_front(KeptBook{key, std::move(book), nullptr});
  // The fifth book makes the size 5, over the limit of 4, so the one read longest ago goes; a
  // caller that holds its shared_ptr keeps it alive.
  if (kept.books.size() > kBooksKept) kept.books.pop_back();
  return kept.books.front();
}

}  // namespace

std::shared_ptr<const RecordBook> kept_leaders(db::Connection& connection,
                                               const engine::stats::Span& span,
                                               const engine::history::Scope& scope,
                                               std::int64_t year_in_play,
                                               const std::optional<StatFilter>& filter) {
  KeptBook unkept;
  return find_or_build(connection, span, scope, year_in_play, filter, unkept).book;
}

std::shared_ptr<const std::string> kept_leaders_text(db::Connection& connection,
                                                     const engine::stats::Span& span,
                                                     const engine::history::Scope& scope,
                                                     std::int64_t year_in_play,
                                                     const std::optional<StatFilter>& filter,
                                                     const WriteBook& write) {
  // Declared here because entry may refer to it, so it has to live as long as entry does.
  KeptBook unkept;
  KeptBook& entry = find_or_build(connection, span, scope, year_in_play, filter, unkept);
  // The writer is no part of the key: callers asking for the same book must pass an equivalent
  // one, since later calls get the first one's text.
  if (!entry.text) entry.text = std::make_shared<const std::string>(write(*entry.book));
  return entry.text;
}

}  // namespace app::stats
