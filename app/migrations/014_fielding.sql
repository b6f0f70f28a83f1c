ALTER TABLE batting_lines ADD COLUMN fo INTEGER NOT NULL DEFAULT 0;
ALTER TABLE batting_lines ADD COLUMN po INTEGER NOT NULL DEFAULT 0;
ALTER TABLE batting_lines ADD COLUMN a INTEGER NOT NULL DEFAULT 0;
ALTER TABLE batting_lines ADD COLUMN e INTEGER NOT NULL DEFAULT 0;
ALTER TABLE batting_lines ADD COLUMN oaa INTEGER NOT NULL DEFAULT 0;
ALTER TABLE batting_lines ADD COLUMN fld INTEGER NOT NULL DEFAULT 0;

CREATE TABLE player_fielding (
  player_id INTEGER NOT NULL REFERENCES players(id),
  year INTEGER NOT NULL,
  program_id INTEGER NOT NULL REFERENCES programs(id),
  position TEXT NOT NULL,
  g INTEGER NOT NULL DEFAULT 0,
  pa INTEGER NOT NULL DEFAULT 0,
  outs INTEGER NOT NULL DEFAULT 0,
  po INTEGER NOT NULL DEFAULT 0,
  a INTEGER NOT NULL DEFAULT 0,
  e INTEGER NOT NULL DEFAULT 0,
  oaa INTEGER NOT NULL DEFAULT 0,
  fld INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (player_id, year, program_id, position)
) STRICT, WITHOUT ROWID;
CREATE INDEX player_fielding_year ON player_fielding (year);

-- Closed seasons get the games and plate appearances of the box lines that survive.
INSERT INTO player_fielding (player_id, year, program_id, position, g, pa)
  SELECT bl.player_id, g.year, bl.program_id, bl.position, COUNT(*), SUM(bl.pa)
    FROM batting_lines bl
    JOIN games g ON g.id = bl.game_id
   WHERE bl.position <> ''
     AND g.year IN (SELECT DISTINCT year FROM player_seasons)
   GROUP BY bl.player_id, g.year, bl.program_id, bl.position;
