-- The recruiting weeks whose rest the player's staff spent (the desk's automatic week). What the
-- staff leaves is its choice, so the week counts as finished; kept with the save, so a window or
-- data folder that never saw the week reads it so too.
CREATE TABLE staff_finished_weeks (
  year INTEGER NOT NULL,
  week INTEGER NOT NULL,
  PRIMARY KEY (year, week)
) STRICT, WITHOUT ROWID;
