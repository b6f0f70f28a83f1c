// rushmore: one mountain with its faces, the next in line, its arrivals, whether the player may
// edit it and how many seasons the save has played. Only reads.
#include "app/dispatch/command.hpp"
#include "app/history/mountain_ranking.hpp"
#include "app/history/rushmore_face.hpp"
#include "app/history/rushmore_store.hpp"
#include "app/history/rushmore_view_store.hpp"
#include "app/history/scope_arg.hpp"
#include "app/save/game_row_store.hpp"
#include "app/season/seasons_store.hpp"
#include "app/world/coaches_store.hpp"

namespace app::history {
namespace {

using engine::history::RushmoreCandidate;
using engine::history::Scope;

constexpr std::size_t kNextInLine = 5;

// True only for the mountain of the user's own program while that program has a head coach.
bool mountain_is_editable(db::Connection& connection, const Scope& scope) {
  const auto program = save::load_game_row(connection).user_program_id;
  // The kind is checked as well as the id, because an id alone doesn't tell scopes apart:
  // conference 5 must not pass for program 5.
  if (scope.kind != engine::history::ScopeKind::Program || !program || *program != scope.id)
    return false;
  return world::head_coach_id(connection, *program).has_value();
}

Json event_json(const MountainEvent& event) {
  Json object = Json::object();
  object["year"] = event.year;
  object["player_id"] = event.player_id;
  object["name"] = event.name;
  object["school"] = event.school;
  object["replaced_id"] = or_null(event.replaced_id);
  object["replaced"] = or_null(event.replaced);
  object["picked_by"] = or_null(event.picked_by);
  return object;
}

// Builds the standing faces and the next in line from one ranking, then adds the events and the
// two facts about the save.
Json rushmore(OpenSave& save, const Scope& scope) {
  db::Connection& connection = save.connection;
  MountainRanking ranking(connection, scope, season::latest_season_year(connection));
  const auto face_rows = load_scope_faces(connection, scope);
  std::set<std::int64_t> face_ids;
  for (const auto& [player_id, row] : face_rows) face_ids.insert(player_id);
  const std::vector<RushmoreCandidate> standing = ranking.among(face_ids);
  const std::set<std::int64_t> barred = load_replaced_faces(connection, scope);
  // Asks for up to kNextInLine players who are neither on the mountain already nor among those
  // load_replaced_faces returned.
  const std::vector<RushmoreCandidate> in_line =
      ranking.first_qualifying(kNextInLine, [&](std::int64_t player_id) {
        return !barred.contains(player_id) && !face_rows.contains(player_id);
      });
  // One context is built for both lists together. load_face_details gives a player missing from
  // its context no honours and no team success, so every player detailed below has to be in shown.
  std::vector<RushmoreCandidate> shown = standing;
  shown.insert(shown.end(), in_line.begin(), in_line.end());
  const FaceContext& context = ranking.face_context(shown);

  std::vector<RushmoreFace> faces;
  for (const RushmoreCandidate& candidate : standing) {
    // The ids given to the ranking are the keys of face_rows, so each standing player should have
    // a row. at() throws if that ever stops holding, instead of inventing an empty row.
    const FaceRow& row = face_rows.at(candidate.player_id);
    faces.push_back(load_face_details(context, candidate, row.year, row.picked_by));
  }
  std::vector<RushmoreFace> next;
  // These players aren't on the mountain, so they have neither a carving year nor a picking coach.
  for (const RushmoreCandidate& candidate : in_line)
    next.push_back(load_face_details(context, candidate, std::nullopt, std::nullopt));

  Json events = Json::array();
  for (const MountainEvent& event : load_mountain_events(connection, scope))
    events.push_back(event_json(event));
  Json reply = Json::object();
  reply["faces"] = write_face_list(faces);
  reply["next"] = write_face_list(next);
  reply["events"] = std::move(events);
  reply["editable"] = mountain_is_editable(connection, scope);
  reply["seasons"] = static_cast<std::uint32_t>(season::season_years(connection).size());
  return reply;
}

const dispatch::Command<"rushmore"> rushmore_cmd(deserialize_scope, rushmore);

}  // namespace
}  // namespace app::history
