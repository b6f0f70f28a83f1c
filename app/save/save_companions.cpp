#include "app/save/save_companions.hpp"

#include <cstdint>
#include <fstream>
#include <optional>
#include <random>
#include <string_view>

#include "app/error.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/log.hpp"
#include "app/save/save_files.hpp"

namespace app::save {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDatabaseHeaderBytes = 100;
constexpr std::size_t kWalHeaderBytes = 32;
constexpr std::uint32_t kWalMagic = 0x377f0682;  // the low bit tells the checksum's byte order
constexpr std::uint32_t kWalVersion = 3007000;

std::string first_bytes(const fs::path& path, std::size_t count) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes(count, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
  return bytes;
}

std::uint32_t big_endian(std::string_view bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The page size the save file's header gives; none when it is no database.
std::optional<std::uint32_t> file_page_size(const fs::path& path) {
  const std::string bytes = first_bytes(path, kDatabaseHeaderBytes);
  if (bytes.size() < kDatabaseHeaderBytes ||
      !bytes.starts_with(std::string_view("SQLite format 3\0", 16)))
    return std::nullopt;
  const std::uint32_t page_size = big_endian(bytes, 16, 2);
  return page_size == 1 ? 65536 : page_size;
}

std::uintmax_t size_of(const fs::path& path) {
  std::error_code error;
  if (fs::symlink_status(path, error).type() != fs::file_type::regular) return 0;
  const std::uintmax_t size = fs::file_size(path, error);
  return error ? 0 : size;
}

// What marks a save as itself and never changes in play once given: the identity
// stamp_save_identity gives it and the seed and creation time of its game row.
struct Identity {
  std::int64_t stamp = 0;  // 0 while none is given
  std::optional<std::string> game;

  // Whether a replay that reads `replayed` keeps every mark this one has. A mark this one lacks
  // may come from the log: the save's own log holds the stamp until a checkpoint copies it into
  // the file, and another process reading the save can hold that checkpoint off.
  bool kept_by(const Identity& replayed) const {
    return (stamp == 0 || stamp == replayed.stamp) && (!game || game == replayed.game);
  }
};

Identity identity(db::Connection& connection) {
  auto game = connection.prepare("SELECT seed, created_at FROM game WHERE id = 1");
  Identity found{connection.query_int("PRAGMA application_id"), std::nullopt};
  if (game.step()) found.game = std::to_string(game.column_int(0)) + " " + game.column_text(1);
  return found;
}

// The save file alone, as last checkpointed: an immutable file is read without its -wal.
db::Connection open_without_companions(const fs::path& path) {
  std::string uri = "file:";
  for (char c : fs::absolute(path).string()) {
    if (c == '%' || c == '?' || c == '#') {
      constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[c & 0xF];
    } else {
      uri += c;
    }
  }
  return db::Connection::open(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

// Why the save's -wal is not its own, or none when it is.
std::optional<std::string> judge_wal(const fs::path& path, const fs::path& wal,
                                     const std::uint32_t page_size) {
  const std::string bytes = first_bytes(wal, kWalHeaderBytes);
  if (bytes.size() < kWalHeaderBytes || (big_endian(bytes, 0, 4) | 1) != (kWalMagic | 1) ||
      big_endian(bytes, 4, 4) != kWalVersion || big_endian(bytes, 8, 4) != page_size)
    return "it is not a log of this save's page size";
  Identity own;
  try {
    db::Connection file = open_without_companions(path);
    own = identity(file);
  } catch (const AppError&) {
    return std::nullopt;  // the file alone is unreadable: the real open reports it
  }
  // The trial reads the save as the real open would find it, and writes nothing.
  try {
    db::Connection trial = open_save_read_only(path);
    auto check = trial.prepare("PRAGMA integrity_check");
    if (!check.step() || check.column_text(0) != "ok")
      return "the save it leaves fails the integrity check";
    if (!own.kept_by(identity(trial))) return "it belongs to another save";
  } catch (const AppError& error) {
    return "replaying it fails: " + error.message();
  }
  return std::nullopt;
}

fs::path set_aside(const fs::path& companion) {
  for (int n = 1;; ++n) {
    fs::path to = companion;
    to += n == 1 ? ".set-aside" : ".set-aside-" + std::to_string(n);
    if (platform::rename_without_replacing(companion, to)) return to;
  }
}

// Moves `companion` aside and logs why.
SetAside move_aside(const fs::path& companion, std::string reason) {
  SetAside moved{companion, set_aside(companion), std::move(reason)};
  platform::append_log("set aside " + moved.from.string() + " as " + moved.to.string() + ": " +
                       moved.reason);
  return moved;
}

}  // namespace

std::vector<SetAside> set_aside_foreign_companions(const fs::path& path) {
  const auto page_size = file_page_size(path);
  if (!page_size) return {};
  std::vector<SetAside> moved;
  // First, as SQLite rolls a journal back before it reads the log.
  const fs::path journal = path.string() + "-journal";
  if (size_of(journal) > 0)
    moved.push_back(move_aside(journal, "the game keeps no rollback journal"));
  const fs::path wal = path.string() + "-wal";
  if (size_of(wal) > kWalHeaderBytes)  // a header alone replays nothing
    if (auto reason = judge_wal(path, wal, *page_size)) moved.push_back(move_aside(wal, *reason));
  if (!moved.empty()) platform::sync_folder(path.parent_path());
  return moved;
}

void stamp_save_identity(db::Connection& connection) {
  if (connection.query_int("PRAGMA application_id") != 0) return;
  std::random_device entropy;
  std::uniform_int_distribution<std::int32_t> pick(1);
  // A number made here, never outside input.
  connection.exec("PRAGMA application_id = " + std::to_string(pick(entropy)));
  connection.query_int("PRAGMA wal_checkpoint(PASSIVE)");
}

}  // namespace app::save
