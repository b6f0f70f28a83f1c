/*
 * Wraps SQLite in owning types that throw AppError::db when opening, preparing, binding, stepping
 * or executing fails. Connection owns the handle and a cache of prepared statements; cached()
 * lends one out as a CachedStatement, whose destructor hands it back to be reset and reused.
 * Transaction begins on construction, raises the commit mark as part of commit, and rolls back on
 * destruction unless the commit went through. A CachedStatement must be gone before its
 * Connection, since it returns the statement through a pointer to that cache.
 */
#include "app/db/connection.hpp"

#include "app/db/commit_mark.hpp"
#include "app/db/kept_value.hpp"
#include "app/db/table_writes.hpp"
#include "app/error.hpp"
#include "engine/text.hpp"

namespace app::db {

void throw_db_error(sqlite3* db) { throw AppError::db(db ? sqlite3_errmsg(db) : "out of memory"); }

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  // Only the first statement in sql is compiled, as the tail pointer is null. On failure SQLite
  // sets stmt_ to null, so the throwing constructor leaves nothing to finalize.
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
      SQLITE_OK)
    throw_db_error(db);
}

Statement::Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) {
  other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    db_ = other.db_;
    stmt_ = other.stmt_;
    other.stmt_ = nullptr;
  }
  return *this;
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::check(int rc) const {
  if (rc != SQLITE_OK) throw_db_error(db_);
}

Statement& Statement::bind(int index, std::int64_t value) {
  check(sqlite3_bind_int64(stmt_, index, value));
  return *this;
}
Statement& Statement::bind(int index, double value) {
  check(sqlite3_bind_double(stmt_, index, value));
  return *this;
}
Statement& Statement::bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so the view need not outlive this call.
  check(sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT));
  return *this;
}
Statement& Statement::bind(int index, std::nullopt_t) {
  check(sqlite3_bind_null(stmt_, index));
  return *this;
}

bool Statement::step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // The text belongs to the connection and later calls may replace it, so it is copied before the
  // reset.
  std::string message = sqlite3_errmsg(db_);
  sqlite3_reset(stmt_);
  throw AppError::db(message);
}

void Statement::run() {
  while (step()) {
  }
}

void Statement::reset() {
  sqlite3_reset(stmt_);
  // Resetting keeps the bindings, so they are cleared separately; otherwise a cached statement
  // would carry old values to its next user.
  sqlite3_clear_bindings(stmt_);
}

bool Statement::is_null(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}
std::int64_t Statement::column_int(int column) const { return sqlite3_column_int64(stmt_, column); }
double Statement::column_double(int column) const { return sqlite3_column_double(stmt_, column); }
std::string Statement::column_bytes(int column) const {
  const auto* text = sqlite3_column_text(stmt_, column);
  // The size is asked for after the text, because fetching the text may convert the value and
  // change its length.
  int size = sqlite3_column_bytes(stmt_, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size))
              : std::string();
}
std::string Statement::column_text(int column) const {
  const auto* text = sqlite3_column_text(stmt_, column);
  if (!text) return std::string();
  return engine::replace_malformed_utf8(
      std::string_view(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(stmt_, column))));
}
std::optional<std::int64_t> Statement::column_optional_int(int column) const {
  if (is_null(column)) return std::nullopt;
  return column_int(column);
}
std::optional<std::string> Statement::column_optional_text(int column) const {
  if (is_null(column)) return std::nullopt;
  return column_text(column);
}

Connection Connection::open(const std::string& path, int flags) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails; it holds the message and still
    // has to be closed. The handle is null when memory ran out.
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    throw AppError::db(message);
  }
  sqlite3_extended_result_codes(db, 0);
  return Connection(db);
}

Connection Connection::open_memory() { return open(":memory:"); }

Connection::Connection(sqlite3* db)
    : db_(db), cache_(std::make_unique<StatementCache>(kStatementCacheCapacity)) {
  count_table_writes(db_);
}

Connection::Connection(Connection&& other) noexcept
    : db_(other.db_),
      cache_(std::move(other.cache_)),
      keep_pages_sql_(std::move(other.keep_pages_sql_)),
      work_pages_sql_(std::move(other.work_pages_sql_)),
      kept_page_bytes_(other.kept_page_bytes_) {
  other.db_ = nullptr;
}

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    close();
    db_ = other.db_;
    cache_ = std::move(other.cache_);
    keep_pages_sql_ = std::move(other.keep_pages_sql_);
    work_pages_sql_ = std::move(other.work_pages_sql_);
    kept_page_bytes_ = other.kept_page_bytes_;
    other.db_ = nullptr;
  }
  return *this;
}

