ALTER TABLE programs ADD COLUMN university_grant INTEGER;
