# datacheck passes the shipped levels and refuses levels whose track point or shooter lies
# outside the 1080 x 1920 frame (stored times 50: x within +-27000, y within +-48000), and
# tracks or holes hidden under the HUD's bars or past the screen's edges.
# cmake -DDATACHECK=<exe> -DDATA=<data folder> -DOUT=<folder> -P DatacheckFrameCheck.cmake
file(REMOVE_RECURSE ${OUT})
file(COPY ${DATA}/ DESTINATION ${OUT}/data)
set(node "\"layer\": 0, \"type\": 0, \"cd\": 0, \"times\": 0, \"param1\": 0, \"param2\": 0, \"param3\": 0, \"param4\": 0, \"extraParams\": []")
# A track whose bend (a middle control point) reaches past the right edge, and a shooter below
# the bottom edge; an event list with one such level.
file(WRITE ${OUT}/data/levels/Authored/OffRight.json
  "{\"pathInfos\": [{\"nodeGroups\": [{\"nodeInfos\": [{\"x\": 0, \"y\": 20000, ${node}}, {\"x\": 27500, \"y\": 20000, ${node}}, {\"x\": 27500, \"y\": -20000, ${node}}, {\"x\": 0, \"y\": -20000, ${node}}]}]}],"
  " \"towerInfos\": [{\"x\": 0, \"y\": -48100}]}")
file(WRITE ${OUT}/data/levels/Authored/OffList.json
  "{\"levelInfos\": [{\"pathInfos\": [{\"nodeGroups\": [{\"nodeInfos\": [{\"x\": -30000, \"y\": 0, ${node}}, {\"x\": 0, \"y\": 0, ${node}}]}]}]}]}")
# A track starting under the top bar and ending under the bottom bar (inside the frame, but
# covered by the HUD).
file(WRITE ${OUT}/data/levels/Authored/UnderBars.json
  "{\"pathInfos\": [{\"nodeGroups\": [{\"nodeInfos\": [{\"x\": 0, \"y\": 32000, ${node}}, {\"x\": 10000, \"y\": 0, ${node}}, {\"x\": 10000, \"y\": -10000, ${node}}, {\"x\": 0, \"y\": -35000, ${node}}]}]}],"
  " \"towerInfos\": [{\"x\": 0, \"y\": 0}]}")
# A track whose holes are in sight but whose middle dips under the bottom bar (drawn up to y
# -700, its props inside it; the curve bottoms out at y -675), and one whose end hole, on the
# track's last point, is cut by the right edge of the screen.
file(WRITE ${OUT}/data/levels/Dips.json
  "{\"pathInfos\": [{\"nodeGroups\": [{\"nodeInfos\": [{\"x\": -20000, \"y\": 0, ${node}}, {\"x\": -10000, \"y\": -45000, ${node}}, {\"x\": 10000, \"y\": -45000, ${node}}, {\"x\": 20000, \"y\": 0, ${node}}]}]},"
  " {\"nodeGroups\": [{\"nodeInfos\": [{\"x\": 0, \"y\": 10000, ${node}}, {\"x\": 10000, \"y\": 10000, ${node}}, {\"x\": 20000, \"y\": 10000, ${node}}, {\"x\": 24000, \"y\": 10000, ${node}}]}]}],"
  " \"towerInfos\": [{\"x\": 0, \"y\": 0}]}")
execute_process(COMMAND ${DATACHECK} ${OUT}/data RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "datacheck on levels off the frame exited '${rc}', want 1\n${out}\n${err}")
endif()
foreach(want "levels/Authored/OffRight.json: track 0 point 1 of piece 0 (550, 400) outside the 1080 x 1920 frame"
             "levels/Authored/OffRight.json: shooter 0 (0, -962) outside the 1080 x 1920 frame"
             "levels/Authored/OffList.json level 0: track 0 point 0 of piece 0 (-600, 0) outside"
             "levels/Authored/UnderBars.json: track 0 start hole (0, 640) lies under the level's top bar"
             "levels/Authored/UnderBars.json: track 0 end hole (0, -700) lies under the level's bottom bar"
             "levels/Dips.json: track 0 runs under the level's bottom bar at"
             "levels/Dips.json: track 1 end hole (480, 200) lies partly past the screen's edge")
  string(FIND "${out}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "datacheck did not report '${want}':\n${out}")
  endif()
endforeach()
foreach(clear "levels/Dips.json: track 0 start hole" "levels/Dips.json: track 0 end hole" "levels/Dips.json: track 1 runs"
              "levels/Dips.json: track 1 start hole")
  string(FIND "${out}" "${clear}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "datacheck reported '${clear}', which is in sight:\n${out}")
  endif()
endforeach()
string(REGEX MATCHALL "outside the 1080 x 1920 frame" all "${out}")
list(LENGTH all n)
if(NOT n EQUAL 3)
  message(FATAL_ERROR "want 3 frame problems (one per track, one per shooter), got ${n}:\n${out}")
endif()
# The shipped levels all fit.
execute_process(COMMAND ${DATACHECK} ${DATA} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
string(FIND "${out}" "frame" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "a shipped level leaves the frame:\n${out}")
endif()
string(FIND "${out}" " bar" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "a shipped level has a hole or shooter under a HUD bar:\n${out}")
endif()
