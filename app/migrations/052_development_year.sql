-- The close of a year reads last year's growth rows of every player, and the growth report and
-- the season preview read one year's rows; the table is keyed by player first, so without this
-- index each of them scans every growth row of every past year.
CREATE INDEX development_year ON development (year);
