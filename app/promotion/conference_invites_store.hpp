#pragma once
// The conference_invites table: the invitations made to the player's program at a season's end
// and how they were settled. Writers run inside the caller's transaction. Failures are
// AppError::db.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"

namespace app::promotion {

struct ConferenceInvite {
  std::int64_t year = 0;
  std::int64_t program_id = 0;
  std::int64_t conference_id = 0;       // the inviting conference
  std::int64_t from_conference_id = 0;  // the one the program would leave
  std::int64_t swap_id = 0;
  std::int64_t exit_fee = 0;
};

// One open invitation; a second for the same year, program and conference fails on the key.
void insert_invite(db::Transaction& transaction, const ConferenceInvite& invite);

// Every invitation of `year` still open becomes "declined".
void decline_open_invites(db::Transaction& transaction, std::int64_t year);

// The open invitation of `year` from `conference_id` to the program: (from conference, swap).
struct OpenInvite {
  std::int64_t from_conference_id = 0;
  std::int64_t swap_id = 0;
};
std::optional<OpenInvite> find_open_invite(db::Connection& connection, std::int64_t year,
                                           std::int64_t program_id, std::int64_t conference_id);

// Every open invitation of `year`: the one from `conference_id` "accepted", the rest "declined".
void settle_invites(db::Transaction& transaction, std::int64_t year, std::int64_t conference_id);

// One invitation of a year as the invitation comparison reads it.
struct InviteListing {
  std::int64_t conference_id = 0;
  std::string abbrev;  // of the inviting conference
  std::string name;
  std::int64_t from_conference_id = 0;
  std::int64_t swap_id = 0;
  std::string swap_school;
  std::int64_t exit_fee = 0;
  std::string status;  // "open", "accepted" or "declined"
};

// Every invitation of `year` to the program, whatever its status, by inviting conference id.
std::vector<InviteListing> load_year_invites(db::Connection& connection, std::int64_t year,
                                             std::int64_t program_id);

// The abbreviation of a conference; a missing one is AppError::db.
std::string conference_abbrev(db::Connection& connection, std::int64_t conference_id);

// The program's current conference; no such program is AppError::db.
std::int64_t program_conference(db::Connection& connection, std::int64_t program_id);

// Moves a program into a conference.
void set_program_conference(db::Transaction& transaction, std::int64_t program_id,
                            std::int64_t conference_id);

}  // namespace app::promotion
