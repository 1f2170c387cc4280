set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_QUICK "-O1 -g1")
# What Debian asks of every packaged program: checked string and memory functions, stack guards, and a relocation
# table made read-only once the program is loaded.
set(release_hardening -D_FORTIFY_SOURCE=2 -fstack-protector-strong)
add_compile_options("$<$<CONFIG:Release>:${release_hardening}>")
add_link_options("$<$<CONFIG:Release>:LINKER:-z,relro,-z,now>")

find_program(CCACHE ccache)
if(CCACHE)
  # Paths are made relative so that several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Option records are filled with designated initialisers, which leave fields out on purpose. GCC 12 reports
# overlapping copies and uninitialised optionals inside its own library when it optimises.
# Warnings stop the build only in the developers' presets (CMAKE_COMPILE_WARNING_AS_ERROR), so that a newer compiler
# on a player's machine still builds the game.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
# A recorded game must play the same on every processor.
add_compile_options(-ffp-contract=off)

if(BRAMBLEWICK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  add_library(sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
  link_libraries(sanitizer_defaults)
endif()
