# `campaign run -j 8` over the project's scenarios prints what `-j 1` prints, line for line and in
# the same order, and exits with the same status.
#   cmake -DCAMPAIGN=path/to/campaign -DSCENARIOS=tests/scenarios -P ParallelRunMatches.cmake
file(GLOB_RECURSE files ${SCENARIOS}/*.scn)
list(SORT files)
list(LENGTH files count)
if(count LESS 10)
  message(FATAL_ERROR "only ${count} scenario files under ${SCENARIOS}")
endif()
foreach(jobs 1 8)
  execute_process(COMMAND ${CAMPAIGN} run -j ${jobs} ${files}
                  OUTPUT_VARIABLE out_${jobs} RESULT_VARIABLE status_${jobs})
endforeach()
if(NOT out_1 STREQUAL out_8)
  message(FATAL_ERROR "-j 8 printed otherwise than -j 1:\n--- -j 1\n${out_1}\n--- -j 8\n${out_8}")
endif()
if(NOT status_1 STREQUAL status_8)
  message(FATAL_ERROR "-j 1 exited ${status_1}, -j 8 exited ${status_8}")
endif()
if(NOT out_1 MATCHES "\n${count} passed, 0 failed\n$")
  message(FATAL_ERROR "not every scenario passed:\n${out_1}")
endif()
message(STATUS "${count} files: the same lines and status ${status_1} at -j 1 and -j 8")
