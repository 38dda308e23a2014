# A run whose saves fail (the user folder cannot be made: a file stands where it would go) ends
# with an "error" naming the failed save and exits 1, in level mode and in the whole-app run.
# cmake -DGAME=<exe> -DOUT=<folder> -P SaveFailCheck.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(WRITE ${OUT}/blocker "not a folder")
set(ENV{GAME_USER_DIR} ${OUT}/blocker/user)
foreach(args "--level;3" "--level;2;--autoplay" "--max-levels;1;--autoplay")
  execute_process(COMMAND ${GAME} --headless ${args}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 280)
  string(STRIP "${out}" out)
  string(JSON error ERROR_VARIABLE jerr GET "${out}" error)
  if(NOT rc EQUAL 1 OR jerr OR NOT error MATCHES "saving the player's data failed")
    message(FATAL_ERROR "'${args}' with saves failing: exit '${rc}', want 1 with the failed save: ${out}\n${err}")
  endif()
endforeach()
# The same runs with a working folder end as before.
set(ENV{GAME_USER_DIR} ${OUT}/user)
execute_process(COMMAND ${GAME} --headless --level 3
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET TIMEOUT 280)
if(NOT rc EQUAL 0 OR out MATCHES "\"error\"")
  message(FATAL_ERROR "a run with a working user folder: exit '${rc}': ${out}")
endif()
