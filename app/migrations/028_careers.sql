ALTER TABLE coaches ADD COLUMN hired_year INTEGER;
ALTER TABLE coaches ADD COLUMN hire_prestige INTEGER;
ALTER TABLE coaches ADD COLUMN retired INTEGER NOT NULL DEFAULT 0;

CREATE TABLE evaluations (
  coach_id INTEGER NOT NULL REFERENCES coaches(id),
  year INTEGER NOT NULL,
  program_id INTEGER NOT NULL REFERENCES programs(id),
  expectation REAL NOT NULL,
  score REAL NOT NULL,
  recruiting REAL,
  class_rank INTEGER,
  expected_class_rank INTEGER,
  grade REAL NOT NULL,
  security INTEGER NOT NULL,
  seasons INTEGER NOT NULL,
  outcome TEXT NOT NULL CHECK (outcome IN ('kept', 'fired', 'retired')),
  PRIMARY KEY (coach_id, year)
) STRICT;
CREATE INDEX evaluations_program ON evaluations (program_id, year);

CREATE TABLE job_offers (
  year INTEGER NOT NULL,
  program_id INTEGER NOT NULL REFERENCES programs(id),
  status TEXT NOT NULL DEFAULT 'open' CHECK (status IN ('open', 'accepted', 'declined')),
  PRIMARY KEY (year, program_id)
) STRICT, WITHOUT ROWID;
