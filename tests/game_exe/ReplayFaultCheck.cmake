# Records that cannot reproduce their run are refused with an error (exit 1, one JSON summary line
# with "error"); flags that would make a replay unfaithful are refused (exit 2); a faithful replay
# of a won or a lost level leaves the player's saved data as it was.
# cmake -DGAME=<exe> -DOUT=<folder> -P ReplayFaultCheck.cmake  (GAME_USER_DIR set to a folder)
file(REMOVE_RECURSE ${OUT} $ENV{GAME_USER_DIR})
file(MAKE_DIRECTORY ${OUT})
set(rec ${OUT}/level1.rec)
execute_process(COMMAND ${GAME} --headless --level 1 --autoplay --record ${rec}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
string(JSON result GET "${out}" result)
if(NOT rc EQUAL 0 OR NOT result STREQUAL "win")
  message(FATAL_ERROR "the record run of level 1 should win: exit ${rc}: ${out}")
endif()
file(READ ${rec} text)

# Runs a replay that must be refused: exit 1 and an error naming `want` in the summary.
function(check_refused name want)
  execute_process(COMMAND ${GAME} --headless ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(STRIP "${out}" out)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "${name}: exited '${rc}', want 1\n${out}\n${err}")
  endif()
  string(JSON error ERROR_VARIABLE jerr GET "${out}" error)
  if(jerr)
    message(FATAL_ERROR "${name}: no \"error\" in the summary: ${out}")
  endif()
  string(FIND "${error}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: error '${error}' should say '${want}'")
  endif()
endfunction()

check_refused(other-level "made on main level 1, not on main level 2" --level 2 --replay ${rec})
file(WRITE ${OUT}/empty.rec "")
check_refused(empty "the record is empty" --level 1 --replay ${OUT}/empty.rec)
if(EXISTS /dev/zero)
  check_refused(endless "the record cannot be read" --level 1 --replay /dev/zero)
endif()
# Cut at an item boundary (the end item and the last shots lost), and cut inside an item.
string(FIND "${text}" "|" first_bar)
string(LENGTH "${text}" len)
math(EXPR half "${len} / 2")
string(SUBSTRING "${text}" 0 ${half} cut)
string(FIND "${cut}" "|" last_bar REVERSE)
string(SUBSTRING "${cut}" 0 ${last_bar} cut_at_item)
file(WRITE ${OUT}/cut.rec "${cut_at_item}")
check_refused(cut-at-item "cut short" --level 1 --replay ${OUT}/cut.rec)
file(WRITE ${OUT}/cut-inside.rec "${cut}")
check_refused(cut-inside "cannot replay" --level 1 --replay ${OUT}/cut-inside.rec)
# A start frame that would overflow the frame counter during the level.
file(WRITE ${OUT}/late.rec "S$2147483600$1000$1000|L$main level 1|2147483640$0$0$0,0,0,1|E$1")
check_refused(late-start "cannot replay" --level 1 --replay ${OUT}/late.rec)
# Two shots stamped with one frame: the second could never fire.
file(WRITE ${OUT}/twice.rec "S$0$1000$1000|L$main level 1|200$0$0$0,0,0,1|200$0$0$0,0,0,1|E$2")
check_refused(same-frame "action 1 of the record" --level 1 --replay ${OUT}/twice.rec)

# A shot the recorded run never reached: the replay ends with it unperformed and says so.
string(REGEX MATCH "\\|E\\$([0-9]+)\\$([^|]+)$" end "${text}")
if(NOT end)
  message(FATAL_ERROR "the record does not end with its action count and outcome: ${text}")
endif()
set(count ${CMAKE_MATCH_1})
set(outcome ${CMAKE_MATCH_2})
math(EXPR more "${count} + 1")
string(REGEX REPLACE "\\|E\\$[0-9]+\\$[^|]+$" "|900000$0$0$0,0,0,1|E$${more}$${outcome}" longer "${text}")
file(WRITE ${OUT}/longer.rec "${longer}")
check_refused(diverged "1 recorded action(s) were never performed" --level 1 --replay ${OUT}/longer.rec)

# The record ends with the outcome of its run: a replay that ends elsewhere fails with both.
string(REGEX REPLACE "^win," "lose," other_outcome "${outcome}")
string(REGEX REPLACE "\\$[^$|]+$" "$${other_outcome}" moved "${text}")
file(WRITE ${OUT}/outcome.rec "${moved}")
check_refused(outcome "did not reach its recorded result: recorded ${other_outcome}, replayed ${outcome}"
  --level 1 --replay ${OUT}/outcome.rec)
# The last shot aimed elsewhere: the replay goes another way and says so.
string(REGEX MATCH "\\|([0-9]+)\\$0\\$0\\$[^|]+\\|E\\$" last_shot "${text}")
string(REGEX REPLACE "\\|([0-9]+)\\$0\\$0\\$[^|]+\\|E\\$" "|\\1$0$0$0,0,-1,0.05|E$" aside "${text}")
file(WRITE ${OUT}/aside.rec "${aside}")
execute_process(COMMAND ${GAME} --headless --level 1 --replay ${OUT}/aside.rec
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET TIMEOUT 120)
if(NOT rc EQUAL 1 OR NOT out MATCHES "did not reach its recorded result|never performed")
  message(FATAL_ERROR "a record with its last shot moved: exit ${rc}, want 1 with the reason: ${out}")
endif()
# Pre-level boosters no level starts with (each booster nine times): refused with the reason.
string(FIND "${text}" "|" start_end)
string(SUBSTRING "${text}" 0 ${start_end} start_item)
string(SUBSTRING "${text}" ${start_end} -1 rest)
string(REGEX REPLACE "\\$B[0-9]+$" "" start_item "${start_item}")
file(WRITE ${OUT}/boosters.rec "${start_item}$B999${rest}")
check_refused(boosters "pre-level boosters \"B999\"" --level 1 --replay ${OUT}/boosters.rec)
# An action for a player the level does not have.
file(WRITE ${OUT}/player.rec "S$0$1000$1000|L$main level 1|200$0$99$0,0,0,1|E$1")
check_refused(player "is for player 99" --level 1 --replay ${OUT}/player.rec)

foreach(args "--replay;${rec};--seed;5" "--replay;${rec};--record;${OUT}/again.rec")
  execute_process(COMMAND ${GAME} --headless --level 1 ${args}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "cannot be used with --replay")
    message(FATAL_ERROR "'${args}' exited ${rc}, want 2 with the reason: ${err}")
  endif()
endforeach()

# A faithful replay of the won record settles nothing: the saved data stays byte for byte.
file(GLOB saved $ENV{GAME_USER_DIR}/prefs.json)
if(NOT saved)
  message(FATAL_ERROR "the record run saved no player data in $ENV{GAME_USER_DIR}")
endif()
file(MD5 ${saved} before)
foreach(i 1 2)
  execute_process(COMMAND ${GAME} --headless --level 1 --replay ${rec}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
  string(JSON result GET "${out}" result)
  if(NOT rc EQUAL 0 OR NOT result STREQUAL "win")
    message(FATAL_ERROR "the replay should win again: exit ${rc}: ${out}")
  endif()
endforeach()
file(MD5 ${saved} after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "replaying a won record changed the player's saved data")
endif()

# Nor does a replay of a lost record: the replaying player pays no life for the recorded loss.
set(lost ${OUT}/lost.rec)
execute_process(COMMAND ${GAME} --headless --level 7 --record ${lost}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
string(JSON result GET "${out}" result)
if(NOT rc EQUAL 0 OR NOT result STREQUAL "lose")
  message(FATAL_ERROR "the record run of level 7 without shots should lose: exit ${rc}: ${out}")
endif()
file(MD5 ${saved} before)
execute_process(COMMAND ${GAME} --headless --level 7 --replay ${lost}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
string(JSON result GET "${out}" result)
if(NOT rc EQUAL 0 OR NOT result STREQUAL "lose")
  message(FATAL_ERROR "the replay should lose again: exit ${rc}: ${out}")
endif()
file(MD5 ${saved} after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "replaying a lost record changed the player's saved data")
endif()

# Nor does a replay that shows an offer again: main level 25 (a coin level) offers the tripled
# coins on its win banner. Recorded in this profile, the offer is then taken for not yet shown;
# the replay shows it again, and no file of the player's (offers, items, counters) changes.
set(coins ${OUT}/level25.rec)
execute_process(COMMAND ${GAME} --headless --level 25 --autoplay --seed 5 --record ${coins}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the record run of level 25 exited ${rc}: ${out}")
endif()
set(sdk_user $ENV{GAME_USER_DIR}/sdk_user.json)
file(READ ${sdk_user} user)
string(JSON shown ERROR_VARIABLE jerr GET "${user}" shownItems "v_getLevelCoinX2|video_levelCoinX3")
if(jerr)
  message(FATAL_ERROR "level 25 showed no tripled-coins offer, so the replay proves nothing: ${user}")
endif()
string(JSON user REMOVE "${user}" shownItems "v_getLevelCoinX2|video_levelCoinX3")
file(WRITE ${sdk_user} "${user}")
function(saved_files out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE $ENV{GAME_USER_DIR} $ENV{GAME_USER_DIR}/*)
  # The analytics log is the publisher's report, not the player's data.
  list(REMOVE_ITEM files analytics.jsonl)
  set(sums)
  foreach(f ${files})
    file(MD5 $ENV{GAME_USER_DIR}/${f} sum)
    list(APPEND sums "${f}=${sum}")
  endforeach()
  set(${out} "${sums}" PARENT_SCOPE)
endfunction()
saved_files(before)
execute_process(COMMAND ${GAME} --headless --level 25 --replay ${coins}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the replay of level 25 exited ${rc}: ${out}")
endif()
saved_files(after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "replaying level 25 changed the player's saved files:\n${before}\n${after}")
endif()
