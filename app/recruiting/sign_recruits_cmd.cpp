// sign_recruits: the player's signings for the next wave, then further waves until the player
// leads someone again; answers the save state and the report of those waves.
#include <cstdint>
#include <vector>

#include "app/achievements/evaluate_achievements.hpp"
#include "app/dispatch/command.hpp"
#include "app/recruiting/signing_report.hpp"
#include "app/recruiting/signing_waves.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/save_state.hpp"

namespace app::recruiting {
namespace {

std::vector<std::int64_t> read_recruit_ids(const dispatch::Args& args) {
  constexpr const char* kName = "recruitIds";
  const Json raw = args.get<Json>(kName);
  try {
    return engine::read_json_list(engine::json_value_from(raw), [](const engine::JsonValue& item) {
      return engine::read_json_integer<std::int64_t>(item);
    });
  } catch (const engine::JsonReadError& error) {
    args.fail(kName, error.what());
  }
}

Json sign_recruits(OpenSave& save, const std::vector<std::int64_t>& ids) {
  const std::int64_t wave_before = save::load_signing_wave(save.connection);
  run_signing_waves(save.connection, ids, PlayerSigning::Decides);
  achievements::evaluate_achievements(save);
  const SigningReport report = build_signing_report(save.connection, wave_before);
  Json reply = Json::object();
  reply["game"] = save::save_state_json(save::load_save_state(save.save_id, save.connection));
  reply["report"] = signing_report_json(report);
  return reply;
}

const dispatch::Command<"sign_recruits"> sign_recruits_cmd(read_recruit_ids, sign_recruits);

}  // namespace
}  // namespace app::recruiting
