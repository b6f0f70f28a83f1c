// rushmore_carvings: the faces the automatic carving put on the player's three mountains
// (nation, his program's conference, his program) in a year. Only reads.
#include <memory>
#include <set>
#include <span>
#include <string>

#include "app/dispatch/command.hpp"
#include "app/history/mountain_ranking.hpp"
#include "app/history/rushmore_face.hpp"
#include "app/history/rushmore_view_store.hpp"
#include "app/save/game_row_store.hpp"

namespace app::history {
namespace {

using engine::history::RushmoreCandidate;
using engine::history::Scope;

// One mountain of the reply: the scope to read, the title to show, and the carvings of the asked
// year. The carvings start empty and are filled in by rushmore_carvings before append_scope reads
// them.
struct TitledScope {
  Scope scope;
  std::string title;
  std::vector<Carving> carvings;
};

Json carving_json(const TitledScope& titled, std::optional<std::size_t> rank,
                  const RushmoreFace& face, const Carving& carving) {
  Json object = Json::object();
  object["scope"] = engine::history::scope_text(titled.scope.kind);
  object["scope_id"] = engine::history::scope_stored_id(titled.scope);
  object["title"] = titled.title;
  object["rank"] = or_null(rank);
  object["face"] = write_rushmore_face(face);
  object["replaced_id"] = or_null(carving.replaced_id);
  object["replaced"] = or_null(carving.replaced);
  return object;
}

// Adds one entry per carving, in the order of titled.carvings rather than by rank. The ranking is
// asked twice: once for the faces on the mountain, to number them, and once for the carved
// players, to get their figures.
void append_scope(Json& reply, db::Connection& connection, std::int64_t year,
                  const TitledScope& titled) {
  MountainRanking ranking(connection, titled.scope, year);
  // load_scope_faces takes no year, so the rank below is a place among the faces stored now, even
  // when an older year is asked for.
  std::set<std::int64_t> face_ids;
  for (const auto& [player_id, row] : load_scope_faces(connection, titled.scope))
    face_ids.insert(player_id);
  std::set<std::int64_t> carved;
  for (const Carving& carving : titled.carvings) carved.insert(carving.player_id);
  std::vector<std::int64_t> standing;
  for (const RushmoreCandidate& candidate : ranking.among(face_ids))
    standing.push_back(candidate.player_id);
  const std::vector<RushmoreCandidate> candidates = ranking.among(carved);
  const FaceContext& context = ranking.face_context(candidates);
  for (const Carving& carving : titled.carvings) {
    const auto candidate =
        std::find_if(candidates.begin(), candidates.end(),
                     [&](const RushmoreCandidate& c) { return c.player_id == carving.player_id; });
    // A carving whose player the ranking doesn't return is left out, so the reply can hold fewer
    // entries than there are carvings.
    if (candidate == candidates.end()) continue;
    std::optional<std::size_t> rank;
    // With standing 12, 7, 30, a carving of player 7 sits at offset 1 and gets rank 2. A player
    // who is no longer among the faces keeps an empty rank.
    if (const auto at = std::find(standing.begin(), standing.end(), carving.player_id);
        at != standing.end())
      rank = static_cast<std::size_t>(at - standing.begin()) + 1;
    reply.push_back(carving_json(
        titled, rank, load_face_details(context, *candidate, year, std::nullopt), carving));
  }
}

Json rushmore_carvings(OpenSave& save, const std::int64_t& year) {
  db::Connection& connection = save.connection;
  Json reply = Json::array();
  const auto program = save::load_game_row(connection).user_program_id;
  if (!program) return reply;
  const ProgramHome home = load_program_home(connection, *program);
  // The order here is the order of the reply: nation, conference, program.
  std::vector<TitledScope> scopes = {
      {Scope::national(), "National", {}},
      {Scope::conference(home.conference_id), home.conference_name, {}},
      {Scope::program(*program), home.school, {}}};
  bool any = false;
  for (TitledScope& titled : scopes) {
    titled.carvings = load_year_carvings(connection, year, titled.scope);
    any = any || !titled.carvings.empty();
  }
  if (!any) return reply;
  // A MountainRanking is built inside append_scope, so a scope without carvings costs no ranking.
  for (const TitledScope& titled : scopes)
    if (!titled.carvings.empty()) append_scope(reply, connection, year, titled);
  return reply;
}

const dispatch::Command<"rushmore_carvings"> rushmore_carvings_cmd(
    dispatch::argument<std::int64_t>("year"), rushmore_carvings);

}  // namespace
}  // namespace app::history
