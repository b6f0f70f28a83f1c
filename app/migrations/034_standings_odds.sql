CREATE TABLE standings_odds (
  year INTEGER NOT NULL,
  played INTEGER NOT NULL,
  program_id INTEGER NOT NULL REFERENCES programs(id),
  conf_title REAL NOT NULL,
  field REAL NOT NULL,
  cws REAL NOT NULL,
  PRIMARY KEY (year, played, program_id)
) STRICT, WITHOUT ROWID;
