#pragma once
// CORVANE_EMBED(symbol, "file") pulls a file of data/ into the library through the
// assembler (.incbin), which builds far faster than a generated array literal, and declares
// symbol_begin and symbol_end around its bytes (a zero byte follows the end).
//
// Only for sources that engine/CMakeLists.txt lists as embedding sources: it sets
// CORVANE_DATA_DIR for them and makes their objects depend on the data files.
#ifndef CORVANE_DATA_DIR
#error "CORVANE_DATA_DIR is set by engine/CMakeLists.txt for the embedding sources only"
#endif

#define CORVANE_EMBED(symbol, file)          \
  __asm__(                                   \
      ".section .rodata\n"                   \
      ".balign 16\n"                         \
      ".global " #symbol "_begin\n" #symbol  \
      "_begin:\n"                            \
      ".incbin \"" CORVANE_DATA_DIR "/" file \
      "\"\n"                                 \
      ".global " #symbol "_end\n" #symbol    \
      "_end:\n"                              \
      ".byte 0\n"                            \
      ".previous\n");                        \
  extern "C" const char symbol##_begin[];    \
  extern "C" const char symbol##_end[];
