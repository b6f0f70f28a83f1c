// The desk's writes (a pitch, a scouting report, a star, the staff's suggestions and week, the
// week's close) carry the kept recruiting values across instead of dropping them, and every read
// after them answers what a fresh build answers.
#include "app/recruiting/kept_across_write.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/recruiting/commitment_replay.hpp"
#include "app/recruiting/recruit_favorites_store.hpp"
#include "app/recruiting/recruiting_week.hpp"
#include "app/recruiting/snapshot_store.hpp"
#include "tests/app/recruiting/signing_league.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::recruiting {
namespace {

using engine::recruiting::RecruitingSnapshot;
using fixture::SigningLeague;

// One session on the league's save, as the interface holds it.
class DeskSession {
 public:
  explicit DeskSession(const std::string& path) {
    std::lock_guard lock(context_.session.mutex);
    context_.session.open.emplace("desk", db::open_save_db(path));
  }

  Json value(const std::string& command, const Json& args = Json::object()) {
    dispatch::Reply reply = dispatch::invoke(context_, command, args);
    if (!reply.ok) throw std::runtime_error(command + " failed: " + reply.error);
    return reply.value;
  }

  db::Connection& connection() { return context_.session.open->connection; }

 private:
  AppContext context_;
};

// A league of four programs with its class drawn and `closed` weeks closed, the player at
// program 1 (head coach 10, assistant 11), and the save open twice: the desk's session, whose
// kept values live across its own writes, and a second one whose every read after a desk write
// is built afresh (another connection's commit drops what it keeps).
struct PlayedDesk {
  explicit PlayedDesk(int closed) {
    league.set_week(1);
    for (int week = 0; week < closed; ++week) resolve_recruiting_week(league.connection());
    league.set_player_program(1);
  }

  std::string path() { return sqlite3_db_filename(league.connection().handle(), "main"); }

