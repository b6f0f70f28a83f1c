-- Each player's box-line sums of the year in play, kept as its days are played, so its leaders
-- and WAR read a row a player instead of every box line of the year. Batting and fielding by the
-- position of the line ('' for none), `g` the lines; pitching by player. Kept beside
-- league_days: whatever adds or refreshes a day's league sums does the same here, and closing
-- the year drops its rows once player_seasons holds them.
CREATE TABLE player_year_batting (
  year INTEGER NOT NULL,
  player_id INTEGER NOT NULL,
  program_id INTEGER NOT NULL,
  position TEXT NOT NULL,
  g INTEGER NOT NULL DEFAULT 0,
  pa INTEGER NOT NULL DEFAULT 0,
  ab INTEGER NOT NULL DEFAULT 0,
  r INTEGER NOT NULL DEFAULT 0,
  h INTEGER NOT NULL DEFAULT 0,
  doubles INTEGER NOT NULL DEFAULT 0,
  triples INTEGER NOT NULL DEFAULT 0,
  hr INTEGER NOT NULL DEFAULT 0,
  rbi INTEGER NOT NULL DEFAULT 0,
  bb INTEGER NOT NULL DEFAULT 0,
  so INTEGER NOT NULL DEFAULT 0,
  hbp INTEGER NOT NULL DEFAULT 0,
  sb INTEGER NOT NULL DEFAULT 0,
  cs INTEGER NOT NULL DEFAULT 0,
  sf INTEGER NOT NULL DEFAULT 0,
  fo INTEGER NOT NULL DEFAULT 0,
  po INTEGER NOT NULL DEFAULT 0,
  a INTEGER NOT NULL DEFAULT 0,
  e INTEGER NOT NULL DEFAULT 0,
  oaa INTEGER NOT NULL DEFAULT 0,
  fld INTEGER NOT NULL DEFAULT 0,
  rng INTEGER NOT NULL DEFAULT 0,
  arm INTEGER NOT NULL DEFAULT 0,
  frm INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (year, player_id, program_id, position)
) STRICT, WITHOUT ROWID;

CREATE TABLE player_year_pitching (
  year INTEGER NOT NULL,
  player_id INTEGER NOT NULL,
  program_id INTEGER NOT NULL,
  g INTEGER NOT NULL DEFAULT 0,
  gs INTEGER NOT NULL DEFAULT 0,
  w INTEGER NOT NULL DEFAULT 0,
  l INTEGER NOT NULL DEFAULT 0,
  sv INTEGER NOT NULL DEFAULT 0,
  outs INTEGER NOT NULL DEFAULT 0,
  h INTEGER NOT NULL DEFAULT 0,
  r INTEGER NOT NULL DEFAULT 0,
  er INTEGER NOT NULL DEFAULT 0,
  bb INTEGER NOT NULL DEFAULT 0,
  so INTEGER NOT NULL DEFAULT 0,
  hr INTEGER NOT NULL DEFAULT 0,
  hbp INTEGER NOT NULL DEFAULT 0,
  def INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (year, player_id, program_id)
) STRICT, WITHOUT ROWID;

-- A save from before these sums: the years not yet closed are summed once here.
INSERT INTO player_year_batting (year, player_id, program_id, position, g, pa, ab, r, h, doubles,
                                 triples, hr, rbi, bb, so, hbp, sb, cs, sf, fo, po, a, e, oaa,
                                 fld, rng, arm, frm)
  SELECT g.year, b.player_id, b.program_id, b.position, COUNT(*), SUM(b.pa), SUM(b.ab), SUM(b.r),
         SUM(b.h), SUM(b.doubles), SUM(b.triples), SUM(b.hr), SUM(b.rbi), SUM(b.bb), SUM(b.so),
         SUM(b.hbp), SUM(b.sb), SUM(b.cs), SUM(b.sf), SUM(b.fo), SUM(b.po), SUM(b.a), SUM(b.e),
         SUM(b.oaa), SUM(b.fld), SUM(b.rng), SUM(b.arm), SUM(b.frm)
    FROM games g JOIN batting_lines b ON b.game_id = g.id
   WHERE NOT EXISTS (SELECT 1 FROM player_seasons s WHERE s.year = g.year)
   GROUP BY g.year, b.player_id, b.program_id, b.position;

INSERT INTO player_year_pitching (year, player_id, program_id, g, gs, w, l, sv, outs, h, r, er,
                                  bb, so, hr, hbp, def)
  SELECT g.year, p.player_id, p.program_id, COUNT(*), SUM(p.seq = 0), SUM(p.decision IS 'W'),
         SUM(p.decision IS 'L'), SUM(p.decision IS 'S'), SUM(p.outs), SUM(p.h), SUM(p.r),
         SUM(p.er), SUM(p.bb), SUM(p.so), SUM(p.hr), SUM(p.hbp), SUM(p.def)
    FROM games g JOIN pitching_lines p ON p.game_id = g.id
   WHERE NOT EXISTS (SELECT 1 FROM player_seasons s WHERE s.year = g.year)
   GROUP BY g.year, p.player_id, p.program_id;
