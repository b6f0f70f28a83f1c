#include "app/stats/kept_record_books.hpp"

#include <list>
#include <string>
#include <tuple>
#include <utility>

#include "app/db/kept_value.hpp"

namespace app::stats {
namespace {

constexpr std::size_t kBooksKept = 4;

using BookKey = std::tuple<engine::stats::SpanKind, std::int64_t, engine::history::Scope,
                           std::int64_t, bool, std::string, bool>;

struct KeptBooks {
  db::detail::Stamp stamp{-1, -1};
  std::list<std::pair<BookKey, std::shared_ptr<const RecordBook>>> books;  // last read first
};

}  // namespace

std::shared_ptr<const RecordBook> kept_leaders(db::Connection& connection,
                                               const engine::stats::Span& span,
                                               const engine::history::Scope& scope,
                                               std::int64_t year_in_play,
                                               const std::optional<StatFilter>& filter) {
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
    if (entry->first != key) continue;
    kept.books.splice(kept.books.begin(), kept.books, entry);
    return entry->second;
  }
  auto book = std::make_shared<const RecordBook>(
      build_leaders(connection, span, scope, year_in_play, filter));
  const bool in_transaction = sqlite3_get_autocommit(connection.handle()) == 0;
  if (!in_transaction && db::detail::change_count(connection) == stamp) {
    kept.books.emplace_front(key, book);
    if (kept.books.size() > kBooksKept) kept.books.pop_back();
  }
  return book;
}

}  // namespace app::stats
