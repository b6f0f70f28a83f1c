/*
 * Maps scopes to and from their stored text and id, with one table serving both directions, and
 * sorts them by the defaulted comparison in Scope: kind first, then id.
 */
#include "engine/history/scope.hpp"

#include <algorithm>
#include <array>

namespace engine::history {
namespace {

// Kept in ScopeKind's declaration order, because scope_text uses the enumerator's value as the
// index.
constexpr std::array<std::string_view, 3> kScopeTexts = {"national", "conference", "program"};

}  // namespace

void sort_scopes(std::vector<Scope>& scopes) { std::stable_sort(scopes.begin(), scopes.end()); }

std::string_view scope_text(ScopeKind kind) { return kScopeTexts[static_cast<std::size_t>(kind)]; }

std::int64_t scope_stored_id(const Scope& scope) {
  return scope.kind == ScopeKind::National ? 0 : scope.id;
}

std::optional<Scope> read_stored_scope(std::string_view text, std::int64_t id) {
  if (text == kScopeTexts[0]) return Scope::national();
  if (text == kScopeTexts[1]) return Scope::conference(id);
  if (text == kScopeTexts[2]) return Scope::program(id);
  return std::nullopt;
}

}  // namespace engine::history
