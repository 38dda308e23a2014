# datacheck checks a data folder with no sources beside it (installed or copied) as it checks the
# checkout's: the addresses the code names travel with it, so a removed template the code names,
# a sound file the audio table names and the authored levels' folder are each reported.
# cmake -DDATACHECK=<exe> -DDATA=<data folder> -DOUT=<folder> -P DatacheckNoSourcesCheck.cmake
file(REMOVE_RECURSE ${OUT})
file(COPY ${DATA}/ DESTINATION ${OUT}/data)
if(EXISTS ${OUT}/src)
  message(FATAL_ERROR "${OUT}/src must not exist")
endif()
execute_process(COMMAND ${DATACHECK} ${OUT}/data RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "datacheck on an unbroken copy exited '${rc}', want 0\n${out}\n${err}")
endif()
file(REMOVE ${OUT}/data/Assets/Arts/Prefabs/Scene/Rain.prefab.json ${OUT}/data/Audio/BGM_Menu.wav
            ${OUT}/data/Audio/BGM_Menu.ogg)
file(REMOVE_RECURSE ${OUT}/data/levels/Authored)
execute_process(COMMAND ${DATACHECK} ${OUT}/data RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "datacheck on a copy without Rain.prefab exited '${rc}', want 1\n${out}\n${err}")
endif()
foreach(want "src/level/GameRoot.cpp: \"Assets/Arts/Prefabs/Scene/Rain.prefab\" resolves to nothing"
             "clip \"BGM_Menu\" has no file Audio/BGM_Menu.wav or .ogg"
             "levels/Authored/ is missing")
  string(FIND "${out}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "datacheck did not report '${want}':\n${out}")
  endif()
endforeach()
