# Plays one shipped level with the bot over several seeds: every run must end with a result (a
# win or a loss, never the runner's frame cap, nor a result first reached at it) and at least one seed must win. A ranking-event
# level (-DENDLESS=1) has no win: it runs until its chain reaches the end, so each run must end
# there, having scored.
# cmake -DGAME=<exe> -DOUT=<folder> -DNAME=<tag> -DLEVEL_ARGS=<runner flags joined by |>
#       -DSEEDS=<seeds joined by |> [-DENDLESS=1] -P AllLevelsCheck.cmake
string(REPLACE "|" ";" LEVEL_ARGS "${LEVEL_ARGS}")
string(REPLACE "|" ";" SEEDS "${SEEDS}")
file(REMOVE_RECURSE ${OUT}/${NAME})
set(report "")
set(won FALSE)
set(failed FALSE)
foreach(seed ${SEEDS})
  # Each run plays as a new player: nothing carried over from another seed's run.
  set(user ${OUT}/${NAME}/seed${seed})
  file(MAKE_DIRECTORY ${user})
  set(ENV{GAME_USER_DIR} ${user})
  execute_process(COMMAND ${GAME} --headless ${LEVEL_ARGS} --autoplay --seed ${seed}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET TIMEOUT 280)
  string(STRIP "${out}" out)
  string(JSON result ERROR_VARIABLE jerr GET "${out}" result)
  # A result reached only at the runner's cap of 30000 frames (a banner that waits for a tap no
  # one gives) is no end either.
  string(JSON frames ERROR_VARIABLE ferr GET "${out}" frames)
  if(NOT ferr AND frames GREATER_EQUAL 30000)
    set(jerr "the run reached the frame cap")
  endif()
  string(APPEND report "  seed ${seed}: exit ${rc} ${out}\n")
  if(jerr OR NOT rc EQUAL 0 OR NOT (result STREQUAL "win" OR result STREQUAL "lose"))
    set(failed TRUE)
  elseif(ENDLESS)
    string(JSON score ERROR_VARIABLE jerr GET "${out}" score)
    if(jerr OR NOT result STREQUAL "lose" OR NOT score GREATER 0)
      set(failed TRUE)
    endif()
  elseif(result STREQUAL "win")
    set(won TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "${NAME}: a run ended without a result:\n${report}")
endif()
if(NOT won AND NOT ENDLESS)
  message(FATAL_ERROR "${NAME}: the bot won on none of the seeds ${SEEDS}:\n${report}")
endif()
message(STATUS "${NAME}:\n${report}")
