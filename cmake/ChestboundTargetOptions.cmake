# Flags for the project's own targets only: a consumer's targets and the
# dependencies keep the flags their own builds chose.
function(chestbound_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wsign-conversion)
  if(CHESTBOUND_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(CHESTBOUND_SANITIZE)
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(CHESTBOUND_BUILD_FUZZ)
    # Coverage of the whole game guides the fuzzers, not only of their own files.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# Precompiles HEADERS for target, or, with REUSE_FROM other, shares other's; the
# sources still include what they use, which a build with the option off checks.
function(chestbound_precompiled_headers target)
  if(NOT CHESTBOUND_FAST_BUILD)
    return()
  endif()
  target_precompile_headers(${target} ${ARGN})
  # ccache caches a compile that uses one only when told the header's macros
  # and __TIME__ may differ between runs.
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros;${CMAKE_CXX_COMPILER_LAUNCHER}")
  endif()
endfunction()

# Compiles target's sources BATCH_SIZE at a time (0: all) as one file, so that
# the headers they share are compiled once; their file-local names must differ.
function(chestbound_unity_build target batch_size)
  if(CHESTBOUND_FAST_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch_size})
  endif()
endfunction()
