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
  share/velmora/fonts/LiberationMono-Bold.ttf
  share/velmora/fonts/LiberationMono-BoldItalic.ttf
  share/velmora/fonts/LiberationMono-Italic.ttf
  share/velmora/fonts/LiberationMono-Regular.ttf
  share/velmora/fonts/LiberationSans-Bold.ttf
  share/velmora/fonts/LiberationSans-BoldItalic.ttf
  share/velmora/fonts/LiberationSans-Italic.ttf
  share/velmora/fonts/LiberationSans-Regular.ttf
  share/velmora/fonts/LiberationSerif-Bold.ttf
  share/velmora/fonts/LiberationSerif-BoldItalic.ttf
  share/velmora/fonts/LiberationSerif-Italic.ttf
  share/velmora/fonts/LiberationSerif-Regular.ttf
  share/velmora/fonts/LIZENZ.txt
  share/velmora/xschule/LIZENZ.md
  share/velmora/xschule/catalog.xml
  share/velmora/xschule/xsd/xbildung/1.2/xbildung-basisdatentypen.xsd
  share/velmora/xschule/xsd/xbildung/1.2/xbildung-baukasten.xsd
  share/velmora/xschule/xsd/xbildung/1.2/xbildung-schematron.sch
  share/velmora/xschule/xsd/xbildung/1.2/xbildung.xsd
  share/velmora/xschule/xsd/xml/XMLSchema.dtd
  share/velmora/xschule/xsd/xml/datatypes.dtd
  share/velmora/xschule/xsd/xml/xml.xsd
  share/velmora/xschule/xsd/xmldsig/xmldsig-core-schema.xsd
  share/velmora/xschule/xsd/xoev/code/1.0/xoev-code.xsd
  share/velmora/xschule/xsd/xoev/din/2022-08/din-norm-91379-datatypes.xsd
  share/velmora/xschule/xsd/xschule/1.2/xschule-baukasten.xsd
  share/velmora/xschule/xsd/xschule/1.2/xschule-nachweise.xsd
  share/velmora/xschule/xsd/xschule/1.2/xschule-schematron.sch
  share/velmora/xschule/xsd/xschule/1.2/xschule.xsd
  share/applications/velmora.desktop
  share/icons/hicolor/scalable/apps/velmora.svg
  share/icons/hicolor/48x48/apps/velmora.png
  share/icons/hicolor/256x256/apps/velmora.png
  share/velmora/handbuch/Bedienungsanleitung.html
  share/velmora/handbuch/bilder/gruppe.png
  share/velmora/handbuch/bilder/hauptfenster.png
  share/velmora/handbuch/bilder/kurse.png
  share/velmora/handbuch/bilder/planung.png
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
