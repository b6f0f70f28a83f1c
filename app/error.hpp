#pragma once
// AppError: the one error type of the application layer. Its message is what the
// interface shows and what the log records. Commands throw it; the dispatcher turns
// it into the command's error reply.
#include <stdexcept>
#include <string>
#include <string_view>

namespace app {

class AppError : public std::exception {
 public:
  enum class Kind {
    Db,
    Io,
    NoSave,
    SaveExists,
    BadSaveName,
    NoCoachName,
    HasProgram,
    Fixed,
    Damaged,
    Message
  };

  static AppError db(const std::string& detail) { return {Kind::Db, "database error: " + detail}; }
  // A query that must find one row found none.
  static AppError no_rows() { return db("Query returned no rows"); }
  static AppError io(const std::string& detail) { return {Kind::Io, "file error: " + detail}; }
  static AppError no_save() { return {Kind::NoSave, "no save is open"}; }
  static AppError save_exists(const std::string& name) {
    return {Kind::SaveExists, "a save named \"" + name + "\" already exists"};
  }
  static AppError bad_save_name() {
    return {Kind::BadSaveName, "save name needs at least one letter or number"};
  }
  static AppError no_coach_name() { return {Kind::NoCoachName, "enter a first and last name"}; }
  static AppError has_program() { return {Kind::HasProgram, "this save already has a program"}; }
  static AppError fixed(const char* text) { return {Kind::Fixed, text}; }
  static AppError fixed(std::string_view text) { return {Kind::Fixed, std::string(text)}; }
  static AppError damaged(const std::string& detail) {
    return {Kind::Damaged, "save file is damaged: " + detail};
  }
  static AppError message(std::string text) { return {Kind::Message, std::move(text)}; }

  Kind kind() const noexcept { return kind_; }
  const std::string& message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

  // Database, file and damaged-save failures are written to the log by the command frame;
  // refusals by the game's rules are not.
  bool is_logged() const noexcept {
    return kind_ == Kind::Db || kind_ == Kind::Io || kind_ == Kind::Damaged;
  }

 private:
  AppError(Kind kind, std::string message) : kind_(kind), message_(std::move(message)) {}
  Kind kind_;
  std::string message_;
};

}  // namespace app
