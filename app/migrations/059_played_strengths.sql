-- The teams' strengths the regular season's games were played with, a set from the first day
-- played with it: a played day's odds are projected from the teams of that day, so a lineup or
-- roster change afterwards moves only the odds still to come.
CREATE TABLE played_strengths (
  year INTEGER NOT NULL,
  day INTEGER NOT NULL,
  program_id INTEGER NOT NULL REFERENCES programs(id),
  lineup REAL NOT NULL,
  defense REAL NOT NULL,
  rotation REAL NOT NULL,
  bullpen REAL NOT NULL,
  strengths INTEGER NOT NULL,
  PRIMARY KEY (year, day, program_id)
) STRICT, WITHOUT ROWID;
