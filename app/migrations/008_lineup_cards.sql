CREATE TABLE lineup_cards (
  program_id INTEGER NOT NULL REFERENCES programs(id),
  kind TEXT NOT NULL CHECK (kind IN ('order', 'rotation', 'closer')),
  slot INTEGER NOT NULL,
  player_id INTEGER NOT NULL REFERENCES players(id),
  position TEXT,
  PRIMARY KEY (program_id, kind, slot)
) STRICT, WITHOUT ROWID;
