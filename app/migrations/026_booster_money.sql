-- Booster money is no longer held back: what was held goes to the projects line and the reserves.
UPDATE budgets SET projects = projects + restricted;
UPDATE programs
   SET reserves = reserves + COALESCE((SELECT SUM(amount) FROM restricted_funds
                                        WHERE restricted_funds.program_id = programs.id), 0);
DROP TABLE restricted_funds;
ALTER TABLE budgets DROP COLUMN restricted;
