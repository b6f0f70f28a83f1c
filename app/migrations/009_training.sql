CREATE TABLE training (
  player_id INTEGER NOT NULL REFERENCES players(id),
  year INTEGER NOT NULL,
  rating TEXT NOT NULL,
  gain INTEGER NOT NULL,
  PRIMARY KEY (player_id, year, rating)
) STRICT, WITHOUT ROWID;
