#pragma once
// The table of joiner cases the engine's and the interface's tests share (tests/data/joiners.json):
// a suite that includes this reads the data folder (TESTS_READING_DATA).
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

struct JoinerText {
  std::string why;
  std::string text;
  bool kept;  // every joiner in it is one the text needs
};

struct JoinerPair {
  std::string a, b;
  bool alike;
  bool taken;  // both are names every check takes
};

inline nlohmann::json joiner_table() {
  std::ifstream in(CORVANE_TEST_DATA_DIR "/joiners.json");
  if (!in) throw std::runtime_error("tests/data/joiners.json doesn't open");
  return nlohmann::json::parse(in);
}

inline std::vector<JoinerText> joiner_texts() {
  std::vector<JoinerText> texts;
  const nlohmann::json table = joiner_table();
  for (const auto& row : table.at("texts"))
    texts.push_back({row["why"], row["text"], row["kept"].get<bool>()});
  return texts;
}

inline std::vector<JoinerPair> joiner_pairs() {
  std::vector<JoinerPair> pairs;
  const nlohmann::json table = joiner_table();
  for (const auto& row : table.at("pairs"))
    pairs.push_back({row["a"], row["b"], row["alike"].get<bool>(), row["taken"].get<bool>()});
  return pairs;
}

// The text without its zero-width joiners and non-joiners.
inline std::string without_joiners(std::string text) {
  for (const std::string joiner : {"\u200c", "\u200d"})
    for (size_t at; (at = text.find(joiner)) != std::string::npos;) text.erase(at, joiner.size());
  return text;
}

}  // namespace test_support