Connection::~Connection() { close(); }

void Connection::close() {
  // Statements are finalized before the handle so the close is not deferred.
  if (cache_) cache_->clear();
  // These calls use the handle, so they run before it is closed. A moved-from connection arrives
  // with db_ null, which sqlite3_close_v2 accepts.
  forget_kept_values(db_);
  stop_counting_table_writes(db_);
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

void Connection::exec(std::string_view sql) {
  std::string text(sql);
  char* message = nullptr;
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string error = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw AppError::db(error);
  }
}

Statement Connection::prepare(std::string_view sql) { return Statement(db_, sql); }

CachedStatement Connection::cached(std::string_view sql) {
  // The statement leaves the cache while in use, so running the same SQL in a nested call prepares
  // a second one instead of disturbing the first. The cache lives behind a pointer, so its address
  // survives a move of the Connection.
  if (auto statement = cache_->take(sql))
    return CachedStatement(cache_.get(), std::string(sql), std::move(*statement));
  return CachedStatement(cache_.get(), std::string(sql), prepare(sql));
}

void Connection::flush_cache() { cache_->clear(); }

void Connection::size_page_cache(int working_kib, int kept_kib) {
  // A negative cache size is in KiB; the figures are the caller's constants, never input.
  work_pages_sql_ = "PRAGMA cache_size = -" + std::to_string(working_kib);
  keep_pages_sql_ = "PRAGMA cache_size = -" + std::to_string(kept_kib);
  // Held in bytes, the unit SQLITE_DBSTATUS_CACHE_USED reports: 2000 KiB is 2048000.
  kept_page_bytes_ = kept_kib * 1024;
  exec(work_pages_sql_);
}

void Connection::trim_cached_pages() noexcept {
  int used = 0, highwater = 0;
  sqlite3_db_status(db_, SQLITE_DBSTATUS_CACHE_USED, &used, &highwater, 0);
  if (used <= kept_page_bytes_) return;
  // Lowering the cache's size drops its least recently used pages down to the new size at once;
  // raising it again drops nothing and lets the next transaction grow it.
  if (keep_pages_sql_.empty() ||
      sqlite3_exec(db_, keep_pages_sql_.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db_, work_pages_sql_.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    sqlite3_db_release_memory(db_);
}

std::optional<Statement> StatementCache::take(std::string_view sql) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->first == sql) {
      Statement statement = std::move(it->second);
      entries_.erase(it);
      return statement;
    }
  }
  return std::nullopt;
}

void StatementCache::give_back(std::string sql, Statement statement) {
  statement.reset();
  entries_.emplace_front(std::move(sql), std::move(statement));
  // New entries go to the front, so the one dropped is the one given back longest ago.
  if (entries_.size() > capacity_) entries_.pop_back();
}

CachedStatement::CachedStatement(CachedStatement&& other) noexcept
    : cache_(other.cache_), sql_(std::move(other.sql_)), statement_(std::move(other.statement_)) {
  // The source is left empty, so only the final holder gives the statement back.
  other.statement_.reset();
}

CachedStatement::~CachedStatement() {
  if (statement_) cache_->give_back(std::move(sql_), std::move(*statement_));
}

std::optional<std::int64_t> Connection::query_optional_int(std::string_view sql) {
  Statement statement = prepare(sql);
  if (!statement.step()) return std::nullopt;
  return statement.column_optional_int(0);
}

std::int64_t Connection::query_int(std::string_view sql) {
  // No row and a NULL value both arrive as nullopt, and both throw.
  auto value = query_optional_int(sql);
  if (!value) throw AppError::db("query returned no value");
  return *value;
}

// The change count is taken before BEGIN so that commit can tell whether this transaction changed
// rows.
Transaction::Transaction(Connection& connection)
    : connection_(connection), changes_at_begin_(sqlite3_total_changes64(connection.handle())) {
  connection_.exec("BEGIN");
}

Transaction::~Transaction() {
  // Called directly rather than through exec, which throws on failure and must not do so in a
  // destructor.
  if (open_) sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
  detail::raise_commit_mark(connection_, changes_at_begin_);
  connection_.exec("COMMIT");
  // Cleared last: if raising the mark or COMMIT throws, open_ is still true and the destructor
  // rolls back.
  open_ = false;
}

}  // namespace app::db
