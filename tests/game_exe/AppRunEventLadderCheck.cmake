# The temple ladder in a whole-app run on a clock the test sets (BALLCHAIN_CLOCK): inside the
# event's window the run takes up the new-event popup, opens the ladder, plays its next level and
# the ladder moves on; with the clock past the window the event has ended and nothing is played;
# with the clock put back into the window the ended event neither reopens nor gets its lives back.
# -DGAME=<exe> -DOUT=<folder>; runs with GAME_USER_DIR=<OUT>/user.
set(user ${OUT}/user)
file(REMOVE_RECURSE ${user})
file(MAKE_DIRECTORY ${user})
set(ENV{GAME_USER_DIR} ${user})
# 2026-06-01 12:00 UTC: the event's window opens here and lasts three days.
set(t0 1780315200)

function(run levels clock out)
  set(ENV{BALLCHAIN_CLOCK} ${clock})
  execute_process(COMMAND ${GAME} --headless --autoplay --max-levels ${levels}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_QUIET)
  string(JSON error ERROR_VARIABLE none GET "${text}" error)
  if(NOT rc EQUAL 0 OR NOT none)
    message(FATAL_ERROR "app run at ${clock}: exit ${rc}: ${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The saved temple record (group "temple" in the event manager's record "f6").
function(temple out)
  file(READ ${user}/prefs.json prefs)
  string(JSON events GET "${prefs}" values f6 value)
  string(JSON n LENGTH "${events}" data eventDatas)
  math(EXPR last "${n} - 1")
  foreach(i RANGE ${last})
    string(JSON g GET "${events}" data eventDatas ${i} group)
    if(g STREQUAL "temple")
      string(JSON e GET "${events}" data eventDatas ${i})
      set(${out} "${e}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no temple record in ${events}")
endfunction()

function(expect json key want what)
  string(JSON got GET "${json}" ${key})
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "${what}: ${key} is ${got}, not ${want}: ${json}")
  endif()
endfunction()

# A first launch, then the progress moved on past the temple's unlock level (15).
run(1 ${t0} first)
file(READ ${user}/prefs.json prefs)
# Only the first chapter's record (the event ladders keep level records of the same form).
string(REGEX REPLACE "(themeDatas\\\\\":\\[{[^]]*\\],\\\\\"passLevel\\\\\":)[0-9]+" "\\116" prefs "${prefs}")
file(WRITE ${user}/prefs.json "${prefs}")

math(EXPR inside "${t0} + 60")
run(2 ${inside} open)
foreach(screen EventPopPanel EventLongWindow GameStartPanel Level MainEventPanel)
  string(FIND "${open}" "\"${screen}\"" at)
  if(at LESS 0)
    message(FATAL_ERROR "the run inside the window never answered ${screen}: ${open}")
  endif()
endforeach()
expect("${open}" eventLevelsPlayed 1 "inside the window")
string(JSON passed GET "${open}" templePassLevel)
string(JSON won GET "${open}" levelsWon)
temple(record)
expect("${record}" unlock 1 "inside the window")
expect("${record}" passLevel ${passed} "the saved ladder")
string(JSON start GET "${record}" unStartEvent)
string(JSON lives GET "${record}" value)
if(start LESS inside)
  message(FATAL_ERROR "the window did not start at the first opening (${start} < ${inside}): ${record}")
endif()
if(passed LESS 1 AND won EQUAL 2)
  message(FATAL_ERROR "a won ladder level did not move the ladder on: ${open}")
endif()

# Four days later the window is over: the event has ended and its level is not played.
math(EXPR after "${t0} + 4 * 86400")
run(1 ${after} ended)
expect("${ended}" eventLevelsPlayed 0 "after the window")
temple(record)
expect("${record}" unlock 3 "after the window")
expect("${record}" passLevel ${passed} "after the window")

# The clock put back into the window: the ended run stays ended, with the same window and lives.
math(EXPR back "${t0} + 86400")
run(1 ${back} back)
expect("${back}" eventLevelsPlayed 0 "with the clock put back")
temple(record)
expect("${record}" unlock 3 "with the clock put back")
expect("${record}" unStartEvent ${start} "with the clock put back")
expect("${record}" value ${lives} "with the clock put back")
message(STATUS "temple ladder on a set clock: passLevel ${passed}, ended and kept ended: ${record}")
