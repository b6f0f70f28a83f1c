-- A count that every transaction changing the save's rows raises as it commits, and nothing
-- lowers: a log of the save that reads a lower count than the file already holds was written
-- before the file's last commits, and replaying it would take the save back.
CREATE TABLE commit_mark (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  commits INTEGER NOT NULL
) STRICT;
INSERT INTO commit_mark (id, commits) VALUES (1, 0);
