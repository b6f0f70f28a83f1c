#pragma once
// What the -shm beside a save's log says of it: the header of SQLite's wal-index, which each
// connection writes once a commit's frames are all in the log, so the frames it counts were
// committed. The first connection to open the save rebuilds it from the log as SQLite reads it,
// so only one read before any connection opens the save tells what the last sitting committed.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app::save {

struct WalIndexed {
  std::uint32_t frames = 0;  // the log's committed frames, from the first
  std::string salts;         // the round's salts, as the log's header holds them
};

// The wal-index header in `shm` for a log of a save of `page_size`; none when there is no such
// file or its header is not whole and sound (both copies alike, initialised, its checksum good).
std::optional<WalIndexed> read_wal_index(const std::filesystem::path& shm, std::uint32_t page_size);

}  // namespace app::save
