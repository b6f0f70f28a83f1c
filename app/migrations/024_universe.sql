-- Every save made before universes existed was made from this alignment.
ALTER TABLE game ADD COLUMN universe TEXT;
UPDATE game SET universe = 'Real World 2027';
ALTER TABLE game ADD COLUMN rules TEXT;

-- Past seasons keep the conference they were played in, as it stands now.
ALTER TABLE seasons ADD COLUMN conference_id INTEGER REFERENCES conferences(id);
UPDATE seasons
   SET conference_id = (SELECT conference_id FROM programs WHERE programs.id = seasons.program_id);
