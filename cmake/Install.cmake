# What `cmake --install` lays under a prefix: the program, its data, and what a desktop needs to offer the game.

# The game's name towards desktops and software centres: its web address, reversed.
set(SOFTBALL_ID org.example.softball)
set(SOFTBALL_HOMEPAGE https://example.org/softball)

# The icon, drawn from its mesh by the game's own renderer, in the sizes of the icon theme.
set(icon_sides 16 22 24 32 48 64 128 256 512)
set(icon_files)
foreach(side IN LISTS icon_sides)
  list(APPEND icon_files ${PROJECT_BINARY_DIR}/icons/${side}x${side}/apps/${SOFTBALL_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND draw-icon ${PROJECT_BINARY_DIR}/icons ${SOFTBALL_ID} ${icon_sides}
  DEPENDS draw-icon data/Mesh/Icon.yaml data/Mesh/Figure/gear.yaml
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  COMMENT "Drawing the icon")
add_custom_target(icons ALL DEPENDS ${icon_files})
# So that a build of the game alone can be installed.
add_dependencies(softball icons)

foreach(file IN ITEMS softball.desktop softball.metainfo.xml softball.6)
  configure_file(dist/${file}.in ${PROJECT_BINARY_DIR}/dist/${file} @ONLY)
endforeach()
# What tests/install/run expects of an installed copy, in the shell's words.
list(JOIN icon_sides " " icon_sides_words)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/dist/installed.sh
  CONTENT "id=@SOFTBALL_ID@\nicon_sides=(@icon_sides_words@)\n" @ONLY)

install(TARGETS softball RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/softball)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
# The menu entry names the program by its full path under the prefix of each install (cmake/InstallEntry.cmake).
install(CODE "set(SOFTBALL_ENTRY [[${PROJECT_BINARY_DIR}/dist/softball.desktop]])
set(SOFTBALL_INSTALLED_ENTRY [[${PROJECT_BINARY_DIR}/dist/installed.desktop]])
set(SOFTBALL_BINDIR [[${CMAKE_INSTALL_BINDIR}]])")
install(SCRIPT cmake/InstallEntry.cmake)
install(FILES ${PROJECT_BINARY_DIR}/dist/installed.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  RENAME ${SOFTBALL_ID}.desktop)
install(FILES ${PROJECT_BINARY_DIR}/dist/softball.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
  RENAME ${SOFTBALL_ID}.metainfo.xml)
install(FILES ${PROJECT_BINARY_DIR}/dist/softball.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# `cmake --build BUILD --target uninstall` takes away what the last install from BUILD laid, and the folders that this
# leaves empty.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
    -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
  VERBATIM)
