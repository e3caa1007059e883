# What the Windows programs need beside them: the Qt and libxml2 DLLs, the compiler's runtime
# DLLs, the platform and style plugins, qt.conf and Qt's German translations. Copied into the
# build folder's bin/ (the test programs run from there under Wine) and installed with the
# programs (the installer, scripts/windows-installer.sh).

find_package(Qt6 REQUIRED COMPONENTS Test)
find_file(VELMORA_LIBXML2_DLL NAMES libxml2.dll libxml2-2.dll PATHS ${VELMORA_WINDOWS_PREFIX}/bin
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(VELMORA_RUNTIME_DLLS)
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${library} nicht gefunden (${CMAKE_CXX_COMPILER})")
  endif()
  list(APPEND VELMORA_RUNTIME_DLLS ${path})
endforeach()
find_file(VELMORA_QT_TRANSLATION qtbase_de.qm PATHS /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(qt_dlls $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
  $<TARGET_FILE:Qt6::PrintSupport>)
set(platform_plugins $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>)
set(style_plugins $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)
set(qt_conf ${CMAKE_CURRENT_BINARY_DIR}/qt.conf)
file(WRITE ${qt_conf} "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")

set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
add_custom_target(velmora_windows_runtime ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/platforms ${bin}/styles ${bin}/translations
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_dlls} $<TARGET_FILE:Qt6::Test> ${VELMORA_LIBXML2_DLL}
          ${VELMORA_RUNTIME_DLLS} ${qt_conf} ${bin}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${platform_plugins} ${bin}/platforms
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${style_plugins} ${bin}/styles
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VELMORA_QT_TRANSLATION} ${bin}/translations
  COMMENT "Qt-, libxml2- und Laufzeit-DLLs neben die Programme"
  COMMAND_EXPAND_LISTS)

install(FILES ${qt_dlls} ${VELMORA_LIBXML2_DLL} ${VELMORA_RUNTIME_DLLS} ${qt_conf} DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${platform_plugins} DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
install(FILES ${style_plugins} DESTINATION ${CMAKE_INSTALL_BINDIR}/styles)
install(FILES ${VELMORA_QT_TRANSLATION} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
