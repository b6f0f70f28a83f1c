#pragma once
// The league set-up a new save's world is built from, and Problem: the first fault found in
// one, with the file and line it came from when it was read from universe files.
//
// A universe owns its conferences and programs outright; list order is meaningful (it is
// the order of every check and of world building).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/universe/naming.hpp"

namespace engine::universe {

struct Conference {
  std::string abbrev;  // programs name their conference by a text that reads like it
  std::string name;

  bool operator==(const Conference&) const = default;
};

struct Program {
  std::string conference;  // the abbrev of its conference (conference_reference.hpp)
  std::string school;      // unique within the universe, case ignored
  std::string nickname;
  std::string city;
  std::string state;
  double lat = 0.0;
  double lon = 0.0;
  uint8_t prestige = 0;  // 0-99 in a valid universe
  std::string primary;   // "#" and six hexadecimal digits
  std::string secondary;

  bool operator==(const Program&) const = default;
};

struct Universe {
  std::string name;
  Naming naming;
  std::vector<Conference> conferences;
  std::vector<Program> programs;

  bool operator==(const Universe&) const = default;
};

struct Problem {
  std::optional<std::string>
      file;                    // "programs.csv" or "conferences.csv"; none for the whole universe
  std::optional<size_t> line;  // 1-based; none for the whole file
  std::string message;

  bool operator==(const Problem&) const = default;
};

// "{file}, line {line}: {message}", "{file}: {message}" or the message alone (a line without
// a file is not shown). Every error text or list entry made from a problem uses this.
std::string format_problem(const Problem& problem);

// A record listing of the fields (file, line, message), for internal-failure messages only.
std::string problem_debug(const Problem& problem);

}  // namespace engine::universe
