-- The achievements look up the awards of each season the player's coach ran, by program and year;
-- without this index each lookup read every award of the year.
CREATE INDEX awards_program ON awards (program_id, year);
