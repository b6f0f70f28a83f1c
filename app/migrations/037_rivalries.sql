CREATE TABLE rivalries (
  program_a INTEGER NOT NULL REFERENCES programs(id),
  program_b INTEGER NOT NULL REFERENCES programs(id),
  since INTEGER NOT NULL,
  heat REAL NOT NULL,
  PRIMARY KEY (program_a, program_b),
  CHECK (program_a < program_b)
) STRICT, WITHOUT ROWID;
CREATE INDEX rivalries_b ON rivalries (program_b);

ALTER TABLE boosters ADD COLUMN player_id INTEGER REFERENCES players(id);
CREATE INDEX boosters_player ON boosters (player_id);
