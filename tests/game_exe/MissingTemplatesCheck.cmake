# A data folder without the level templates (Assets/Arts) plays nothing: a level run and the app
# run each refuse the level with exit 1 and the missing address, and no life is spent (a whole
# data copy: Release only).
# cmake -DGAME=<exe> -DDATA=<data folder> -DOUT=<folder> -P MissingTemplatesCheck.cmake
file(REMOVE_RECURSE ${OUT})
file(COPY ${DATA}/ DESTINATION ${OUT}/data)
file(REMOVE_RECURSE ${OUT}/data/Assets/Arts)
set(ENV{BALLCHAIN_DATA} ${OUT}/data)
set(ENV{GAME_USER_DIR} ${OUT}/user)
set(want "the level cannot start: its template \"Assets/Arts/Prefabs/Scene/")

foreach(args "--level;1;--autoplay" "--autoplay;--max-levels;2")
  execute_process(COMMAND ${GAME} --headless ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 240)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "${args} without Assets/Arts exited '${rc}', want 1:\n${out}")
  endif()
  string(JSON error ERROR_VARIABLE e GET "${out}" error)
  string(FIND "${error}" "${want}" at)
  if(e OR at EQUAL -1)
    message(FATAL_ERROR "${args} without Assets/Arts did not name the missing template:\n${out}")
  endif()
  string(FIND "${out}" "\"levelsLost\":1" lost)
  if(NOT lost EQUAL -1)
    message(FATAL_ERROR "${args}: a level was played and lost:\n${out}")
  endif()
endforeach()
string(FIND "${out}" "\"lives\":5" full)
if(full EQUAL -1)
  message(FATAL_ERROR "the app run spent a life on a refused level:\n${out}")
endif()
