# The first five main levels stay winnable at a person's pace (a shot a second, up to 4 degrees
# of aim error): each is won on at least two of three seeds. -DGAME=<exe> -DOUT=<folder>
# Every run starts from an empty save in OUT: the game picks a level's easier or harder variant
# from the saved wins and losses, and the default save folder is shared with every other run.
set(ENV{GAME_USER_DIR} ${OUT}/user)
foreach(level 1 2 3 4 5)
  set(won 0)
  set(results "")
  foreach(seed 1 2 3)
    file(REMOVE_RECURSE ${OUT}/user)
    file(MAKE_DIRECTORY ${OUT}/user)
    execute_process(COMMAND ${GAME} --headless --level ${level} --autoplay --seed ${seed}
                            --bot-pace 1.0 --bot-noise 4
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
    string(JSON result ERROR_VARIABLE e GET "${out}" result)
    if(NOT rc EQUAL 0 OR e)
      message(FATAL_ERROR "level ${level} seed ${seed}: exit ${rc}: ${out}")
    endif()
    string(APPEND results " ${result}")
    if(result STREQUAL "win")
      math(EXPR won "${won} + 1")
    endif()
  endforeach()
  if(won LESS 2)
    message(FATAL_ERROR "level ${level} at a person's pace: won ${won} of 3 (${results})")
  endif()
  message(STATUS "level ${level}:${results}")
endforeach()
