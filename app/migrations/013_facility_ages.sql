-- Existing facilities are spread over ages 0 to 17 instead of all opening at once.
ALTER TABLE facilities ADD COLUMN opened_year INTEGER NOT NULL DEFAULT 0;
UPDATE facilities
   SET opened_year = (SELECT year FROM game WHERE id = 1) - ((program_id * 7 + unicode(kind)) % 18);

ALTER TABLE projects ADD COLUMN renovation INTEGER NOT NULL DEFAULT 0;
ALTER TABLE budgets ADD COLUMN operations INTEGER NOT NULL DEFAULT 0;
ALTER TABLE batting_lines ADD COLUMN entered TEXT;

-- A CHECK cannot be altered in place, so the card is rebuilt to allow the setup man.
CREATE TABLE lineup_cards_new (
  program_id INTEGER NOT NULL REFERENCES programs(id),
  kind TEXT NOT NULL CHECK (kind IN ('order', 'rotation', 'closer', 'setup')),
  slot INTEGER NOT NULL,
  player_id INTEGER NOT NULL REFERENCES players(id),
  position TEXT,
  PRIMARY KEY (program_id, kind, slot)
) STRICT, WITHOUT ROWID;
INSERT INTO lineup_cards_new (program_id, kind, slot, player_id, position)
  SELECT program_id, kind, slot, player_id, position FROM lineup_cards;
DROP TABLE lineup_cards;
ALTER TABLE lineup_cards_new RENAME TO lineup_cards;
