// rushmore_candidates: every candidate for the player's program's mountain, ranked, as faces.
// Only reads.
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/history/mountain_ranking.hpp"
#include "app/history/rushmore_face.hpp"
#include "app/save/game_row_store.hpp"
#include "app/season/seasons_store.hpp"

namespace app::history {
namespace {

Json rushmore_candidates(OpenSave& save) {
  db::Connection& connection = save.connection;
  const auto program = save::load_game_row(connection).user_program_id;
  // The save may have no chosen program yet, and without one there is no scope to rank.
  if (!program) throw AppError::fixed("choose a program first");
  const engine::history::Scope scope = engine::history::Scope::program(*program);
  // The ranking covers this one program and is given the latest season year as its reference.
  MountainRanking ranking(connection, scope, season::latest_season_year(connection));
  const std::vector<engine::history::RushmoreCandidate> candidates = ranking.all();
  // The context is fetched once for the whole list and shared by every face.
  const FaceContext& context = ranking.face_context(candidates);
  std::vector<RushmoreFace> faces;
  // Faces are added in candidate order, so the ranking carries over to the reply.
  for (const engine::history::RushmoreCandidate& candidate : candidates)
    faces.push_back(load_face_details(context, candidate, std::nullopt, std::nullopt));
  return write_face_list(faces);
}

const dispatch::Command<"rushmore_candidates"> rushmore_candidates_cmd(rushmore_candidates);

}  // namespace
}  // namespace app::history
