# A copy of the game with no data near it (as a build folder outside the checkout) and an installed
# copy (cmake --install) both find their data and play level 1 when started from another folder.
# cmake -DGAME=<exe> -DBUILD=<build folder> -DOUT=<folder> -P InstallCheck.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/elsewhere)

function(play exe what)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=GAME_DATA_DIR --unset=BALLCHAIN_DATA
                          GAME_USER_DIR=${OUT}/user_${what} ${exe} --headless --level 1 --autoplay
    WORKING_DIRECTORY ${OUT}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(JSON result ERROR_VARIABLE jerr GET "${out}" result)
  string(JSON level ERROR_VARIABLE lerr GET "${out}" level)
  if(NOT rc EQUAL 0 OR jerr OR lerr OR NOT level EQUAL 1 OR result STREQUAL "none")
    message(FATAL_ERROR "${what} (${exe}) started from ${OUT}/elsewhere: exit ${rc}: ${out}\n${err}")
  endif()
endfunction()

# Four folders deep, so that no data/ folder lies beside or above the copy.
set(far ${OUT}/a/b/c/d)
file(COPY ${GAME} DESTINATION ${far})
get_filename_component(name ${GAME} NAME)
play(${far}/${name} "copy")

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${OUT}/prefix
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install exited ${rc}:\n${out}\n${err}")
endif()
foreach(f bin/game bin/datacheck bin/backend-service bin/ranking-service bin/guild-service
          share/ballchain/data/Configs/LanguageConfig.json share/ballchain/data/Audio/ClipLengths.json)
  if(NOT EXISTS ${OUT}/prefix/${f})
    message(FATAL_ERROR "the install has no ${f}")
  endif()
endforeach()
play(${OUT}/prefix/bin/game "installed")
