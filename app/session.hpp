#pragma once
// The only state shared between commands: a lock around the open save.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/recruiting/open_pitch.hpp"

namespace app {

// An achievement earned since the interface last asked.
struct Unlock {
  std::string id;
  std::string name;
  std::string description;
  std::optional<std::int64_t> unlocked;  // Unix seconds, or none when not earned
};

struct OpenSave {
  OpenSave(std::string save_id, db::Connection connection)
      : save_id(std::move(save_id)), connection(std::move(connection)) {}

  std::string save_id;
  std::vector<Unlock> unlocks;
  std::optional<recruiting::OpenPitch> pitch;  // none when no pitch is in progress
  db::Connection connection;
};

// Lock with `std::unique_lock lock(session.mutex)` and hold it for the whole command.
// An exception leaving a command unlocks it on the way out, so a command that ends in an
// internal failure never leaves the lock unusable for the ones after it.
struct Session {
  std::mutex mutex;
  std::optional<OpenSave> open;
};

}  // namespace app
