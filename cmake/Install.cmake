# Installation and the Debian package.
#   cmake --install BUILD [--prefix DIR]   the two programs, the shared folder, desktop entry, icons
#   cpack -G DEB (in BUILD)                 the same files as velmora_VERSION_ARCH.deb
# The shared folder share/velmora holds the defaults that an installed program copies into each
# user's program folder at the first start (see src/storage/ProgramFolder.h): the sample cohort,
# and whatever support files the school puts there.

install(TARGETS velmora velmora-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(VELMORA_SAMPLE ${CMAKE_BINARY_DIR}/shared/Musterjahrgang.ORK)
add_custom_command(OUTPUT ${VELMORA_SAMPLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/shared
  COMMAND velmora-tool --home ${CMAKE_BINARY_DIR}/shared sample ${VELMORA_SAMPLE}
  DEPENDS velmora-tool
  COMMENT "Musterjahrgang für den gemeinsamen Ordner")
add_custom_target(velmora_sample ALL DEPENDS ${VELMORA_SAMPLE})
install(FILES ${VELMORA_SAMPLE} DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora)

install(DIRECTORY share/velmora/xschule DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora)
# The user manual (HTML with its pictures): beside the programs in the build folder, in the
# shared folder when installed; "Hilfe zum Programm" (F1) finds it in both places.
add_custom_target(velmora_manual ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/share/handbuch
          ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/handbuch
  COMMENT "Bedienungsanleitung neben die Programme")
install(DIRECTORY share/handbuch DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora)

# The desktop entry, the icons and the Debian package are Linux's; Windows has its installer
# (scripts/windows-installer.sh).
if(WIN32)
  return()
endif()

install(FILES share/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES share/icons/velmora.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 256)
  install(FILES share/icons/velmora-${size}.png RENAME velmora.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "Velmora-Entwicklung <entwicklung@velmora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Abiturdaten der gymnasialen Oberstufe")
set(CPACK_PACKAGE_DESCRIPTION "Velmora führt die Daten eines Abiturjahrgangs: es prüft jede Stufe gegen die
Abiturverordnung, berechnet Blöcke, Gesamtpunktzahl, Note und den schulischen
Teil der Fachhochschulreife und druckt Zeugnisse und interne Formulare.
velmora-tool bietet dieselben Funktionen auf der Kommandozeile.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The printouts are set in the Liberation fonts; the German texts of Qt's standard dialogs come
# from the Qt translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
include(CPack)
