#include "app/save/save_companions.hpp"

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <unordered_set>

#include "app/db/commit_mark.hpp"
#include "app/db/schema_facts.hpp"
#include "app/error.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/set_aside.hpp"
#include "app/save/save_files.hpp"
#include "app/save/wal_frames.hpp"
#include "app/save/wal_index.hpp"

namespace app::save {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDatabaseHeaderBytes = 100;

// The page size the save file's header gives; none when it is no database.
std::optional<std::uint32_t> file_page_size(const fs::path& path) {
  const std::string bytes = platform::read_first_bytes(path, kDatabaseHeaderBytes);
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
  return {identity(file), db::commit_mark(file), db::commit_token(file),
          db::table_root_page(file, "commit_mark")};
}

// What the committed images of the commit mark's page in a log's round say: the token the first
// was written over and the tokens they name. An image that holds no mark row (the page held
// something else then) names no state.
struct MarkRound {
  bool any = false;
  std::optional<std::int64_t> begun_over;
  std::unordered_set<std::int64_t> reached;

  void take(const std::optional<std::vector<std::int64_t>>& row) {
    // id, commits, token, previous; a row written before the tokens reads 0 for them.
    const auto column = [&](std::size_t i) { return i < row->size() ? (*row)[i] : 0; };
    if (!any && row) begun_over = column(3);
    any = true;
    if (row) reached.insert(column(2));
  }
};

MarkRound mark_round(const fs::path& wal, const std::uint32_t page_size,
                     const std::uint32_t mark_page) {
  MarkRound round, pending;  // pending: the images of a transaction no frame has committed yet
  walk_wal(wal, page_size, [&](const WalFrame& frame) {
    if (frame.page == mark_page) pending.take(leaf_row_integers(frame.image, 1));
    if (!frame.commit) return;
    if (!round.any) round.begun_over = pending.begun_over;
    round.any = round.any || pending.any;
    round.reached.merge(pending.reached);
    pending = {};
  });
  return round;
}

// Whether the log's round continues the state the file holds. SQLite lays a round's pages over
// the file as it stood when the round began, so the file must hold that state (the one the
// round's first counted commit was written over) or one the round reached (a checkpoint copied
// part of it). Another copy of the save names its states with tokens of its own, and a copy's
// round begun after its checkpoints began from a state this file never held. A round without a
// counted commit can't be told, and passes. The mark's table never moves from its page (the
// game keeps no auto-vacuum and never drops it), so in the save's own round every image of
// that page holds the mark from the file's state on; one that holds none was written over
// pages laid out otherwise, and names nothing.
bool continues_file(const fs::path& wal, const std::uint32_t page_size, const FileState& file) {
  // A file older than the mark names no state to compare with, and in a round that upgraded it
  // the mark's page may have held a dropped table's rows first; the identity and the replay's
  // integrity check judge such a log alone.
  if (!file.mark_page) return true;
  const MarkRound round = mark_round(wal, page_size, *file.mark_page);
  return !round.any || round.begun_over == file.token || round.reached.contains(file.token);
}

// The identity the last committed image of the save's first page in the log's round gives, where
// the database header keeps it; none when the round commits no such image.
std::optional<std::int64_t> logged_stamp(const fs::path& wal, const std::uint32_t page_size) {
  constexpr std::size_t kApplicationIdAt = 68;
  std::optional<std::int64_t> stamp, pending;
  walk_wal(wal, page_size, [&](const WalFrame& frame) {
    if (frame.page == 1 && frame.image.size() >= kApplicationIdAt + 4)
      pending = static_cast<std::int32_t>(big_endian(frame.image, kApplicationIdAt, 4));
    if (frame.commit && pending) stamp = pending;
  });
  return stamp;
}

// Whose the save's -wal is when its replay can't be read, from its frames alone: one whose first
// page gives the save's identity is a log of this save or of a copy of it, and when its round
// doesn't continue the file's state it was not written over what the file holds. None when its
// frames don't tell.
std::optional<std::string> whose_by_frames(const fs::path& wal, const std::uint32_t page_size,
                                           const FileState& own) {
  if (own.identity.stamp == 0 || logged_stamp(wal, page_size) != own.identity.stamp)
    return std::nullopt;
  if (continues_file(wal, page_size, own)) return "it is a log of this save or of a copy of it";
  return "it was written by another copy of this save or in an earlier sitting of it, from a "
         "state this file doesn't hold";
}

// Which log the save's -wal is when it is not the save's own as the file stands, and what
// replaying it would do; none for the save's own. `trial` reads the save as the replay leaves
// it. AppError::db when the replay can't be read.
struct Whose {
  std::string which;
  std::string replaying;  // empty when `which` says it all
};

std::optional<Whose> whose_log(db::Connection& trial, const fs::path& wal,
                               const std::uint32_t page_size, const FileState& own) {
  const std::string copy = "it was written by another copy of this save";
  const std::string replacing = "replaying it would replace what this save holds with that copy's";
  const Identity replayed = identity(trial);
  if (!own.identity.kept_by(replayed)) {
    // Copies of a save made before the identity was given each took one of their own, and still
    // hold the same game.
    if (!own.identity.game || own.identity.game != replayed.game)
      return Whose{"it belongs to another save", ""};
    if (continues_file(wal, page_size, own)) return Whose{copy, replacing};
  }
  // The mark only grows, and each commit's round of the log holds it.
  if (db::commit_mark(trial) < own.commits)
    return Whose{"it is an older log of this save",
                 "replaying it would take the save back to an earlier state"};
  if (!continues_file(wal, page_size, own))
    return Whose{copy + ", from a state this file doesn't hold", replacing};
  return std::nullopt;
}

// Why the save's -wal can't be read as a log of the save, or none when its header fits (its
// checksum aside). One whose first frame carries its salts is a log whose header was damaged.
std::optional<std::string> header_misfit(const fs::path& wal, const std::uint32_t page_size) {
  const std::string bytes = platform::read_first_bytes(wal, kWalHeaderBytes + kWalFrameHeaderBytes);
  if (wal_header_fits(bytes, page_size)) return std::nullopt;
  const std::string_view header = std::string_view(bytes).substr(0, kWalHeaderBytes);
  if (header.size() < kWalHeaderBytes) return "it is not a log";
  const bool magic = (big_endian(header, 0, 4) | 1) == (kWalMagic | 1);
  if (magic && big_endian(header, 4, 4) == kWalVersion)
    return "it is not a log of this save's page size";
  const std::string field = magic ? "version" : "magic number";
  if (bytes.size() < kWalHeaderBytes + kWalFrameHeaderBytes ||
      bytes.substr(kWalHeaderBytes + 8, 8) != header.substr(16, 8))
    return "it is not a log: its header's " + field + " is not a log's";
  std::error_code error;
  const std::uintmax_t frames =
      (fs::file_size(wal, error) - kWalHeaderBytes) / (kWalFrameHeaderBytes + page_size);
  return "the log's header is damaged: its " + field + " is not a log's, so SQLite would replay " +
         "none of its " + std::to_string(frames) + " frames";
}

// Why the save's -wal is not its own, or none when it is.
std::optional<std::string> judge_wal(const fs::path& path, const fs::path& wal,
                                     const std::uint32_t page_size) {
  if (auto misfit = header_misfit(wal, page_size)) return misfit;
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
    if (!check.step() || check.column_text(0) != "ok") {
      std::optional<Whose> whose;
      try {
        whose = whose_log(trial, wal, page_size, own);
      } catch (const AppError&) {
        // A damaged replay may not tell whose log it is; the failed check says enough.
      }
      const std::string failed = "the save it leaves fails the integrity check";
      return whose ? whose->which + ", and " + failed : failed;
    }
    if (auto whose = whose_log(trial, wal, page_size, own))
      return whose->replaying.empty() ? whose->which : whose->which + ", and " + whose->replaying;
  } catch (const AppError& error) {
    const std::string failed = "replaying it fails: " + error.message();
    const auto whose = whose_by_frames(wal, page_size, own);
    return whose ? *whose + ", and " + failed : failed;
  }
  return std::nullopt;
}

