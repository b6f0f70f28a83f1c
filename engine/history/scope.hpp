#pragma once
// The reach of a ranking: the whole nation, one conference or one program. Scopes order by
// kind (national, conference, program), then by id; the nation carries id 0.
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::history {

enum class ScopeKind : std::uint8_t { National, Conference, Program };

struct Scope {
  ScopeKind kind = ScopeKind::National;
  std::int64_t id = 0;  // conference or program id; always 0 for the nation

  static Scope national() { return {}; }
  static Scope conference(std::int64_t id) { return {ScopeKind::Conference, id}; }
  static Scope program(std::int64_t id) { return {ScopeKind::Program, id}; }

  auto operator<=>(const Scope&) const = default;
};

// Reorders the scopes: the nation, conferences by id, programs by id (stable).
void sort_scopes(std::vector<Scope>& scopes);

// The stored form: the text "national", "conference" or "program" (also the tag of the
// argument form) and the id, 0 for the nation whatever id the value holds.
std::string_view scope_text(ScopeKind kind);
std::int64_t scope_stored_id(const Scope& scope);

// A stored scope read back: "national" is the nation whatever its id; any other text is none.
std::optional<Scope> read_stored_scope(std::string_view text, std::int64_t id);

}  // namespace engine::history
