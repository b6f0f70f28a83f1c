-- A year's signings are read by year (class ranks of every season on a program's history page),
-- so they are found through an index instead of a scan of every class ever signed.
CREATE INDEX commitments_year ON commitments (year);
