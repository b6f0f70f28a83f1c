#include "app/projection/opening_strengths_step.hpp"

#include "app/projection/opening_strengths_store.hpp"
#include "app/projection/team_strengths.hpp"

namespace app::projection {

void opening_strengths_step(db::Transaction& transaction, const save::GameRow& game) {
  store_opening_strengths(transaction, game.year,
                          team_strengths(transaction.connection(), game.user_program_id));
}

}  // namespace app::projection
