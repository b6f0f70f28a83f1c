-- Each commit that raises the mark also names the state it makes with a random token and keeps
-- the token of the state it was written over: a log's round holds these rows, so the state the
-- round was begun from, and every state it reaches, can be told from another copy's history.
-- 0 names a state no commit has named yet.
ALTER TABLE commit_mark ADD COLUMN token INTEGER NOT NULL DEFAULT 0;
ALTER TABLE commit_mark ADD COLUMN previous INTEGER NOT NULL DEFAULT 0;
