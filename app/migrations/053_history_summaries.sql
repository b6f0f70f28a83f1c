-- Each year's recruiting classes ranked once, when the year turns and its class is final, so a
-- program's history reads one rank a season instead of ranking every class again. The rows
-- stand for the years up to `ranked_through` only while class_ranks_state says that no input
-- of those years changed since they were ranked; the triggers count each such change.
CREATE TABLE class_ranks (
  year INTEGER NOT NULL,
  program_id INTEGER NOT NULL,
  rank INTEGER NOT NULL,
  PRIMARY KEY (year, program_id)
) STRICT, WITHOUT ROWID;

-- One row: the years up to `ranked_through` are ranked (null: none), `changes` counts the
-- changed inputs of those years and `ranked_at` is the count they were ranked at (-1: never).
CREATE TABLE class_ranks_state (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  ranked_through INTEGER,
  changes INTEGER NOT NULL,
  ranked_at INTEGER NOT NULL
) STRICT;
INSERT INTO class_ranks_state (id, ranked_through, changes, ranked_at) VALUES (1, NULL, 0, -1);

CREATE TRIGGER commitments_insert_class_ranks AFTER INSERT ON commitments
  WHEN NEW.year <= (SELECT ranked_through FROM class_ranks_state)
  BEGIN UPDATE class_ranks_state SET changes = changes + 1; END;
CREATE TRIGGER commitments_update_class_ranks AFTER UPDATE ON commitments
  WHEN OLD.year <= (SELECT ranked_through FROM class_ranks_state)
    OR NEW.year <= (SELECT ranked_through FROM class_ranks_state)
  BEGIN UPDATE class_ranks_state SET changes = changes + 1; END;
CREATE TRIGGER commitments_delete_class_ranks AFTER DELETE ON commitments
  WHEN OLD.year <= (SELECT ranked_through FROM class_ranks_state)
  BEGIN UPDATE class_ranks_state SET changes = changes + 1; END;

-- A signing counts by its recruit's national rank; a class without a signing still ranks among
-- every program.
CREATE TRIGGER players_rank_class_ranks AFTER UPDATE OF id, national_rank ON players
  WHEN (OLD.id IS NOT NEW.id OR OLD.national_rank IS NOT NEW.national_rank)
    AND EXISTS (SELECT 1 FROM commitments WHERE recruit_id IN (OLD.id, NEW.id)
                AND year <= (SELECT ranked_through FROM class_ranks_state))
  BEGIN UPDATE class_ranks_state SET changes = changes + 1; END;
CREATE TRIGGER players_delete_class_ranks AFTER DELETE ON players
  WHEN EXISTS (SELECT 1 FROM commitments WHERE recruit_id = OLD.id
               AND year <= (SELECT ranked_through FROM class_ranks_state))
  BEGIN UPDATE class_ranks_state SET changes = changes + 1; END;
CREATE TRIGGER programs_insert_class_ranks AFTER INSERT ON programs
  BEGIN UPDATE class_ranks_state SET changes = changes + 1; END;
CREATE TRIGGER programs_update_class_ranks AFTER UPDATE OF id ON programs
  WHEN OLD.id IS NOT NEW.id
  BEGIN UPDATE class_ranks_state SET changes = changes + 1; END;
CREATE TRIGGER programs_delete_class_ranks AFTER DELETE ON programs
  BEGIN UPDATE class_ranks_state SET changes = changes + 1; END;

-- Each player's Mount Rushmore sums in every scope he played in (the nation, the conference of
-- each season, its program), over the closed years, added once as each year closes, so a
-- mountain reads the few careers it shows instead of every season ever played. The sums are
-- those the ranking adds season by season (by year, then program), as the doubles it reaches.
-- The rows stand only while rushmore_sums_state says no row they were summed from changed.
CREATE TABLE rushmore_sums (
  scope TEXT NOT NULL CHECK (scope IN ('national', 'conference', 'program')),
  scope_id INTEGER NOT NULL,
  player_id INTEGER NOT NULL,
  war REAL NOT NULL,
  honor_points REAL NOT NULL,
  finish_bonus REAL NOT NULL,
  first_year INTEGER NOT NULL,
  last_year INTEGER NOT NULL,
  program_id INTEGER NOT NULL,
  seasons INTEGER NOT NULL,
  PRIMARY KEY (scope, scope_id, player_id)
) STRICT, WITHOUT ROWID;
-- A scope's best values, and its careers walked from the most WAR down.
CREATE INDEX rushmore_sums_war ON rushmore_sums (scope, scope_id, war);
CREATE INDEX rushmore_sums_honor ON rushmore_sums (scope, scope_id, honor_points);
CREATE INDEX rushmore_sums_bonus ON rushmore_sums (scope, scope_id, finish_bonus);

