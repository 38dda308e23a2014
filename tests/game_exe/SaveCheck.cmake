# A settled level, lost or won, is on disk when the process ends: each run starts from what the
# last one left, never from the starting lives, coins and progress.
# -DGAME=<exe> -DOUT=<folder>; runs with GAME_USER_DIR=<OUT>/user.
set(user ${OUT}/user)
file(REMOVE_RECURSE ${user})
file(MAKE_DIRECTORY ${user})
set(ENV{GAME_USER_DIR} ${user})

# Reads the player's asset count of one type and chapter 1's passed levels from the store file.
function(read_player type out_count out_pass)
  file(READ ${user}/prefs.json prefs)
  string(JSON assets ERROR_VARIABLE e1 GET "${prefs}" values f1 value)
  string(JSON level ERROR_VARIABLE e2 GET "${prefs}" values f7 value)
  if(e1 OR e2)
    message(FATAL_ERROR "no asset or level record in the store: ${e1} ${e2}")
  endif()
  string(JSON n LENGTH "${assets}" assetDatas)
  set(count -1)
  math(EXPR last "${n} - 1")
  foreach(i RANGE ${last})
    string(JSON t GET "${assets}" assetDatas ${i} type)
    if(t EQUAL ${type})
      string(JSON count GET "${assets}" assetDatas ${i} _count)
    endif()
  endforeach()
  string(JSON pass GET "${level}" data themeDatas 0 passLevel)
  set(${out_count} ${count} PARENT_SCOPE)
  set(${out_pass} ${pass} PARENT_SCOPE)
endfunction()

function(play expect)
  execute_process(COMMAND ${GAME} --headless ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
  string(JSON result ERROR_VARIABLE e GET "${out}" result)
  if(NOT rc EQUAL 0 OR NOT result STREQUAL expect)
    message(FATAL_ERROR "'${ARGN}': exit ${rc}, want a ${expect}: ${out}")
  endif()
endfunction()

# A lost level (no shots: the chain reaches its end) costs a life, and the cost is saved.
play(lose --level 3)
read_player(0 lives pass)
if(NOT lives EQUAL 4 OR NOT pass EQUAL 0)
  message(FATAL_ERROR "after a loss: ${lives} lives and ${pass} levels passed, want 4 and 0")
endif()

# A won level 2 (not a fifth level) saves its coins and progress; the lost life stays lost.
play(win --level 2 --autoplay)
read_player(0 lives pass)
read_player(1 coins pass)
if(NOT lives EQUAL 4 OR NOT pass EQUAL 2 OR NOT coins GREATER 500)
  message(FATAL_ERROR "after a win: ${lives} lives, ${coins} coins, ${pass} levels passed")
endif()

# A second loss counts from there.
play(lose --level 3)
read_player(0 lives pass2)
read_player(1 coins2 pass2)
if(NOT lives EQUAL 3 OR NOT coins2 EQUAL coins OR NOT pass2 EQUAL 2)
  message(FATAL_ERROR "after the second loss: ${lives} lives, ${coins2} coins, ${pass2} passed")
endif()
message(STATUS "saved: ${lives} lives, ${coins2} coins, ${pass2} levels passed")
