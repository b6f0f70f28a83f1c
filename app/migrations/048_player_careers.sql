-- Each player's career over the closed years, summed once when a year closes, so the career
-- record book reads a row a player instead of every season ever played. The sums are those the
-- record book adds line by line (by program, then year), its decimals kept as the doubles it
-- reaches. A row stands for player_seasons and league_years only while career_sums_state says
-- no row of theirs changed since the sums were taken; the triggers count each change.
CREATE TABLE player_careers (
  player_id INTEGER PRIMARY KEY,
  program_id INTEGER NOT NULL,
  first_year INTEGER NOT NULL,
  last_year INTEGER NOT NULL,
  g INTEGER NOT NULL,
  pa INTEGER NOT NULL,
  ab INTEGER NOT NULL,
  r INTEGER NOT NULL,
  h INTEGER NOT NULL,
  doubles INTEGER NOT NULL,
  triples INTEGER NOT NULL,
  hr INTEGER NOT NULL,
  rbi INTEGER NOT NULL,
  bb INTEGER NOT NULL,
  so INTEGER NOT NULL,
  hbp INTEGER NOT NULL,
  sb INTEGER NOT NULL,
  cs INTEGER NOT NULL,
  sf INTEGER NOT NULL,
  p_g INTEGER NOT NULL,
  p_gs INTEGER NOT NULL,
  p_w INTEGER NOT NULL,
  p_l INTEGER NOT NULL,
  p_sv INTEGER NOT NULL,
  p_outs INTEGER NOT NULL,
  p_h INTEGER NOT NULL,
  p_r INTEGER NOT NULL,
  p_er INTEGER NOT NULL,
  p_bb INTEGER NOT NULL,
  p_so INTEGER NOT NULL,
  p_hr INTEGER NOT NULL,
  p_hbp INTEGER NOT NULL,
  p_def REAL NOT NULL,
  war_batting REAL NOT NULL,
  war_fielding REAL NOT NULL,
  war_positional REAL NOT NULL,
  war_pitching REAL NOT NULL,
  war_replacement REAL NOT NULL,
  war REAL NOT NULL,
  war_arm REAL NOT NULL,
  war_framing REAL NOT NULL,
  fip_constant_sum REAL NOT NULL
) STRICT;

-- One row: `changes` counts the changed rows of player_seasons and league_years, `summed_at`
-- is the count the careers were summed at (-1: never).
CREATE TABLE career_sums_state (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  changes INTEGER NOT NULL,
  summed_at INTEGER NOT NULL
) STRICT;
INSERT INTO career_sums_state (id, changes, summed_at) VALUES (1, 0, -1);

CREATE TRIGGER player_seasons_insert_counted AFTER INSERT ON player_seasons
  BEGIN UPDATE career_sums_state SET changes = changes + 1; END;
CREATE TRIGGER player_seasons_update_counted AFTER UPDATE ON player_seasons
  BEGIN UPDATE career_sums_state SET changes = changes + 1; END;
CREATE TRIGGER player_seasons_delete_counted AFTER DELETE ON player_seasons
  BEGIN UPDATE career_sums_state SET changes = changes + 1; END;
CREATE TRIGGER league_years_insert_counted AFTER INSERT ON league_years
  BEGIN UPDATE career_sums_state SET changes = changes + 1; END;
CREATE TRIGGER league_years_update_counted AFTER UPDATE ON league_years
  BEGIN UPDATE career_sums_state SET changes = changes + 1; END;
CREATE TRIGGER league_years_delete_counted AFTER DELETE ON league_years
  BEGIN UPDATE career_sums_state SET changes = changes + 1; END;

-- A season's lines by program, for the record book of one program or conference.
CREATE INDEX player_seasons_program ON player_seasons (program_id);
