-- Every screen that lists programs or a roster reads the rostered players, a few thousand among
-- the hundred thousand a long save has let go; this index finds them without a scan of every
-- player. It is kept in player id order, so rows come back in the order a table scan gave.
CREATE INDEX players_rostered ON players (id) WHERE status = 'rostered';
