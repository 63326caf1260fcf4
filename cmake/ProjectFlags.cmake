# Flags for the project's own code. Floating point stays exact and the same
# on every machine (no fast-math, no FMA contraction, no -march=native), so
# every picture the renderer makes is identical everywhere.
add_compile_options(-ffp-contract=off -fno-fast-math)
# The sanitizer build also checks bounds in the standard containers.
if(TQ2_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
                      -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzzing build: every part of the code reports its coverage to libFuzzer
# and runs under the sanitizers.
if(TQ2_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  # The files of AVX2 code enable it with GCC's target pragma, which clang does
  # not take: clang compiles them for AVX2 whole (their callers still ask the
  # processor before calling them).
  file(GLOB avx2_sources ${CMAKE_SOURCE_DIR}/*/*_avx2.cpp)
  set_source_files_properties(${avx2_sources} PROPERTIES COMPILE_OPTIONS -mavx2)
endif()

function(tq2_project_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
  # The fuzzing build is clang's: the GCC builds hold warnings to errors, so
  # warnings only clang gives do not stop the fuzzers.
  if(TQ2_FUZZ)
    target_compile_options(${target} PRIVATE -Wno-error)
  endif()
endfunction()
