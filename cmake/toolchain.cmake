# g++ 12 miscompiles co_await on calls with default arguments, aggregates or by-value captures.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
  message(FATAL_ERROR "Vantoro needs clang 16 or later. Run scripts/build, or configure with a preset.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fdebug-compilation-dir=.)
add_link_options(-fuse-ld=lld-16 -Wl,--as-needed)

# With paths made relative, every checkout on the machine shares one compiler cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

option(VANTORO_SANITIZE "Build the game and its tests with AddressSanitizer and UBSan" OFF)
add_library(sanitizers INTERFACE)
if(VANTORO_SANITIZE)
  target_compile_options(sanitizers INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
  target_link_options(sanitizers INTERFACE -fsanitize=address,undefined)
  add_library(leak-check OBJECT ${CMAKE_CURRENT_LIST_DIR}/leak_check.cpp)
  target_link_libraries(sanitizers INTERFACE leak-check $<TARGET_OBJECTS:leak-check>)
endif()

option(VANTORO_FUZZ "Instrument the game for libFuzzer, and build vantoro-fuzz" OFF)
if(VANTORO_FUZZ)
  target_compile_options(sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