  test::ScopedDataDir data;
  SigningLeague league;
  DeskSession desk{path()};
  DeskSession fresh{path()};
};

// The reads of the desk's screens after a write, each against a fresh build of the same read.
void expect_reads_as_fresh(PlayedDesk& played, std::int64_t recruit_id, const std::string& step) {
  const std::vector<std::pair<const char*, Json>> reads = {
      {"recruits", Json::object()},         {"recruit", Json{{"id", recruit_id}}},
      {"recruiting_state", Json::object()}, {"recruiting_week_report", Json::object()},
      {"class_rankings", Json::object()},
  };
  for (const auto& [command, args] : reads)
    EXPECT_EQ(played.desk.value(command, args), played.fresh.value(command, args))
        << step << ": " << command;
}

void expect_same_snapshot(const RecruitingSnapshot& kept, const RecruitingSnapshot& fresh,
                          const std::string& step) {
  EXPECT_EQ(kept.interest, fresh.interest) << step;
  EXPECT_EQ(kept.pitch_gains, fresh.pitch_gains) << step;
  ASSERT_EQ(kept.recruits.size(), fresh.recruits.size()) << step;
  for (std::size_t r = 0; r < kept.recruits.size(); ++r)
    EXPECT_EQ(kept.recruits[r].signed_program_id, fresh.recruits[r].signed_program_id) << step;
}

struct DeskWrite {
  const char* step;
  std::size_t recruit;  // which recruit of the class the write touches
  std::function<void(DeskSession&, std::int64_t recruit_id)> write;
};

TEST(KeptAcrossWrite, EveryDeskWriteKeepsTheSnapshotAndTheReadsAnswerAsAFreshBuild) {
  PlayedDesk played(1);
  const std::vector<std::int64_t> ids = played.league.class_ids();
  ASSERT_GE(ids.size(), 8u);
  const auto played_pitch = [](DeskSession& desk, std::int64_t id) {
    desk.value("pitch_start", {{"recruitId", id}, {"coachId", 10}});
    if (desk.value("pitch_play", {{"card", 0}})["result"].is_null())
      desk.value("pitch_play");  // banks what the card gained
  };
  const std::vector<DeskWrite> writes = {
      {"a played pitch", 0, played_pitch},
      {"a pitch the staff played out", 1,
       [](DeskSession& desk, std::int64_t id) {
         desk.value("pitch_auto", {{"recruitId", id}, {"coachId", 11}});
       }},
      {"a scouting report", 2,
       [](DeskSession& desk, std::int64_t id) {
         desk.value("scout", {{"recruitId", id}});
       }},
      {"a star", 3,
       [](DeskSession& desk, std::int64_t id) {
         desk.value("target_recruit", {{"recruitId", id}, {"on", true}});
       }},
      {"a star taken off", 3,
       [](DeskSession& desk, std::int64_t id) {
         desk.value("target_recruit", {{"recruitId", id}, {"on", false}});
       }},
      {"the staff's suggestions", 4,
       [](DeskSession& desk, std::int64_t) {
         ASSERT_FALSE(desk.value("suggest_targets").empty()) << "stars were added";
       }},
      {"the staff's whole week", 5,
       [](DeskSession& desk, std::int64_t) {
         ASSERT_FALSE(desk.value("auto_recruit_week")["pitches"].empty()) << "pitches were left";
       }},
      {"the week's close", 6,
       [](DeskSession& desk, std::int64_t) { desk.value("end_recruiting_week"); }},
      {"a pitch of the next week to a recruit pitched before", 0, played_pitch},
  };
  db::Connection& desk = played.desk.connection();
  played.desk.value("recruits");  // the board is open before the first write
  for (const DeskWrite& write : writes) {
    const auto before = kept_recruiting_snapshot(desk);
    ASSERT_NE(before, nullptr) << write.step;
    const std::int64_t id = ids[write.recruit * ids.size() / 8];
    write.write(played.desk, id);
    const auto kept = kept_recruiting_snapshot(desk);
    ASSERT_NE(kept, nullptr) << write.step << ": dropped";
    EXPECT_EQ(current_recruiting_snapshot(desk), kept) << write.step;
    expect_same_snapshot(*kept, load_recruiting_snapshot(desk), write.step);
    expect_reads_as_fresh(played, id, write.step);
  }
  EXPECT_GT(played.league.query("SELECT COUNT(*) FROM recruit_pitches WHERE program_id = 1"), 3);
  EXPECT_EQ(played.league.query("SELECT recruiting_week FROM game"), 3);
  EXPECT_GT(played.league.query("SELECT COUNT(*) FROM scouting_reports WHERE program_id = 1"), 1);
}

TEST(KeptAcrossWrite, AStarOnSigningDayKeepsTheLinesAsAFreshReplayGivesThem) {
  PlayedDesk played(3);
  played.league.set_week(5);
  db::Connection& desk = played.desk.connection();
  played.desk.value("recruiting_state");  // replays the lines beside the kept snapshot
  const auto lines = kept_commitment_state(desk);
  ASSERT_NE(lines, nullptr);
  const std::int64_t id = played.league.class_ids().back();
  for (const bool on : {true, false}) {
    played.desk.value("target_recruit", {{"recruitId", id}, {"on", on}});
    EXPECT_EQ(kept_commitment_state(desk), lines) << on;
    ASSERT_NE(kept_recruiting_snapshot(desk), nullptr) << on;
    expect_reads_as_fresh(played, id, on ? "starred" : "unstarred");
  }
}

TEST(KeptAcrossWrite, NothingIsKeptAgainWhenAnotherConnectionCommittedMeanwhile) {
  PlayedDesk played(1);
  db::Connection& desk = played.desk.connection();
  const std::int64_t id = played.league.class_ids().front();
  const auto stale = current_recruiting_snapshot(desk);
  const KeptAcrossWrite kept(desk);
  played.league.connection().exec("UPDATE programs SET prestige = 95 WHERE id = 1");
  {
    db::Transaction transaction(desk);
    add_favorite(transaction, id);
    transaction.commit();
  }
  kept.keep_unchanged(desk);
  EXPECT_EQ(kept_recruiting_snapshot(desk), nullptr);
  EXPECT_NE(current_recruiting_snapshot(desk)->interest, stale->interest) << "prestige counts";
}

}  // namespace
}  // namespace app::recruiting
