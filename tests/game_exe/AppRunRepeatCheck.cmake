# The seeded app run repeats: two runs of several levels from a new player, with one seed and one
# clock, play every level alike (result, logic frames, score, shots, balls cleared) and end with
# the same progress and purse. The home screen between levels runs as many frames as the
# services' replies take on the wall clock; none of that may reach a level. The views passed
# through are not compared: which of the home screen's popups come up between levels (a race's
# window after its join answer or failure, for one) follows those same wall-clock replies.
# -DGAME=<exe> -DOUT=<folder>.
set(keys levels levelsPlayed levelsWon levelsLost coins lives nextLevel tutorialsPassed)
set(ENV{BALLCHAIN_CLOCK} 1767000000)
function(app_run tag out_summary)
  set(user ${OUT}/${tag})
  file(REMOVE_RECURSE ${user})
  file(MAKE_DIRECTORY ${user})
  set(ENV{GAME_USER_DIR} ${user})
  execute_process(COMMAND ${GAME} --headless --autoplay --max-levels 8 --seed 11
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
  string(JSON played ERROR_VARIABLE e GET "${out}" levelsPlayed)
  if(NOT rc EQUAL 0 OR e OR NOT played EQUAL 8)
    message(FATAL_ERROR "app run ${tag}: exit ${rc}: ${out}")
  endif()
  set(${out_summary} "${out}" PARENT_SCOPE)
endfunction()

app_run(first a)
app_run(second b)
foreach(key ${keys})
  string(JSON va GET "${a}" ${key})
  string(JSON vb GET "${b}" ${key})
  if(NOT va STREQUAL vb)
    message(FATAL_ERROR "one seed, two runs: \"${key}\" differs\n${va}\n${vb}")
  endif()
endforeach()
string(JSON levels GET "${a}" levels)
message(STATUS "app run repeated: ${levels}")
