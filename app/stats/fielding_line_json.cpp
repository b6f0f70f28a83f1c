/*
 * Copies fielding lines into a JSON array in the order given and sets it on the caller's object,
 * without computing or rounding a value on the way.
 */
#include "app/stats/fielding_line_json.hpp"

#include <string>

#include "app/recruiting/position_writers.hpp"

namespace app::stats {

void write_fielding_line(Json& object, std::string_view key,
                         std::span<const engine::stats::FieldingLine> lines) {
  // With no lines the key is still written, holding an empty array.
  Json list = Json::array();
  for (const engine::stats::FieldingLine& line : lines) {
    Json entry = Json::object();
    entry["year"] = line.year;
    entry["program_id"] = line.program_id;
    recruiting::write_position_field(entry, "position", line.position);
    entry["g"] = line.g;
    entry["pa"] = line.pa;
    entry["outs"] = line.outs;
    entry["po"] = line.po;
    entry["a"] = line.a;
    entry["e"] = line.e;
    entry["oaa"] = line.oaa;
    entry["fld"] = line.fld;
    entry["rng"] = line.rng;
    entry["arm"] = line.arm;
    entry["frm"] = line.frm;
    list.push_back(std::move(entry));
  }
  object[std::string(key)] = std::move(list);
}

}  // namespace app::stats
