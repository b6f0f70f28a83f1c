-- The head of every national record-book board over the closed years, the best careers and the
-- best single seasons, ranked as the record book ranks them, so the leaders read a hundred rows a
-- board instead of every season ever played. Written with player_careers and standing only
-- while it does (career_sums_state). `year` is a season's year or a career's first year.
CREATE TABLE record_tops (
  span TEXT NOT NULL,
  board INTEGER NOT NULL,
  place INTEGER NOT NULL,
  player_id INTEGER NOT NULL,
  year INTEGER NOT NULL,
  program_id INTEGER NOT NULL,
  value REAL NOT NULL,
  PRIMARY KEY (span, board, place)
) STRICT, WITHOUT ROWID;

-- Whether a board's list holds every row that ranks on it, or only the head of them.
CREATE TABLE record_top_lists (
  span TEXT NOT NULL,
  board INTEGER NOT NULL,
  complete INTEGER NOT NULL,
  PRIMARY KEY (span, board)
) STRICT, WITHOUT ROWID;

-- Older saves sum their careers again when opened, and the lists with them.
UPDATE career_sums_state SET summed_at = -1;
