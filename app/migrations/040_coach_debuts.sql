-- Everyone present before debuts were tracked counts as an original, debuting this year.
ALTER TABLE coaches ADD COLUMN debut INTEGER;
ALTER TABLE coaches ADD COLUMN original INTEGER NOT NULL DEFAULT 0;
UPDATE coaches SET original = 1, debut = (SELECT year FROM game WHERE id = 1);
