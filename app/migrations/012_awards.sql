CREATE TABLE awards (
  year INTEGER NOT NULL,
  kind TEXT NOT NULL,
  conference_id INTEGER REFERENCES conferences(id),
  team INTEGER NOT NULL,
  slot TEXT,
  player_id INTEGER NOT NULL REFERENCES players(id),
  program_id INTEGER NOT NULL REFERENCES programs(id)
) STRICT;
CREATE INDEX awards_year ON awards (year);
CREATE INDEX awards_player ON awards (player_id);
