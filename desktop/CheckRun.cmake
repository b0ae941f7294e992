# Runs the desktop program and checks what it leaves behind:
#   cmake -DPROGRAM=... -DARGS=a;b [-DSTATUS=2] -DOUTPUT_REGEX=... -DPNGS=a.png;b.png -P CheckRun.cmake
# The exit status must be STATUS (0 unless given), the output (both streams) must match
# OUTPUT_REGEX, each PNG must exist and start with the PNG signature and a header of a
# non-empty image.
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "desktop exited with ${status}, not ${STATUS}\n${output}${errors}")
endif()
if(OUTPUT_REGEX AND NOT "${output}${errors}" MATCHES "${OUTPUT_REGEX}")
  message(FATAL_ERROR "the output does not match \"${OUTPUT_REGEX}\":\n${output}${errors}")
endif()
foreach(png ${PNGS})
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "${png} was not written\n${output}${errors}")
  endif()
  file(READ ${png} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 16 size)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR size MATCHES "^00000000")
    message(FATAL_ERROR "${png} is not a PNG image of some size (${head})")
  endif()
endforeach()
