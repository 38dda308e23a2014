# The game finds its data folder from its own location when started from another folder, and
# BALLCHAIN_DATA points it at another one. A data folder without its templates and pictures
# (Assets/) is refused at start: nothing is played, in a level run or a whole-app run.
# cmake -DGAME=<exe> -DDATA=<data folder> -DOUT=<folder> -P DataPathCheck.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=GAME_DATA_DIR --unset=BALLCHAIN_DATA
                        ${GAME} --headless --level 1 --max-frames 30
  WORKING_DIRECTORY ${OUT}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(JSON frames ERROR_VARIABLE jerr GET "${out}" frames)
if(NOT rc EQUAL 0 OR jerr OR NOT frames EQUAL 30)
  message(FATAL_ERROR "started from ${OUT}/elsewhere: exit ${rc}: ${out}\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=GAME_DATA_DIR BALLCHAIN_DATA=${OUT}/elsewhere
                        ${GAME} --headless --level 1 --max-frames 30
  WORKING_DIRECTORY ${OUT}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
if(rc EQUAL 0)
  message(FATAL_ERROR "BALLCHAIN_DATA naming an empty folder should leave the game without levels: ${out}")
endif()
file(MAKE_DIRECTORY ${OUT}/noassets)
foreach(part Audio Configs Curves Scene levels RemoteItems.json)
  file(CREATE_LINK ${DATA}/${part} ${OUT}/noassets/${part} SYMBOLIC)
endforeach()
foreach(run "--level;1" "--max-frames;30")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=GAME_DATA_DIR BALLCHAIN_DATA=${OUT}/noassets
                          ${GAME} --headless ${run}
    WORKING_DIRECTORY ${OUT}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  string(JSON problem ERROR_VARIABLE jerr GET "${out}" error)
  string(JSON frames ERROR_VARIABLE ferr GET "${out}" frames)
  if(NOT rc EQUAL 1 OR jerr OR NOT problem MATCHES "incomplete: Assets/ is missing" OR NOT frames EQUAL 0)
    message(FATAL_ERROR "${run} without Assets/ should say so and play nothing: exit ${rc}: ${out}\n${err}")
  endif()
endforeach()
