#include "engine/history/scope.hpp"

#include <algorithm>

namespace engine::history {

void sort_scopes(std::vector<Scope>& scopes) { std::stable_sort(scopes.begin(), scopes.end()); }

}  // namespace engine::history
