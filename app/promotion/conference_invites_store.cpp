/*
 * Holds the SQL for invitations and for the conference membership they change. An invitation is
 * inserted, found while its status is open, and then settled or declined; both of those updates
 * touch open rows only, so a settled invitation keeps its outcome. Accepting one also needs two
 * membership changes, which the caller makes in the same transaction.
 */
#include "app/promotion/conference_invites_store.hpp"

#include "app/db/rows.hpp"
#include "app/error.hpp"

namespace app::promotion {

// The status is not among the columns, so a new row takes the table's default for it.
void insert_invite(db::Transaction& transaction, const ConferenceInvite& invite) {
  auto statement = transaction.connection().cached(
      "INSERT INTO conference_invites (year, program_id, conference_id, from_conference_id, "
      "swap_id, exit_fee) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  statement
      ->bind_all(invite.year, invite.program_id, invite.conference_id, invite.from_conference_id,
                 invite.swap_id, invite.exit_fee)
      .run();
}

void decline_open_invites(db::Transaction& transaction, std::int64_t year) {
  auto statement = transaction.connection().cached(
      "UPDATE conference_invites SET status = 'declined' WHERE year = ?1 AND status = 'open'");
  statement->bind(1, year).run();
}

// An invitation already accepted or declined gives none, just like one that was never made, so
// accept_invite refuses both with the same message.
std::optional<OpenInvite> find_open_invite(db::Connection& connection, std::int64_t year,
                                           std::int64_t program_id, std::int64_t conference_id) {
  auto statement = connection.cached(
      "SELECT from_conference_id, swap_id FROM conference_invites WHERE year = ?1 AND "
      "program_id = ?2 AND conference_id = ?3 AND status = 'open'");
  statement->bind_all(year, program_id, conference_id);
  if (!statement->step()) return std::nullopt;
  return OpenInvite{db::strict_int(*statement, 0), db::strict_int(*statement, 1)};
}

// One statement settles everything, so no open row is left between accepting and declining. With
// open invitations from conferences 3, 7 and 9 and 7 chosen, 7 becomes accepted and 3 and 9
// declined.
void settle_invites(db::Transaction& transaction, std::int64_t year, std::int64_t conference_id) {
  auto statement = transaction.connection().cached(
      "UPDATE conference_invites SET status = CASE WHEN conference_id = ?2 THEN 'accepted' ELSE "
      "'declined' END WHERE year = ?1 AND status = 'open'");
  statement->bind_all(year, conference_id).run();
}

// accept_invite compares this with the conferences recorded in the invitation, for both the
// program and its swap partner, to notice a league that has changed since.
std::int64_t program_conference(db::Connection& connection, std::int64_t program_id) {
  auto statement = connection.cached("SELECT conference_id FROM programs WHERE id = ?1");
  statement->bind(1, program_id);
  if (!statement->step()) throw AppError::db("no program " + std::to_string(program_id));
  return db::strict_int(*statement, 0);
}

// Moves one side only. A swap takes two calls in one transaction, or one conference would end up a
// member short and the other a member over.
void set_program_conference(db::Transaction& transaction, std::int64_t program_id,
                            std::int64_t conference_id) {
  auto statement =
      transaction.connection().cached("UPDATE programs SET conference_id = ?1 WHERE id = ?2");
  statement->bind_all(conference_id, program_id).run();
}

// The names are joined in at reading time, so they are the current ones and not those of the day
// the invitation was made. The selected columns follow the field order of InviteListing, which the
// push_back below fills by position.
std::vector<InviteListing> load_year_invites(db::Connection& connection, std::int64_t year,
                                             std::int64_t program_id) {
  auto statement = connection.cached(
      "SELECT i.conference_id, k.abbrev, k.name, i.from_conference_id, i.swap_id, p.school, "
      "i.exit_fee, i.status FROM conference_invites i "
      "JOIN conferences k ON k.id = i.conference_id JOIN programs p ON p.id = i.swap_id "
      "WHERE i.year = ?1 AND i.program_id = ?2 ORDER BY i.conference_id");
  statement->bind_all(year, program_id);
  std::vector<InviteListing> invites;
  while (statement->step()) {
    const db::Statement& row = *statement;
    invites.push_back({db::strict_int(row, 0), db::strict_text(row, 1), db::strict_text(row, 2),
                       db::strict_int(row, 3), db::strict_int(row, 4), db::strict_text(row, 5),
                       db::strict_int(row, 6), db::strict_text(row, 7)});
  }
  return invites;
}

std::string conference_abbrev(db::Connection& connection, std::int64_t conference_id) {
  auto statement = connection.cached("SELECT abbrev FROM conferences WHERE id = ?1");
  statement->bind(1, conference_id);
  if (!statement->step()) throw AppError::no_rows();
  return db::strict_text(*statement, 0);
}

}  // namespace app::promotion
