/*
 * Assembles the reply for one recruit from the loaded board. His board row decides whether there
 * is a reply at all and whether rating windows are shown, while the snapshot behind that same
 * board supplies the interest, ranks and ratings, so all of these figures rest on one state. The
 * bats and throws and the pitch history are read separately from the save.
 */
#include "app/recruiting/recruit_detail.hpp"

#include <algorithm>

#include "app/error.hpp"
#include "app/recruiting/class_store.hpp"
#include "app/recruiting/pitches_store.hpp"
#include "app/recruiting/recruit_board.hpp"
#include "engine/recruiting/interest.hpp"
#include "engine/recruiting/leader_score.hpp"
#include "engine/recruiting/pitch.hpp"
#include "engine/recruiting/signing_lines.hpp"

namespace app::recruiting {
namespace {

namespace rec = engine::recruiting;

// An upper bound: with fewer programs in the favourites order, all of them are listed.
constexpr std::size_t kTopPrograms = 10;

// Builds the windows without asking whether he has been scouted, so the caller must check that
// first.
Json rating_windows(const rec::RecruitingSnapshot& snapshot, const rec::SnapshotRecruit& recruit) {
  Json windows = Json::array();
  const rec::ScoutingView view = rec::scouting_view(static_cast<std::uint64_t>(snapshot.seed),
                                                    recruit.id, recruit.overall, recruit.ratings);
  for (const rec::RatingRange& range : view.ratings)
    windows.push_back(Json{{"lo", range.lo}, {"hi", range.hi}});
  return windows;
}

Json history_json(const std::vector<PitchHistoryEntry>& history) {
  Json entries = Json::array();
  for (const PitchHistoryEntry& entry : history) {
    entries.push_back(Json{{"week", entry.week},
                           {"coach", entry.coach},
                           {"gain", entry.gain},
                           {"busted", entry.busted}});
  }
  return entries;
}

}  // namespace

// Both `program` and `recruit` are positions in the snapshot's vectors, not ids, and are used
// unchecked. The rank is taken as given and only copied into the reply.
Json program_interest(const rec::RecruitingSnapshot& snapshot, std::size_t program,
                      std::size_t recruit, std::uint32_t rank) {
  const rec::SnapshotProgram& entry = snapshot.programs[program];
  const rec::SnapshotRecruit& player = snapshot.recruits[recruit];
  const rec::InterestParts parts =
      rec::interest_parts(static_cast<std::uint64_t>(snapshot.seed), player, entry);
  // Keyed by recruit id, then program id. A pair without an entry has gained nothing, which is
  // written as 0 below.
  const auto gains = snapshot.pitch_gains.find({player.id, entry.id});
  Json json = Json::object();
  json["program_id"] = entry.id;
  json["school"] = entry.school;
  json["rank"] = rank;
  json["parts"] = Json{{"prestige", parts.prestige},
                       {"location", parts.location},
                       {"playing_time", parts.playing_time},
                       {"fit", parts.fit},
                       {"facilities", parts.facilities}};
  json["pitches"] = gains == snapshot.pitch_gains.end() ? 0 : gains->second;
  json["total"] = snapshot.interest_of(recruit, program);
  // Lets the pitch dialog order a school its stake would draw level with, as the race does.
  json["tie"] = rec::tie_break(static_cast<std::uint64_t>(snapshot.seed), player.id, entry.id);
  return json;
}

Json recruit_detail(db::Connection& connection, std::int64_t recruit_id) {
  const RecruitBoard board = load_board(connection);
  const auto row = std::find_if(board.rows.begin(), board.rows.end(),
                                [&](const RecruitRow& r) { return r.id == recruit_id; });
  // Must come before the index lookups and the dereference of the player's program id below, which
  // rely on a row having been found.
  if (row == board.rows.end()) throw AppError::fixed("not a recruit in this class");
  const auto [bats, throws] = load_bats_throws(connection, recruit_id);
  const rec::RecruitingSnapshot& snapshot = *board.snapshot;
  const std::size_t r = snapshot.recruit_index(recruit_id);
  const std::int64_t program_id = *snapshot.user_program_id;  // the board is empty without it
  const std::size_t mine = snapshot.program_index(program_id);

  Json top = Json::array();
  // The order holds program ids, favourite first, so each id is turned into a snapshot index
  // before use.
  const std::vector<std::int64_t> order = rec::program_order_for_recruit(snapshot, r);
  const std::size_t shown = std::min(kTopPrograms, order.size());
  bool mine_in_top = false;
  for (std::size_t k = 0; k < shown; ++k) {
    // Ranks count from one: a player's program at k = 3 is listed with rank 4, and its separate
    // entry below then becomes null.
    mine_in_top = mine_in_top || order[k] == program_id;
    top.push_back(program_interest(snapshot, snapshot.program_index(order[k]), r,
                                   static_cast<std::uint32_t>(k + 1)));
  }

  Json detail = Json::object();
  detail["recruit"] = write_recruit_row(*row);
  detail["bats"] = bats;
  detail["throws"] = throws;
  // Null tells the reader that he is not scouted, which differs from an empty list of windows.
  detail["ratings"] = row->scouted ? rating_windows(snapshot, snapshot.recruits[r]) : Json(nullptr);
  detail["top"] = std::move(top);
  // Filled only when the player's program missed the list above. If it stands 14th, for instance,
  // it gets its own entry with that rank; inside the top ten it would only repeat one.
  detail["mine"] = mine_in_top
                       ? Json(nullptr)
                       : program_interest(snapshot, mine, r, rec::interest_rank(snapshot, r, mine));
  detail["pitches"] =
      history_json(load_pitch_history(connection, snapshot.year, recruit_id, program_id));
  detail["reach"] =
      rec::star_prestige_multiplier(snapshot.recruits[r].stars, snapshot.programs[mine].prestige);
  return detail;
}

}  // namespace app::recruiting
