/*
 * Keeps a small, complete universe in the program as the raw texts of its three files and offers
 * them together as SAMPLE_UNIVERSE. The texts are views of string literals, which last for the
 * whole run. The files are tied by abbreviation: each conference value in the programs text is an
 * abbrev in the conferences text, so a change to one needs the same change in the other.
 */
#include "app/universes/sample_universe.hpp"

namespace app::universes {

namespace {

// The text begins right after the opening parenthesis, so no blank line comes before the brace.
constexpr std::string_view kUniverseJson = R"SAMPLE({
  "name": "Sample League",
  "naming": {
    "playoff": "Sample League Tournament",
    "series": "Summer Classic",
    "series_short": "Classic",
    "series_trip": "Summer Classic",
    "finals": "Classic Finals",
    "player_of_year": "Player of the Year",
    "pitcher_of_year": "Pitcher of the Year",
    "freshman_of_year": "Freshman of the Year",
    "coach_of_year": "Coach of the Year",
    "all_american": "All-League",
    "all_conference": "All-Conference",
    "gold_glove": "Fielding Award",
    "silver_slugger": "Hitting Award"
  }
}
)SAMPLE";

// The abbrev and name columns are what import_universe knows a conferences file by.
constexpr std::string_view kConferencesCsv = R"SAMPLE(abbrev,name
CST,Coastal Conference
PRA,Prairie Conference
MTN,Mountain Conference
)SAMPLE";

// 24 programs, eight to a conference, with prestige from 10 to 88. Each row has ten fields in the
// header's order, and no value holds a comma, so none needs quoting.
constexpr std::string_view kProgramsCsv =
    R"SAMPLE(conference,school,nickname,city,state,lat,lon,prestige,primary,secondary
CST,Harborview College of the Atlantic,Gulls,Portland,ME,43.661,-70.255,72,#0B3D91,#F2C75C
CST,Bayside Institute,Herons,Providence,RI,41.824,-71.413,64,#7A1F2B,#FFFFFF
CST,Lighthouse Point University,Keepers,New Haven,CT,41.308,-72.928,88,#13294B,#A2AAAD
CST,Tidewater State,Ospreys,Norfolk,VA,36.847,-76.285,55,#006A4E,#FFD100
CST,Sandbar College,Crabs,Wilmington,NC,34.226,-77.945,31,#E35205,#000000
CST,Marsh Hollow University,Egrets,Charleston,SC,32.776,-79.931,47,#5B2C83,#F4E8C1
CST,Seawall Institute of Technology,Pelicans,Savannah,GA,32.081,-81.091,38,#00558C,#E0E0D8
CST,Dune Ridge Maritime College,Terns,Annapolis,MD,38.978,-76.492,19,#A6192E,#C5B783
PRA,Tallgrass University,Bison,Lincoln,NE,40.800,-96.667,81,#C8102E,#FFFFFF
PRA,Windmill State,Gales,Wichita,KS,37.692,-97.338,59,#4B2E83,#FFB81C
PRA,Cottonwood College,Owls,Sioux Falls,SD,43.550,-96.700,26,#1E5631,#D9D9D6
PRA,Meadowlark Institute,Larks,Fargo,ND,46.877,-96.790,14,#FFB81C,#041E42
PRA,Prairie Fire University,Firebirds,Des Moines,IA,41.601,-93.609,67,#862633,#F2C75C
PRA,Silo City Agricultural College,Harvesters,Topeka,KS,39.048,-95.678,22,#003B5C,#B9975B
PRA,Open Range State University,Stampede,Omaha,NE,41.259,-95.938,44,#D25B14,#000000
PRA,Flatwater Technical University,Rivermen,Kansas City,MO,39.100,-94.578,35,#154734,#8DC8E8
MTN,Timberline University,Elk,Boise,ID,43.614,-116.203,76,#00205B,#E35205
MTN,High Desert College,Coyotes,Albuquerque,NM,35.084,-106.651,50,#BA0C2F,#FFD100
MTN,Summit State,Peaks,Denver,CO,39.739,-104.985,85,#041E42,#A2AAAD
MTN,Canyon Rim University,Condors,Flagstaff,AZ,35.198,-111.651,41,#6F263D,#C5B783
MTN,Alpine Institute,Ibexes,Bozeman,MT,45.680,-111.039,28,#2D6A4F,#FFFFFF
MTN,Salt Flats College,Racers,Salt Lake City,UT,40.761,-111.891,62,#9E1B32,#D9D9D6
MTN,Sagebrush Polytechnic College,Drifters,Reno,NV,39.530,-119.814,10,#3F2A56,#F2C75C
MTN,Bighorn State,Rams,Casper,WY,42.867,-106.313,33,#582C83,#FFB81C
)SAMPLE";

}  // namespace

// The order is universe.json, conferences, programs. All three arguments have the same type, so
// the compiler wouldn't catch a swap.
const UniverseTexts SAMPLE_UNIVERSE{kUniverseJson, kConferencesCsv, kProgramsCsv};

}  // namespace app::universes
