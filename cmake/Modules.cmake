# Helpers that let each folder grow by adding files, without touching the build scripts.

# game_sources(OUT DIR [EXCLUDE regex]): every .cpp below DIR.
function(game_sources out dir)
  cmake_parse_arguments(GS "" "EXCLUDE" "" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.cc")
  if(GS_EXCLUDE)
    list(FILTER files EXCLUDE REGEX "${GS_EXCLUDE}")
  endif()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# game_library(NAME DIR DEPS...): a static library of DIR's sources; an interface
# library while DIR has no sources yet, so dependants link either way.
function(game_library name dir)
  cmake_parse_arguments(GL "" "EXCLUDE" "DEPS;INCLUDES" ${ARGN})
  game_sources(srcs "${dir}" EXCLUDE "${GL_EXCLUDE}")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${GL_INCLUDES})
    target_link_libraries(${name} PUBLIC ${GL_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${GL_INCLUDES})
    target_link_libraries(${name} INTERFACE ${GL_DEPS})
  endif()
endfunction()

# game_test_tmp(TARGET BASE): TEST_TMP_DIR names a scratch folder of the running test process
# below BASE (see tests/support/TestTmpDir.h).
function(game_test_tmp target base)
  target_compile_definitions(${target} PRIVATE GAME_TEST_TMP_BASE="${base}" "TEST_TMP_DIR=GameTestTmpDir()")
  target_compile_options(${target} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/TestTmpDir.h)
endfunction()
