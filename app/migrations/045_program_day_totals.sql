-- Each program's whole team sums of each played day (batting, fielding and its pitchers'), so the
-- team statistics read a few rows a program instead of every box line of the year. `games`
-- counts the games the program batted in; a row of pitching alone has 0.
ALTER TABLE program_days ADD COLUMN games INTEGER NOT NULL DEFAULT 0;
ALTER TABLE program_days ADD COLUMN ab INTEGER NOT NULL DEFAULT 0;
ALTER TABLE program_days ADD COLUMN doubles INTEGER NOT NULL DEFAULT 0;
ALTER TABLE program_days ADD COLUMN triples INTEGER NOT NULL DEFAULT 0;
ALTER TABLE program_days ADD COLUMN bb INTEGER NOT NULL DEFAULT 0;
ALTER TABLE program_days ADD COLUMN hbp INTEGER NOT NULL DEFAULT 0;
ALTER TABLE program_days ADD COLUMN sf INTEGER NOT NULL DEFAULT 0;
ALTER TABLE program_days ADD COLUMN r INTEGER NOT NULL DEFAULT 0;
ALTER TABLE program_days ADD COLUMN po INTEGER NOT NULL DEFAULT 0;
ALTER TABLE program_days ADD COLUMN a INTEGER NOT NULL DEFAULT 0;
ALTER TABLE program_days ADD COLUMN e INTEGER NOT NULL DEFAULT 0;
ALTER TABLE program_days ADD COLUMN p_outs INTEGER NOT NULL DEFAULT 0;
ALTER TABLE program_days ADD COLUMN p_h INTEGER NOT NULL DEFAULT 0;
ALTER TABLE program_days ADD COLUMN p_r INTEGER NOT NULL DEFAULT 0;
ALTER TABLE program_days ADD COLUMN p_er INTEGER NOT NULL DEFAULT 0;
ALTER TABLE program_days ADD COLUMN p_bb INTEGER NOT NULL DEFAULT 0;
ALTER TABLE program_days ADD COLUMN p_so INTEGER NOT NULL DEFAULT 0;
ALTER TABLE program_days ADD COLUMN p_hr INTEGER NOT NULL DEFAULT 0;

-- The years already summed are summed again from their box lines, with every column.
CREATE TEMP TABLE program_day_years AS SELECT DISTINCT year FROM program_days;
DELETE FROM program_days;
INSERT INTO program_days (year, program_id, day, games, ab, h, doubles, triples, hr, bb, hbp, sf,
                          sb, r, po, a, e)
  SELECT g.year, b.program_id, g.day, COUNT(DISTINCT b.game_id), SUM(b.ab), SUM(b.h),
         SUM(b.doubles), SUM(b.triples), SUM(b.hr), SUM(b.bb), SUM(b.hbp), SUM(b.sf), SUM(b.sb),
         SUM(b.r), SUM(b.po), SUM(b.a), SUM(b.e)
    FROM games g JOIN batting_lines b ON b.game_id = g.id
   WHERE g.year IN (SELECT year FROM program_day_years)
   GROUP BY g.year, b.program_id, g.day;
INSERT INTO program_days (year, program_id, day, p_outs, p_h, p_r, p_er, p_bb, p_so, p_hr)
  SELECT g.year, p.program_id, g.day, SUM(p.outs), SUM(p.h), SUM(p.r), SUM(p.er), SUM(p.bb),
         SUM(p.so), SUM(p.hr)
    FROM games g JOIN pitching_lines p ON p.game_id = g.id
   WHERE g.year IN (SELECT year FROM program_day_years)
   GROUP BY g.year, p.program_id, g.day
  ON CONFLICT (year, program_id, day) DO UPDATE SET
    p_outs = excluded.p_outs, p_h = excluded.p_h, p_r = excluded.p_r, p_er = excluded.p_er,
    p_bb = excluded.p_bb, p_so = excluded.p_so, p_hr = excluded.p_hr;
DROP TABLE program_day_years;
