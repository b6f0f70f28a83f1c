#pragma once
// The ids of one program's own games of a year as an SQL subquery, found through the games'
// home and away indexes instead of every game of the year.
#include <string>

namespace app::stats {

// "(SELECT id FROM games WHERE home_id = ?P AND year = ?Y UNION ALL ...)" with the given
// parameter numbers for the program and the year.
std::string program_games_subquery(int program_parameter, int year_parameter);

}  // namespace app::stats
