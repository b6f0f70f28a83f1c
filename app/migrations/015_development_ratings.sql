ALTER TABLE development ADD COLUMN ratings_before TEXT NOT NULL DEFAULT '{}';
ALTER TABLE development ADD COLUMN ratings_after TEXT NOT NULL DEFAULT '{}';
