# datacheck reports every address the code or the levels name that resolves to nothing, the fixed
# files the game reads, and out-of-range values of every GlobalConfig key, on a copy of the data
# and the sources with one of each broken (a Level_Count of 2^31-1 must not make it hang).
# cmake -DDATACHECK=<exe> -DDATA=<data folder> -DSRC=<source folder> -DOUT=<folder> -P DatacheckAddressCheck.cmake
file(REMOVE_RECURSE ${OUT})
file(COPY ${DATA}/ DESTINATION ${OUT}/data)
file(COPY ${SRC}/ DESTINATION ${OUT}/src)
function(edit file from to)
  file(READ ${OUT}/data/${file} text)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} has no '${from}' to change")
  endif()
  string(REPLACE "${from}" "${to}" text "${text}")
  file(WRITE ${OUT}/data/${file} "${text}")
endfunction()
set(art Assets/Arts)
file(REMOVE ${OUT}/data/Scene/SkillObject/FireFly.json
            ${OUT}/data/${art}/Prefabs/Scene/Adornment/Alchemy.prefab.json
            ${OUT}/data/${art}/Textures/Scene/Adornment/1011.png.frames.json
            ${OUT}/data/${art}/Textures/Single/TargetIcon/3_10014.png
            ${OUT}/data/Curves/FlyRocket.json ${OUT}/data/RemoteItems.json)
file(REMOVE_RECURSE ${OUT}/data/Audio)
edit(${art}/Prefabs/Scene/Boss/ChefMonster.prefab.json "\"shoot_cake\"" "\"shoot_caek\"")
edit(Configs/GlobalConfig.json "{\"id\": 1, \"value_int\": 60," "{\"id\": 1, \"value_int\": 2147483647,")
edit(Configs/GlobalConfig.json "{\"id\": 2, \"value_int\": 10," "{\"id\": 2, \"value_int\": -2147483648,")
execute_process(COMMAND ${DATACHECK} ${OUT}/data RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 90)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "datacheck on a broken copy exited '${rc}', want 1\n${out}\n${err}")
endif()
foreach(want ": \"Scene/SkillObject/FireFly\" resolves to nothing"
             "adornment style 1021: template \"${art}/Prefabs/Scene/Adornment/Alchemy.prefab\" is missing"
             "frame list \"${art}/Textures/Scene/Adornment/1011.png.frames\" is missing"
             "sprite \"${art}/Textures/Single/TargetIcon/3_10014.png\" resolves to no picture"
             "boss template \"${art}/Prefabs/Scene/Boss/ChefMonster.prefab\": no clip \"shoot_cake\""
             "Curves/FlyRocket.json is missing" "RemoteItems.json is missing" "Audio/ is missing"
             "GlobalConfig Level_Count: 2147483647 outside 0..100000"
             "GlobalConfig Prop_Duration: -2147483648 outside 0..3600")
  string(FIND "${out}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "datacheck did not report '${want}':\n${out}")
  endif()
endforeach()
