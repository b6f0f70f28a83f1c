-- A count of played games alone does not fix the odds: they are projected from the teams'
-- strengths too, so a lineup or roster change after a read must not leave the read's line in
-- place. Each row names the strengths it was projected from (strengths_key).
ALTER TABLE standings_odds ADD COLUMN strengths INTEGER NOT NULL DEFAULT 0;
-- Current lines stored before were kept whatever the strengths; they are projected again when
-- next asked for. The opening lines stay: they are what an older season was shown.
DELETE FROM standings_odds WHERE played >= 0;

-- The teams' strengths as the regular season opened, every program's four units: the opening
-- line is projected from them whenever it is first asked for, so it is the line of the season's
-- first day whatever changed since.
CREATE TABLE opening_strengths (
  year INTEGER NOT NULL,
  program_id INTEGER NOT NULL REFERENCES programs(id),
  lineup REAL NOT NULL,
  defense REAL NOT NULL,
  rotation REAL NOT NULL,
  bullpen REAL NOT NULL,
  PRIMARY KEY (year, program_id)
) STRICT, WITHOUT ROWID;
