# datacheck loads the levels the game reads by name: a missing ball set, a ball set with another
# number of tracks than its maps and a broken event ladder are each reported.
# cmake -DDATACHECK=<exe> -DDATA=<data folder> -DOUT=<folder> -P DatacheckModesCheck.cmake
file(REMOVE_RECURSE ${OUT})
file(COPY ${DATA}/ DESTINATION ${OUT}/data)
file(REMOVE ${OUT}/data/levels/Mole_3.json)
file(READ ${OUT}/data/levels/0Xmas_2.json set)
string(JSON first GET "${set}" levelInfos 0)
string(JSON path GET "${first}" pathInfos 0)
string(JSON first SET "${first}" pathInfos 1 "${path}")
string(JSON set SET "${set}" levelInfos 0 "${first}")
file(WRITE ${OUT}/data/levels/0Xmas_2.json "${set}")
file(WRITE ${OUT}/data/levels/Event_2.json "{\"levelInfos\": [")
execute_process(COMMAND ${DATACHECK} ${OUT}/data RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "datacheck on broken mode levels exited '${rc}', want 1\n${out}\n${err}")
endif()
foreach(want "LevelConfigs/Mole_*: 5 ball sets load"
             "LevelConfigs/0Xmas_*: a set of tier 1 has 2 tracks, the maps 1"
             "EventConfig 2: LevelConfigs/Event_2: not valid JSON")
  string(FIND "${out}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "datacheck did not report '${want}':\n${out}")
  endif()
endforeach()
