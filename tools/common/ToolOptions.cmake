include_guard(GLOBAL)

# The generators run in every build, the sanitized test build included, so they are always
# optimised: the sanitizers still check them, and generation stays within seconds.
function(kz_tool_options target)
  kz_warnings(${target})
  target_compile_options(${target} PRIVATE -O2)
endfunction()
