ALTER TABLE programs ADD COLUMN midweek TEXT NOT NULL DEFAULT 'rest'
  CHECK (midweek IN ('regulars', 'rest', 'bench'));
