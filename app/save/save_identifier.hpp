#pragma once
// The identifier a new save takes from its name. Saves whose names read alike (differ only in
// case, width or spacing, engine::same_name_key) are one save; two names that read differently
// (by their letters, numbers, punctuation, symbols or emoji) are two saves, the later one under
// the slug followed by "-2", "-3", ... Identifiers already given are never changed.
#include <filesystem>
#include <string>
#include <string_view>

namespace app::save {

// The identifier for a new save of the kept name: BadSaveName when the name has no letter or
// number; SaveExists (with the name) when a save in the folder bears a name that reads alike
// (engine::same_name_key equal); else the first of slug, slug-2, slug-3, ... at which nothing is
// in the saves folder. A save that can't be read
// bears no name. The caller holds save_files_mutex.
std::string new_save_id(const std::filesystem::path& saves, std::string_view name);

}  // namespace app::save
