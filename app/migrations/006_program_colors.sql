ALTER TABLE programs ADD COLUMN primary_color TEXT;
ALTER TABLE programs ADD COLUMN secondary_color TEXT;
