#pragma once
// The frame of a command that works on the open save: lock the Session for the whole body,
// refuse when no save is open, and log database, file and damaged-save failures while the
// lock is still held.
#include <mutex>

#include "app/app_context.hpp"
#include "app/error.hpp"
#include "app/json.hpp"
#include "app/platform/log.hpp"

namespace app::dispatch {

template <class Body>
auto with_open_save(AppContext& context, Body&& body) {
  std::unique_lock lock(context.session.mutex);
  if (!context.session.open) throw AppError::no_save();
  // The page cache is cut back to its kept size when the body ends, on every path.
  struct TrimPages {
    db::Connection& connection;
    ~TrimPages() { connection.trim_cached_pages(); }
  } trim{context.session.open->connection};
  try {
    return body(*context.session.open);
  } catch (const AppError& error) {
    if (error.is_logged()) platform::append_log(error.message());
    throw;
  }
}

}  // namespace app::dispatch
