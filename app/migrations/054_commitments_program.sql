-- The achievements look up the signings of each season the player's coach ran, by program and
-- year; without this index each lookup read the whole year's signings of every program.
CREATE INDEX commitments_program ON commitments (program_id, year);
