CREATE TABLE recruit_favorites (
  recruit_id INTEGER PRIMARY KEY REFERENCES players(id)
);
