/*
 * Turns a Problem into text, either as a readable message with its place in front or as a listing
 * that shows absent fields too.
 */
#include "engine/universe/universe.hpp"

#include <nlohmann/json.hpp>

namespace engine::universe {

std::string format_problem(const Problem& problem) {
  if (!problem.file) return problem.message;
  if (!problem.line) return *problem.file + ": " + problem.message;
  return *problem.file + ", line " + std::to_string(*problem.line) + ": " + problem.message;
}

std::string problem_debug(const Problem& problem) {
  // Dumping as JSON adds the quotes and escapes inner quotes and line breaks, so the listing stays
  // on one line.
  auto quoted = [](const std::string& text) { return nlohmann::json(text).dump(); };
  std::string out = "Problem { file: ";
  out += problem.file ? "Some(" + quoted(*problem.file) + ")" : "None";
  out += ", line: ";
  out += problem.line ? "Some(" + std::to_string(*problem.line) + ")" : "None";
  out += ", message: " + quoted(problem.message) + " }";
  return out;
}

}  // namespace engine::universe
