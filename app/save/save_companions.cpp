#include "app/save/save_companions.hpp"

#include <cstdint>
#include <fstream>
#include <optional>
#include <random>
#include <string_view>

#include "app/db/commit_mark.hpp"
#include "app/error.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/set_aside.hpp"
#include "app/save/save_files.hpp"
#include "app/save/wal_frames.hpp"

namespace app::save {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDatabaseHeaderBytes = 100;
constexpr std::uint32_t kWalMagic = 0x377f0682;  // the low bit tells the checksum's byte order
constexpr std::uint32_t kWalVersion = 3007000;

std::string first_bytes(const fs::path& path, std::size_t count) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes(count, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
  return bytes;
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
  if (game.step()) found.game = std::to_string(game.column_int(0)) + " " + game.column_bytes(1);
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

// What the save file alone says of the state it holds.
struct FileState {
  Identity identity;
  std::int64_t commits = 0;
  std::int64_t token = 0;
  std::optional<std::uint32_t> mark_page;  // the commit mark's page, when the file has the table
};

FileState file_state(db::Connection& file) {
  FileState state{identity(file), db::commit_mark(file), db::commit_token(file), std::nullopt};
  if (auto page = file.query_optional_int(
          "SELECT rootpage FROM sqlite_schema WHERE type = 'table' AND name = 'commit_mark'"))
    state.mark_page = static_cast<std::uint32_t>(*page);
  return state;
}

// Whether the log's round continues the state the file holds. SQLite lays a round's pages over
// the file as it stood when the round began, so the file must hold that state (the one the
// round's first counted commit was written over) or one the round reached (a checkpoint copied
// part of it). Another copy of the save names its states with tokens of its own, and a copy's
// round begun after its checkpoints began from a state this file never held. A round without a
// counted commit can't be told, and passes.
bool continues_file(const fs::path& wal, const std::uint32_t page_size, const FileState& file) {
  if (!file.mark_page) return true;
  bool first = true;
  for (const std::string& image : replayed_wal_images(wal, page_size, *file.mark_page)) {
    const auto row = leaf_row_integers(image, 1);
    if (!row) return true;  // not a page this can read
    // id, commits, token, previous; a row written before the tokens reads 0 for them.
    const auto column = [&](std::size_t i) { return i < row->size() ? (*row)[i] : 0; };
    if (column(2) == file.token || (first && column(3) == file.token)) return true;
    first = false;
  }
  return first;
}

// Why the save's -wal is not its own, or none when it is.
std::optional<std::string> judge_wal(const fs::path& path, const fs::path& wal,
                                     const std::uint32_t page_size) {
  const std::string bytes = first_bytes(wal, kWalHeaderBytes);
  if (bytes.size() < kWalHeaderBytes || (big_endian(bytes, 0, 4) | 1) != (kWalMagic | 1) ||
      big_endian(bytes, 4, 4) != kWalVersion || big_endian(bytes, 8, 4) != page_size)
    return "it is not a log of this save's page size";
  FileState own;
  try {
    db::Connection file = open_without_companions(path);
    own = file_state(file);
  } catch (const AppError&) {
    return std::nullopt;  // the file alone is unreadable: the real open reports it
  }
  // The trial reads the save as the real open would find it, and writes nothing.
  try {
    db::Connection trial = open_save_read_only(path);
    auto check = trial.prepare("PRAGMA integrity_check");
    if (!check.step() || check.column_text(0) != "ok")
      return "the save it leaves fails the integrity check";
    if (!own.identity.kept_by(identity(trial))) return "it belongs to another save";
    // The mark only grows, and each commit's round of the log holds it.
    if (db::commit_mark(trial) < own.commits)
      return "it is an older log of this save, and replaying it would take the save back to an "
             "earlier state";
    if (!continues_file(wal, page_size, own))
      return "it was written by another copy of this save, from a state this file doesn't hold, "
             "and replaying it would replace what this save holds with that copy's";
  } catch (const AppError& error) {
    return "replaying it fails: " + error.message();
  }
  return std::nullopt;
}

// Why SQLite replays only part of the save's own log, or none when it reads all of it: SQLite
// stops at the first frame that fails its check (its salts, its page number, its checksum chained
// from the frame before) and replays nothing from there on, so a byte damaged in one frame drops
// every later one. A frame there that still carries the log's salts was written for this log;
// frames of the log's earlier rounds, which a restart left behind, carry other salts.
std::optional<std::string> unreplayed_frames(const fs::path& wal, const std::uint32_t page_size) {
  std::ifstream file(wal, std::ios::binary);
  std::string header(kWalHeaderBytes, '\0');
  if (!file.read(header.data(), static_cast<std::streamsize>(header.size()))) return std::nullopt;
  const bool big = (big_endian(header, 0, 4) & 1) != 0;
  const std::string_view salts = std::string_view(header).substr(16, 8);
  WalSum chain = stored_wal_sum(header, 24);
  std::optional<std::size_t> stop;
  if (wal_sum({}, std::string_view(header).substr(0, 24), big) != chain) stop = 0;
  std::size_t frames = 0, carrying_salts = 0;
  std::string frame(kWalFrameHeaderBytes + page_size, '\0');
  while (file.read(frame.data(), static_cast<std::streamsize>(frame.size()))) {
    const std::string_view bytes = frame;
    const WalSum stored = stored_wal_sum(bytes, 16);
    const bool own = bytes.substr(8, 8) == salts;
    const bool sound = own && big_endian(bytes, 0, 4) != 0 &&
                       wal_sum(wal_sum(chain, bytes.substr(0, 8), big),
                               bytes.substr(kWalFrameHeaderBytes), big) == stored;
    if (!stop && !sound) stop = frames;
    if (stop && own) ++carrying_salts;
    chain = stored;
    ++frames;
  }
  if (!stop || carrying_salts == 0) return std::nullopt;
  return *stop == 0 ? "the log's header fails its check, so none of its " + std::to_string(frames) +
                          " frames is replayed"
                    : "frame " + std::to_string(*stop + 1) + " of " + std::to_string(frames) +
                          " fails its check, so it and the frames after it are not replayed";
}

// Moves `companion` aside and logs why.
SetAside move_aside(const fs::path& companion, std::string reason) {
  fs::path to = platform::set_aside_file(companion, reason);
  return SetAside{companion, std::move(to), std::move(reason)};
}

}  // namespace

std::vector<SetAside> set_aside_foreign_companions(const fs::path& path) {
  const auto page_size = file_page_size(path);
  if (!page_size) return {};
  std::vector<SetAside> moved;
  // First, as SQLite rolls a journal back before it reads the log.
  const fs::path journal = path.string() + "-journal";
  if (platform::companion_holds_writes(journal))
    moved.push_back(move_aside(journal, "the game keeps no rollback journal"));
  const fs::path wal = path.string() + "-wal";
  if (platform::companion_holds_writes(wal)) {
    if (auto reason = judge_wal(path, wal, *page_size))
      moved.push_back(move_aside(wal, *reason));
    else if (auto unreached = unreplayed_frames(wal, *page_size))
      platform::keep_copy_aside(wal, *unreached);
  }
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
