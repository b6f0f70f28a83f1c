CREATE TABLE preseason_rankings (
  year INTEGER NOT NULL,
  program_id INTEGER NOT NULL REFERENCES programs(id),
  rank INTEGER NOT NULL,
  power INTEGER NOT NULL,
  lineup INTEGER NOT NULL,
  defense INTEGER NOT NULL,
  rotation INTEGER NOT NULL,
  bullpen INTEGER NOT NULL,
  PRIMARY KEY (year, program_id)
) STRICT, WITHOUT ROWID;

CREATE TABLE position_changes (
  player_id INTEGER NOT NULL REFERENCES players(id),
  year INTEGER NOT NULL,
  from_position TEXT NOT NULL,
  PRIMARY KEY (player_id, year)
) STRICT, WITHOUT ROWID;
