# Runs PROGRAM with --benchmark_list_tests: it must end well and name at least
# one benchmark.  Nothing is timed.
execute_process(COMMAND ${PROGRAM} --benchmark_list_tests
                RESULT_VARIABLE result OUTPUT_VARIABLE listed ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${result}:\n${errors}")
endif()
# Benchmark names: a C++ name, then arguments after a slash or nothing.
if(NOT listed MATCHES "(^|\n)[A-Za-z_][A-Za-z0-9_:<>]*(/[^\n]*)?(\n|$)")
  message(FATAL_ERROR "${PROGRAM} names no benchmark:\n${listed}")
endif()
message("${listed}")
