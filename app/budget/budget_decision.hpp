#pragma once
// The frame of the player's money commands in the budget phase: the phase gate first, then the
// program check, then the command's writes and the money view read after them, in one
// transaction that commits only when both succeeded. A refusal or a failure leaves reserves,
// books, projects, boosters and coaches as they were, and a committed change is never answered
// with an error.
#include <cstdint>
#include <functional>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "app/save/game_row_store.hpp"
#include "app/session.hpp"

namespace app::budget {

// `work` gets the transaction, the player's program and the game year. Refusals: "budget
// decisions are made in the budget phase" outside "program_investment" (before anything else),
// "choose a program first", then whatever `work` refuses. Returns the budget view.
using BudgetWork = std::function<void(db::Transaction&, std::int64_t program, std::int64_t year)>;
Json run_budget_decision(OpenSave& save, const BudgetWork& work);

}  // namespace app::budget
