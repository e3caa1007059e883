# Installs the build into a fresh prefix and checks that every file lands where the desktop
# and the program expect it, and that the installed tool makes the user's program folder from
# the shared folder.
# Usage: cmake -DBUILD=DIR -DWORK=DIR -P CheckInstall.cmake

cmake_minimum_required(VERSION 3.22)

file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install ist gescheitert (${result})")
endif()

set(expected
  bin/velmora
  bin/velmora-tool
  share/velmora/Musterjahrgang.ORK
  share/applications/velmora.desktop
  share/icons/hicolor/scalable/apps/velmora.svg
  share/icons/hicolor/48x48/apps/velmora.png
  share/icons/hicolor/256x256/apps/velmora.png
  share/velmora/handbuch/Bedienungsanleitung.html
  share/velmora/handbuch/bilder/gruppe.png
  share/velmora/handbuch/bilder/hauptfenster.png
  share/velmora/handbuch/bilder/kurse.png
  share/velmora/handbuch/bilder/statistik.png
  share/velmora/handbuch/bilder/testergebnis.png
  share/velmora/handbuch/bilder/vorschau.png)
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "Installiert: ${installed}\nErwartet: ${expected}")
endif()

file(STRINGS ${prefix}/share/applications/velmora.desktop desktop)
foreach(line "Exec=velmora %f" "Icon=velmora" "Categories=Education;Office;")
  if(NOT line IN_LIST desktop)
    message(FATAL_ERROR "velmora.desktop: \"${line}\" fehlt")
  endif()
endforeach()

# The installed tool keeps its support files in the user's folder, made from the shared one.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=VELMORA_HOME XDG_DATA_HOME=${WORK}/data
          ${prefix}/bin/velmora-tool info ${prefix}/share/velmora/Musterjahrgang.ORK
  RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output MATCHES "^format=3 records=40")
  message(FATAL_ERROR "velmora-tool info: ${result}\n${output}")
endif()
if(NOT EXISTS ${WORK}/data/velmora/Musterjahrgang.ORK)
  message(FATAL_ERROR "Der Programmordner ${WORK}/data/velmora wurde nicht angelegt")
endif()
file(REMOVE_RECURSE ${WORK})
