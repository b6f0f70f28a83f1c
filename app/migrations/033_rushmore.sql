CREATE TABLE rushmore_faces (
  scope TEXT NOT NULL CHECK (scope IN ('program', 'conference', 'national')),
  scope_id INTEGER NOT NULL,
  player_id INTEGER NOT NULL REFERENCES players(id),
  year INTEGER NOT NULL,
  picked_by INTEGER REFERENCES coaches(id),
  PRIMARY KEY (scope, scope_id, player_id)
) STRICT, WITHOUT ROWID;

CREATE TABLE rushmore_events (
  year INTEGER NOT NULL,
  scope TEXT NOT NULL,
  scope_id INTEGER NOT NULL,
  player_id INTEGER NOT NULL REFERENCES players(id),
  replaced_id INTEGER REFERENCES players(id),
  picked_by INTEGER REFERENCES coaches(id)
) STRICT;
CREATE INDEX rushmore_events_scope ON rushmore_events (scope, scope_id);
