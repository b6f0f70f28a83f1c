-- The league sums of each played day, so the totals of the year in play are read from a few
-- rows instead of every box line of the year. The day loop refreshes a day once its games are
-- written.
CREATE TABLE league_days (
  year INTEGER NOT NULL,
  day INTEGER NOT NULL,
  pa INTEGER NOT NULL DEFAULT 0,
  ab INTEGER NOT NULL DEFAULT 0,
  h INTEGER NOT NULL DEFAULT 0,
  doubles INTEGER NOT NULL DEFAULT 0,
  triples INTEGER NOT NULL DEFAULT 0,
  hr INTEGER NOT NULL DEFAULT 0,
  bb INTEGER NOT NULL DEFAULT 0,
  hbp INTEGER NOT NULL DEFAULT 0,
  sb INTEGER NOT NULL DEFAULT 0,
  cs INTEGER NOT NULL DEFAULT 0,
  p_g INTEGER NOT NULL DEFAULT 0,
  p_gs INTEGER NOT NULL DEFAULT 0,
  p_outs INTEGER NOT NULL DEFAULT 0,
  p_r INTEGER NOT NULL DEFAULT 0,
  p_er INTEGER NOT NULL DEFAULT 0,
  p_hr INTEGER NOT NULL DEFAULT 0,
  p_bb INTEGER NOT NULL DEFAULT 0,
  p_hbp INTEGER NOT NULL DEFAULT 0,
  p_so INTEGER NOT NULL DEFAULT 0,
  p_def INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (year, day)
) STRICT, WITHOUT ROWID;

CREATE TABLE league_day_fielding (
  year INTEGER NOT NULL,
  day INTEGER NOT NULL,
  position TEXT NOT NULL,
  pa INTEGER NOT NULL,
  outs INTEGER NOT NULL,
  oaa INTEGER NOT NULL,
  fld INTEGER NOT NULL,
  rng INTEGER NOT NULL,
  arm INTEGER NOT NULL,
  frm INTEGER NOT NULL,
  PRIMARY KEY (year, day, position)
) STRICT, WITHOUT ROWID;

-- A save from before these sums has box lines of a year not yet closed: its days are summed
-- once here.
INSERT INTO league_days (year, day, pa, ab, h, doubles, triples, hr, bb, hbp, sb, cs)
  SELECT g.year, g.day, SUM(b.pa), SUM(b.ab), SUM(b.h), SUM(b.doubles), SUM(b.triples),
         SUM(b.hr), SUM(b.bb), SUM(b.hbp), SUM(b.sb), SUM(b.cs)
    FROM games g JOIN batting_lines b ON b.game_id = g.id
   WHERE NOT EXISTS (SELECT 1 FROM player_seasons s WHERE s.year = g.year)
   GROUP BY g.year, g.day;

INSERT INTO league_days (year, day, p_g, p_gs, p_outs, p_r, p_er, p_hr, p_bb, p_hbp, p_so, p_def)
  SELECT g.year, g.day, COUNT(*), SUM(p.seq = 0), SUM(p.outs), SUM(p.r), SUM(p.er), SUM(p.hr),
         SUM(p.bb), SUM(p.hbp), SUM(p.so), SUM(p.def)
    FROM games g JOIN pitching_lines p ON p.game_id = g.id
   WHERE NOT EXISTS (SELECT 1 FROM player_seasons s WHERE s.year = g.year)
   GROUP BY g.year, g.day
  ON CONFLICT (year, day) DO UPDATE SET
    p_g = excluded.p_g, p_gs = excluded.p_gs, p_outs = excluded.p_outs, p_r = excluded.p_r,
    p_er = excluded.p_er, p_hr = excluded.p_hr, p_bb = excluded.p_bb, p_hbp = excluded.p_hbp,
    p_so = excluded.p_so, p_def = excluded.p_def;

INSERT INTO league_day_fielding (year, day, position, pa, outs, oaa, fld, rng, arm, frm)
  SELECT g.year, g.day, b.position, SUM(b.pa), SUM(b.fo), SUM(b.oaa), SUM(b.fld), SUM(b.rng),
         SUM(b.arm), SUM(b.frm)
    FROM games g JOIN batting_lines b ON b.game_id = g.id
   WHERE b.position <> '' AND NOT EXISTS (SELECT 1 FROM player_seasons s WHERE s.year = g.year)
   GROUP BY g.year, g.day, b.position;
