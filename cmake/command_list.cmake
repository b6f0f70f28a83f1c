# Turns app/dispatch/commands.json (command name -> kind, in table order) into the C++ table.
# Runs at configure time; the list is a configure dependency, so an edit regenerates it.
function(corvane_command_list json_file out_file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${json_file}")
  file(READ "${json_file}" json)
  string(JSON count LENGTH "${json}")
  math(EXPR last "${count} - 1")
  set(rows "")
  foreach(i RANGE ${last})
    string(JSON name MEMBER "${json}" ${i})
    string(JSON kind GET "${json}" "${name}")
    if(NOT name MATCHES "^[a-z_]+$")
      message(FATAL_ERROR "${json_file}: bad command name '${name}'")
    endif()
    if(kind STREQUAL "save")
      set(kind Save)
    elseif(kind STREQUAL "own")
      set(kind Own)
    elseif(kind STREQUAL "free")
      set(kind Free)
    else()
      message(FATAL_ERROR "${json_file}: ${name} has the unknown kind '${kind}'")
    endif()
    string(APPEND rows "    {\"${name}\", CommandKind::${kind}},\n")
  endforeach()
  file(WRITE "${out_file}.tmp"
    "// Generated from app/dispatch/commands.json. Do not edit.\n"
    "#pragma once\n#include <array>\n\n#include \"app/dispatch/command_kind.hpp\"\n\n"
    "namespace app::dispatch {\n\n"
    "inline constexpr std::array<CommandInfo, ${count}> kCommands = {{\n${rows}}};\n\n"
    "}  // namespace app::dispatch\n")
  file(COPY_FILE "${out_file}.tmp" "${out_file}" ONLY_IF_DIFFERENT)
endfunction()
