# Compiler and linker settings shared by every target.

# Rules must give the same numbers on every machine: no fused multiply-add, and integers wrap.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off -fwrapv -pipe)

option(SOFTBALL_SANITISE "Build with the address and undefined-behaviour sanitisers" OFF)
if(SOFTBALL_SANITISE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# Exported symbols let a fault report name its callers.
add_link_options(-rdynamic)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# These settings let precompiled headers be cached, and let several checkouts share their objects.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
