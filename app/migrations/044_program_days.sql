-- Each program's hits, home runs and stolen bases of each played day, so the standings read a
-- few rows a program instead of every box line of the year. Kept beside league_days: whatever
-- adds or refreshes a day's league sums does the same here.
CREATE TABLE program_days (
  year INTEGER NOT NULL,
  program_id INTEGER NOT NULL,
  day INTEGER NOT NULL,
  h INTEGER NOT NULL DEFAULT 0,
  hr INTEGER NOT NULL DEFAULT 0,
  sb INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (year, program_id, day)
) STRICT, WITHOUT ROWID;

-- A save from before these sums: the years not yet closed, and the game row's year, which the
-- standings show through the offseason after it is closed.
INSERT INTO program_days (year, program_id, day, h, hr, sb)
  SELECT g.year, b.program_id, g.day, SUM(b.h), SUM(b.hr), SUM(b.sb)
    FROM games g JOIN batting_lines b ON b.game_id = g.id
   WHERE g.year >= (SELECT COALESCE(MAX(year), 0) FROM game)
      OR NOT EXISTS (SELECT 1 FROM player_seasons s WHERE s.year = g.year)
   GROUP BY g.year, b.program_id, g.day;
