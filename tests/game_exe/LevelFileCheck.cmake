# Broken level files given to the headless runner: each exits 1 with one JSON line whose "error"
# names the file and the field, and a good level runs its frames and exits 0.
# cmake -DGAME=<exe> -DOUT=<folder> -P LevelFileCheck.cmake
file(MAKE_DIRECTORY ${OUT})
set(track "{\"nodeGroups\":[{\"nodeInfos\":[{\"x\":0,\"y\":0},{\"x\":5000,\"y\":0},{\"x\":10000,\"y\":0}]}],\"ballInfos\":[{\"style\":0,\"count\":10},{\"style\":3,\"count\":10}]}")
# Writes the file, runs it and checks the exit status and the error text.
function(check_broken name want text)
  set(path ${OUT}/${name}.json)
  file(WRITE ${path} "${text}")
  execute_process(COMMAND ${GAME} --headless --level-file ${path} --max-frames 100
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "${name}: exited '${rc}', want 1\n${out}\n${err}")
  endif()
  string(STRIP "${out}" out)
  string(JSON error ERROR_VARIABLE jerr GET "${out}" error)
  if(jerr)
    message(FATAL_ERROR "${name}: no \"error\" key in: ${out}")
  endif()
  string(FIND "${error}" "${name}.json" at_file)
  string(FIND "${error}" "${want}" at_field)
  if(at_file EQUAL -1 OR at_field EQUAL -1)
    message(FATAL_ERROR "${name}: error '${error}' should name ${name}.json and '${want}'")
  endif()
endfunction()

check_broken(not-json "not valid JSON" "{\"pathInfos\": [")
check_broken(wrong-type "level.ballSpeed: expected a number" "{\"ballSpeed\":\"fast\",\"pathInfos\":[${track}]}")
check_broken(no-tracks "level.pathInfos" "{\"ballSpeed\":10}")
check_broken(one-point "nodeInfos: a track piece needs at least two points"
  "{\"pathInfos\":[{\"nodeGroups\":[{\"nodeInfos\":[{\"x\":1,\"y\":2}]}],\"ballInfos\":[{\"style\":0,\"count\":3}]}]}")
check_broken(absurd-count "ballInfos[0].count"
  "{\"pathInfos\":[{\"nodeGroups\":[{\"nodeInfos\":[{\"x\":0,\"y\":0},{\"x\":900,\"y\":0}]}],\"ballInfos\":[{\"style\":0,\"count\":99999999}]}]}")
check_broken(four-tracks "level.pathInfos: 4 tracks" "{\"pathInfos\":[${track},${track},${track},${track}]}")

check_broken(far-node "nodeInfos[1].x: 2147483647 outside"
  "{\"pathInfos\":[{\"nodeGroups\":[{\"nodeInfos\":[{\"x\":0,\"y\":0},{\"x\":2147483647,\"y\":0}]}],\"ballInfos\":[{\"style\":0,\"count\":3}]}]}")

# 100,000 shooter positions: refused by the list's length before any entry is read.
string(REPEAT "{\"x\":1,\"y\":1}," 99999 towers)
check_broken(many-towers "level.towerInfos: 100000 entries, at most 32"
  "{\"towerInfos\":[${towers}{\"x\":1,\"y\":1}],\"pathInfos\":[${track}]}")

# Files above the size limit (and endless ones) are refused before they are parsed.
string(REPEAT "          " 450000 padding)
check_broken(too-big "larger than 4194304 bytes" "{\"pathInfos\":[${track}]}${padding}")
if(EXISTS /dev/zero)
  execute_process(COMMAND ${GAME} --headless --level-file /dev/zero
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
  if(NOT rc EQUAL 1 OR NOT out MATCHES "larger than 4194304 bytes")
    message(FATAL_ERROR "/dev/zero as a level file: exit ${rc}, ${out}")
  endif()
endif()

execute_process(COMMAND ${GAME} --headless --level-file ${OUT}/missing.json
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
if(NOT rc EQUAL 1 OR NOT out MATCHES "missing.json")
  message(FATAL_ERROR "a missing level file: exit ${rc}, ${out}")
endif()

# A good file by path, and a main level by number, run their frames.
file(WRITE ${OUT}/good.json "{\"pathInfos\":[${track}]}")
foreach(args "--level-file;${OUT}/good.json" "--level;1")
  execute_process(COMMAND ${GAME} --headless ${args} --max-frames 300
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "'${args}' exited ${rc}: ${out}")
  endif()
  string(JSON frames GET "${out}" frames)
  string(JSON result GET "${out}" result)
  if(NOT frames EQUAL 300 OR NOT result STREQUAL "none")
    message(FATAL_ERROR "'${args}': want 300 frames and no result yet: ${out}")
  endif()
endforeach()
