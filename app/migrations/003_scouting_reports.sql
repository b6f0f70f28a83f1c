CREATE TABLE scouting_reports (
  recruit_id INTEGER NOT NULL REFERENCES players(id),
  program_id INTEGER NOT NULL REFERENCES programs(id),
  coach_id INTEGER NOT NULL REFERENCES coaches(id),
  year INTEGER NOT NULL,
  week INTEGER NOT NULL CHECK (week BETWEEN 1 AND 4),
  PRIMARY KEY (recruit_id, program_id)
) STRICT, WITHOUT ROWID;