-- One row: `summed_through` is the latest year summed (null: none), `changes` counts the
-- changed rows of the summed years that the sums read, `summed_at` is the count they were summed
-- at (-1: never). The rows of a later year, written as it closes, are added to the sums then.
CREATE TABLE rushmore_sums_state (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  summed_through INTEGER,
  changes INTEGER NOT NULL,
  summed_at INTEGER NOT NULL
) STRICT;
INSERT INTO rushmore_sums_state (id, summed_through, changes, summed_at) VALUES (1, NULL, 0, -1);

CREATE TRIGGER player_seasons_insert_sums AFTER INSERT ON player_seasons
  WHEN NEW.year <= (SELECT summed_through FROM rushmore_sums_state)
  BEGIN UPDATE rushmore_sums_state SET changes = changes + 1; END;
CREATE TRIGGER player_seasons_update_sums AFTER UPDATE ON player_seasons
  WHEN OLD.year <= (SELECT summed_through FROM rushmore_sums_state)
    OR NEW.year <= (SELECT summed_through FROM rushmore_sums_state)
  BEGIN UPDATE rushmore_sums_state SET changes = changes + 1; END;
CREATE TRIGGER player_seasons_delete_sums AFTER DELETE ON player_seasons
  WHEN OLD.year <= (SELECT summed_through FROM rushmore_sums_state)
  BEGIN UPDATE rushmore_sums_state SET changes = changes + 1; END;
CREATE TRIGGER seasons_insert_sums AFTER INSERT ON seasons
  WHEN NEW.year <= (SELECT summed_through FROM rushmore_sums_state)
  BEGIN UPDATE rushmore_sums_state SET changes = changes + 1; END;
CREATE TRIGGER seasons_update_sums
  AFTER UPDATE OF program_id, year, finish, conf_rank, conference_id ON seasons
  WHEN (OLD.year <= (SELECT summed_through FROM rushmore_sums_state)
      OR NEW.year <= (SELECT summed_through FROM rushmore_sums_state))
    AND (OLD.program_id IS NOT NEW.program_id OR OLD.year IS NOT NEW.year
      OR OLD.finish IS NOT NEW.finish OR OLD.conf_rank IS NOT NEW.conf_rank
      OR OLD.conference_id IS NOT NEW.conference_id)
  BEGIN UPDATE rushmore_sums_state SET changes = changes + 1; END;
CREATE TRIGGER seasons_delete_sums AFTER DELETE ON seasons
  WHEN OLD.year <= (SELECT summed_through FROM rushmore_sums_state)
  BEGIN UPDATE rushmore_sums_state SET changes = changes + 1; END;
CREATE TRIGGER awards_insert_sums AFTER INSERT ON awards
  WHEN NEW.year <= (SELECT summed_through FROM rushmore_sums_state)
  BEGIN UPDATE rushmore_sums_state SET changes = changes + 1; END;
CREATE TRIGGER awards_update_sums AFTER UPDATE ON awards
  WHEN OLD.year <= (SELECT summed_through FROM rushmore_sums_state)
    OR NEW.year <= (SELECT summed_through FROM rushmore_sums_state)
  BEGIN UPDATE rushmore_sums_state SET changes = changes + 1; END;
CREATE TRIGGER awards_delete_sums AFTER DELETE ON awards
  WHEN OLD.year <= (SELECT summed_through FROM rushmore_sums_state)
  BEGIN UPDATE rushmore_sums_state SET changes = changes + 1; END;
-- A season row without its conference falls back on its program's.
CREATE TRIGGER programs_update_sums AFTER UPDATE OF id, conference_id ON programs
  WHEN OLD.id IS NOT NEW.id OR (OLD.conference_id IS NOT NEW.conference_id AND EXISTS (
    SELECT 1 FROM seasons WHERE program_id = NEW.id AND conference_id IS NULL))
  BEGIN UPDATE rushmore_sums_state SET changes = changes + 1; END;
CREATE TRIGGER programs_delete_sums AFTER DELETE ON programs
  BEGIN UPDATE rushmore_sums_state SET changes = changes + 1; END;
