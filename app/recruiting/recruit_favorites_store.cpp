#include "app/recruiting/recruit_favorites_store.hpp"

namespace app::recruiting {

void clear_recruit_favorites(db::Transaction& transaction) {
  transaction.connection().cached("DELETE FROM recruit_favorites")->run();
}

}  // namespace app::recruiting
