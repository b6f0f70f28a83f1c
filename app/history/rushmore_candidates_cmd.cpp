// rushmore_candidates: every candidate for the player's program's mountain, ranked, as faces.
// Only reads.
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/history/rushmore_face.hpp"
#include "app/history/scope_ranking.hpp"
#include "app/save/game_row_store.hpp"

namespace app::history {
namespace {

Json rushmore_candidates(OpenSave& save) {
  db::Connection& connection = save.connection;
  const auto program = save::load_game_row(connection).user_program_id;
  if (!program) throw AppError::fixed("choose a program first");
  const engine::history::Scope scope = engine::history::Scope::program(*program);
  const ScopeRanking ranking = rank_scope_now(connection, scope);
  const FaceContext& context = ranking.pool->face_context(scope);
  std::vector<RushmoreFace> faces;
  for (const engine::history::RushmoreCandidate& candidate : ranking.candidates)
    faces.push_back(load_face_details(context, candidate, std::nullopt, std::nullopt));
  return write_face_list(faces);
}

const dispatch::Command<"rushmore_candidates"> rushmore_candidates_cmd(rushmore_candidates);

}  // namespace
}  // namespace app::history
