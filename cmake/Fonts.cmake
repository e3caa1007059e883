# The Liberation fonts every page is set in, Debian's fonts-liberation2 files with their licence
# (SIL Open Font License): beside the programs in the build folder (bin/fonts), in the shared
# folder when installed. The programs register them at start (print/render/PrintFonts.h), so a
# page is laid out alike on every PC.
set(VELMORA_FONT_FOLDER /usr/share/fonts/truetype/liberation2 CACHE PATH "Folder of the Liberation fonts")
set(VELMORA_FONT_LICENCE /usr/share/doc/fonts-liberation2/copyright CACHE FILEPATH "Licence of the fonts")
set(VELMORA_FONTS)
foreach(family Sans Serif Mono)
  foreach(face Regular Bold Italic BoldItalic)
    list(APPEND VELMORA_FONTS ${VELMORA_FONT_FOLDER}/Liberation${family}-${face}.ttf)
  endforeach()
endforeach()
foreach(file IN LISTS VELMORA_FONTS VELMORA_FONT_LICENCE)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} fehlt (Debian-Paket fonts-liberation2)")
  endif()
endforeach()

add_custom_target(velmora_fonts ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VELMORA_FONTS} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VELMORA_FONT_LICENCE} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts/LIZENZ.txt
  COMMENT "Liberation-Schriften neben die Programme")
install(FILES ${VELMORA_FONTS} DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora/fonts)
install(FILES ${VELMORA_FONT_LICENCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora/fonts RENAME LIZENZ.txt)
