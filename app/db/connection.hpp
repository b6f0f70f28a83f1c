#pragma once
// A thin owner of one SQLite connection. Every SQLite failure becomes AppError::db
// with SQLite's own message. Values are always bound as parameters.
#include <sqlite3.h>

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace app::db {

class Connection;
class StatementCache;

// A prepared statement; reset and rebound for each use.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // Parameters are 1-based, as in SQLite.
  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
  Statement& bind(int index, double value);
  Statement& bind(int index, std::string_view value);
  Statement& bind(int index, const char* value) { return bind(index, std::string_view(value)); }
  Statement& bind(int index, std::nullopt_t);
  template <class T>
  Statement& bind(int index, const std::optional<T>& value) {
    return value ? bind(index, *value) : bind(index, std::nullopt);
  }

  // Binds all values in order, starting at parameter 1.
  template <class... Values>
  Statement& bind_all(const Values&... values) {
    int index = 1;
    (bind(index++, values), ...);
    return *this;
  }

  // Steps once: true while a row is available, false when done.
  bool step();
  // Runs to completion (for statements without rows).
  void run();
  void reset();

  bool is_null(int column) const;
  std::int64_t column_int(int column) const;
  double column_double(int column) const;
  // Text as the app takes it in: a save is a file the player may change, so each malformed part
  // of a stored text (bytes that aren't UTF-8) reads as U+FFFD, and whatever holds it can be
  // written into a reply. Stored texts are compared in SQL or through column_bytes.
  std::string column_text(int column) const;
  // The stored bytes as they are, for telling stored texts apart (identity marks); never for
  // what is shown.
  std::string column_bytes(int column) const;
  std::optional<std::int64_t> column_optional_int(int column) const;
  std::optional<std::string> column_optional_text(int column) const;

  sqlite3_stmt* handle() const { return stmt_; }

 private:
  void check(int rc) const;
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// A statement taken from its connection's cache. While held it is yours alone; when
// the handle goes away the statement is reset, its bindings cleared and it goes back
// to the cache. A handle must not outlive the connection it came from.
class CachedStatement {
 public:
  CachedStatement(CachedStatement&& other) noexcept;
  CachedStatement& operator=(CachedStatement&&) = delete;
  CachedStatement(const CachedStatement&) = delete;
  CachedStatement& operator=(const CachedStatement&) = delete;
  ~CachedStatement();

  Statement& operator*() { return *statement_; }
  Statement* operator->() { return &*statement_; }

 private:
  friend class Connection;
  CachedStatement(StatementCache* cache, std::string sql, Statement statement)
      : cache_(cache), sql_(std::move(sql)), statement_(std::move(statement)) {}
  StatementCache* cache_;
  std::string sql_;
  std::optional<Statement> statement_;
};

// Prepared statements kept for reuse, least recently used dropped first.
class StatementCache {
 public:
  explicit StatementCache(std::size_t capacity) : capacity_(capacity) {}
  // The cached statement for `sql`, taken out of the cache, or none.
  std::optional<Statement> take(std::string_view sql);
  void give_back(std::string sql, Statement statement);
  void clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }

 private:
  std::size_t capacity_;
  std::list<std::pair<std::string, Statement>> entries_;  // most recently used first
};

class Connection {
 public:
  // How many prepared statements `cached` keeps.
  static constexpr std::size_t kStatementCacheCapacity = 16;

  // Opens (creating when asked) the database file; flags as sqlite3_open_v2 takes them.
  static Connection open(const std::string& path,
                         int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  static Connection open_memory();

  Connection(Connection&& other) noexcept;
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  // Runs one or more statements without parameters.
  void exec(std::string_view sql);
  Statement prepare(std::string_view sql);
  // A prepared statement reused across calls with the same SQL text.
  CachedStatement cached(std::string_view sql);
  // Finalizes every cached statement (statements held through handles are untouched).
  void flush_cache();
  // Sizes the page cache: a transaction may grow it to `working_kib`, and between commands
  // `trim_cached_pages` cuts it back to the `kept_kib` used most recently. Without this call a
  // trim lets go of every cached page.
  void size_page_cache(int working_kib, int kept_kib);
  // Hands back the memory of the cached pages past the kept size, those used longest ago first:
  // a command's transaction reads and writes through a large page cache, and what it leaves
  // there would otherwise stay held, growing with the save, until the connection closes. The
  // pages kept spare the next reads of the same rows a trip to the file. Never throws: a trim
  // that fails lets go of every page instead.
  void trim_cached_pages() noexcept;
  // How many statements wait in the cache (at most kStatementCacheCapacity).
  std::size_t cached_count() const { return cache_->size(); }

  // Single-value helpers for queries that give one row.
  std::optional<std::int64_t> query_optional_int(std::string_view sql);
  std::int64_t query_int(std::string_view sql);

  sqlite3* handle() const { return db_; }

 private:
  explicit Connection(sqlite3* db);
  void close();
  sqlite3* db_ = nullptr;
  // Behind a pointer so handles keep a stable address when the connection moves.
  std::unique_ptr<StatementCache> cache_;
  // The statements that cut the page cache to its kept size and give it back its working size;
  // empty when no size was set.
  std::string keep_pages_sql_;
  std::string work_pages_sql_;
  int kept_page_bytes_ = 0;
};

// Throws AppError::db with the connection's current message.
[[noreturn]] void throw_db_error(sqlite3* db);

// A deferred transaction that rolls back unless committed. Only a command and the upgrade pass
// open one; a writer that must run inside its caller's transaction takes it as a parameter
// (`db::Transaction&`) and reaches the connection through it, so it can neither be called
// outside a transaction nor BEGIN one of its own. On a connection that keeps the commit mark
// (commit_mark.hpp), a commit that changed rows raises it first.
class Transaction {
 public:
  explicit Transaction(Connection& connection);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();
  void commit();
  // The connection the transaction runs on.
  Connection& connection() const { return connection_; }

 private:
  Connection& connection_;
  std::int64_t changes_at_begin_;  // for the commit mark (commit_mark.hpp)
  bool open_ = true;
};

}  // namespace app::db
