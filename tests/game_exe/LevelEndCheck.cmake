# Levels that could never end are caught: files that could not be played to a result are refused
# at load with the field named, and a run that reaches the runner's own frame cap without a result
# is an error, not a quiet "none".
# cmake -DGAME=<exe> -DOUT=<folder> -P LevelEndCheck.cmake
file(MAKE_DIRECTORY ${OUT})
set(nodes "\"nodeGroups\":[{\"nodeInfos\":[{\"x\":0,\"y\":0},{\"x\":5000,\"y\":0},{\"x\":10000,\"y\":0}]}]")
set(track "{${nodes},\"ballInfos\":[{\"style\":0,\"count\":10},{\"style\":3,\"count\":10}]}")

function(check_refused name want text)
  set(path ${OUT}/${name}.json)
  file(WRITE ${path} "${text}")
  execute_process(COMMAND ${GAME} --headless --level-file ${path} --max-frames 100
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  string(STRIP "${out}" out)
  string(JSON error ERROR_VARIABLE jerr GET "${out}" error)
  if(NOT rc EQUAL 1 OR jerr)
    message(FATAL_ERROR "${name}: exited '${rc}', want 1 with an \"error\"\n${out}\n${err}")
  endif()
  string(FIND "${error}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: error '${error}' should name '${want}'")
  endif()
endfunction()

set(fixed "{\"style\":0,\"clearStyle\":0},{\"style\":201,\"clearStyle\":201}")
check_refused(joker-in-queue "level.towerBallInfos[1].style"
  "{\"towerBallInfos\":[{\"style\":0},{\"style\":9999}],\"pathInfos\":[${track}]}")
check_refused(joker-in-mirror "level.towerMirror[0].style"
  "{\"towerMirror\":[{\"style\":9999}],\"pathInfos\":[${track}]}")
check_refused(bomb-on-track "level.pathInfos[0].fixedBallInfos[1].style"
  "{\"pathInfos\":[{${nodes},\"ballInfos\":[{\"style\":0,\"count\":10}],\"fixedBallInfos\":[${fixed}]}]}")
check_refused(bomb-in-wave "level.pathInfos[0].ballInfoList[0].ballInfos[0].style"
  "{\"pathInfos\":[{${nodes},\"ballInfos\":[{\"style\":0,\"count\":10}],\"ballInfoList\":[{\"ballInfos\":[{\"style\":201,\"count\":3}]}]}]}")
foreach(birds 0 -3)
  check_refused(empty-birdcage${birds} "level.adornmentInfos[0].param2"
    "{\"adornmentInfos\":[{\"style\":1010,\"x\":0,\"y\":0,\"param1\":3,\"param2\":${birds}}],\"pathInfos\":[${track}]}")
endforeach()

# A target value the HUD would size its clock or its wave row from, and a drift ship that needs
# no bottle (its box never opens): refused, never an abort or a level that cannot be won.
check_refused(survive-forever "level.levelTargetInfos[0].value"
  "{\"levelTargetInfos\":[{\"type\":1,\"subType\":2,\"value\":2147483647}],\"pathInfos\":[${track}]}")
check_refused(endless-waves "level.levelTargetInfos[0].value"
  "{\"levelTargetInfos\":[{\"type\":6,\"subType\":7,\"value\":2147483647}],\"pathInfos\":[${track}]}")
check_refused(ship-without-bottles "level.adornmentInfos[0].param1"
  "{\"levelTargetInfos\":[{\"type\":3,\"subType\":10016,\"value\":1}],\"stepCount\":100000,\"adornmentInfos\":[{\"style\":1029,\"x\":0,\"y\":0,\"param1\":0,\"param3\":4}],\"pathInfos\":[${track}]}")

# The collect level with its chain at 1% speed and no push-in: it never reaches its hole, and
# nobody shoots, so the runner stops it at its cap.
file(READ $ENV{GAME_DATA_DIR}/levels/Authored/Collect_1.json level)
string(JSON level SET "${level}" ballSpeed -99)
string(JSON level SET "${level}" nearSpeed -100)
string(JSON level SET "${level}" pathInfos 0 startCount 0)
string(JSON level SET "${level}" pathInfos 0 pushCount 0)
set(slow ${OUT}/never-ends.json)
file(WRITE ${slow} "${level}")
execute_process(COMMAND ${GAME} --headless --level-file ${slow}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 280)
string(STRIP "${out}" out)
string(JSON result ERROR_VARIABLE e1 GET "${out}" result)
string(JSON error ERROR_VARIABLE e2 GET "${out}" error)
if(NOT rc EQUAL 1 OR e1 OR e2 OR NOT result STREQUAL "none" OR NOT error MATCHES "cap of 30000 logic frames")
  message(FATAL_ERROR "a run stopped at the runner's cap: exit '${rc}', want 1 with an error: ${out}")
endif()
# Asked for by --max-frames, the same stop is no error.
execute_process(COMMAND ${GAME} --headless --level-file ${slow} --max-frames 200
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET TIMEOUT 60)
if(NOT rc EQUAL 0 OR out MATCHES "\"error\"")
  message(FATAL_ERROR "--max-frames 200: exit '${rc}', want 0 and no error: ${out}")
endif()
