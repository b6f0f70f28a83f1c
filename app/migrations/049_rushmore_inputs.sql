-- Counts the changes of every row the Mount Rushmore candidate pool reads, so the pool built
-- from them can be kept for an open save while the count stands: the days of a season write
-- none of these rows, so its mountains are not ranked again after every game day.
CREATE TABLE rushmore_inputs_state (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  changes INTEGER NOT NULL
) STRICT;
INSERT INTO rushmore_inputs_state (id, changes) VALUES (1, 0);

CREATE TRIGGER player_seasons_insert_rushmore AFTER INSERT ON player_seasons
  BEGIN UPDATE rushmore_inputs_state SET changes = changes + 1; END;
CREATE TRIGGER player_seasons_update_rushmore AFTER UPDATE ON player_seasons
  BEGIN UPDATE rushmore_inputs_state SET changes = changes + 1; END;
CREATE TRIGGER player_seasons_delete_rushmore AFTER DELETE ON player_seasons
  BEGIN UPDATE rushmore_inputs_state SET changes = changes + 1; END;
CREATE TRIGGER seasons_insert_rushmore AFTER INSERT ON seasons
  BEGIN UPDATE rushmore_inputs_state SET changes = changes + 1; END;
CREATE TRIGGER seasons_update_rushmore AFTER UPDATE ON seasons
  BEGIN UPDATE rushmore_inputs_state SET changes = changes + 1; END;
CREATE TRIGGER seasons_delete_rushmore AFTER DELETE ON seasons
  BEGIN UPDATE rushmore_inputs_state SET changes = changes + 1; END;
CREATE TRIGGER awards_insert_rushmore AFTER INSERT ON awards
  BEGIN UPDATE rushmore_inputs_state SET changes = changes + 1; END;
CREATE TRIGGER awards_update_rushmore AFTER UPDATE ON awards
  BEGIN UPDATE rushmore_inputs_state SET changes = changes + 1; END;
CREATE TRIGGER awards_delete_rushmore AFTER DELETE ON awards
  BEGIN UPDATE rushmore_inputs_state SET changes = changes + 1; END;

-- Of players only those the pool reads: rostered and departed players' ids, positions, statuses
-- and classes.
CREATE TRIGGER players_insert_rushmore AFTER INSERT ON players
  WHEN NEW.status IN ('rostered', 'departed')
  BEGIN UPDATE rushmore_inputs_state SET changes = changes + 1; END;
CREATE TRIGGER players_update_rushmore AFTER UPDATE OF id, position, status, hs_class ON players
  WHEN OLD.id IS NOT NEW.id OR OLD.position IS NOT NEW.position
    OR OLD.status IS NOT NEW.status OR OLD.hs_class IS NOT NEW.hs_class
  BEGIN UPDATE rushmore_inputs_state SET changes = changes + 1; END;
CREATE TRIGGER players_delete_rushmore AFTER DELETE ON players
  WHEN OLD.status IN ('rostered', 'departed')
  BEGIN UPDATE rushmore_inputs_state SET changes = changes + 1; END;

-- A season row without its conference falls back on its program's.
CREATE TRIGGER programs_insert_rushmore AFTER INSERT ON programs
  BEGIN UPDATE rushmore_inputs_state SET changes = changes + 1; END;
CREATE TRIGGER programs_update_rushmore AFTER UPDATE OF id, conference_id ON programs
  WHEN OLD.id IS NOT NEW.id OR OLD.conference_id IS NOT NEW.conference_id
  BEGIN UPDATE rushmore_inputs_state SET changes = changes + 1; END;
CREATE TRIGGER programs_delete_rushmore AFTER DELETE ON programs
  BEGIN UPDATE rushmore_inputs_state SET changes = changes + 1; END;
