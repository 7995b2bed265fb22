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