// Why SQLite replays only part of the save's own log, and from which byte of it: SQLite stops at
// the first frame that fails its check and replays nothing from there on, so a byte damaged in
// one frame drops every later one. The log ends there whatever follows. A kill leaves frames of
// the round past its last commit too, which are no loss: it is damage only where the log shows it
// (walk_wal), or where the log's index the last sitting left (`indexed`) counts the frame among
// those it committed. None when nothing is lost.
struct Unreplayed {
  std::string reason;
  std::uintmax_t from = 0;
};

std::optional<Unreplayed> unreplayed_frames(const fs::path& wal, const std::uint32_t page_size,
                                            const std::optional<WalIndexed>& indexed) {
  const WalWalk walk = walk_wal(wal, page_size);
  if (!walk.stopped) return std::nullopt;
  const std::size_t stopped = *walk.stopped;
  const bool committed = indexed && indexed->salts == walk.salts && indexed->frames >= stopped;
  if (!walk.damaged && !committed) return std::nullopt;
  if (stopped == 0)
    return Unreplayed{"the log's header fails its check, so none of its " +
                          std::to_string(walk.whole) + " frames is replayed",
                      0};
  return Unreplayed{"frame " + std::to_string(stopped) + " of " + std::to_string(walk.whole) +
                        " fails its check, so it and the frames after it are not replayed",
                    kWalHeaderBytes + (stopped - 1) * (kWalFrameHeaderBytes + page_size)};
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
    // Read before the trial's connection rebuilds it.
    const auto indexed = read_wal_index(path.string() + "-shm", *page_size);
    if (auto reason = judge_wal(path, wal, *page_size)) moved.push_back(move_aside(wal, *reason));
    // However often the save opens before the damage is written over, it is kept and told once.
    else if (auto unreached = unreplayed_frames(wal, *page_size, indexed);
             unreached && !platform::kept_aside_from(wal, unreached->from))
      platform::keep_copy_aside(wal, unreached->reason);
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
