CREATE TABLE coach_awards (
  year INTEGER NOT NULL,
  conference_id INTEGER REFERENCES conferences(id),
  rank INTEGER NOT NULL,
  coach_id INTEGER NOT NULL REFERENCES coaches(id),
  program_id INTEGER NOT NULL REFERENCES programs(id)
) STRICT;
-- The national award has no conference; -1 keeps its ranks unique as well.
CREATE UNIQUE INDEX coach_awards_scope_rank ON coach_awards (year, COALESCE(conference_id, -1), rank);
