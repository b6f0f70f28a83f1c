CREATE TABLE conference_invites (
  year INTEGER NOT NULL,
  program_id INTEGER NOT NULL REFERENCES programs(id),
  conference_id INTEGER NOT NULL REFERENCES conferences(id),
  from_conference_id INTEGER NOT NULL REFERENCES conferences(id),
  swap_id INTEGER NOT NULL REFERENCES programs(id),
  exit_fee INTEGER NOT NULL,
  status TEXT NOT NULL DEFAULT 'open' CHECK (status IN ('open', 'accepted', 'declined')),
  PRIMARY KEY (year, program_id, conference_id)
) STRICT, WITHOUT ROWID;
CREATE INDEX conference_invites_program ON conference_invites (program_id, status);

ALTER TABLE budgets ADD COLUMN exit_fee INTEGER NOT NULL DEFAULT 0;
