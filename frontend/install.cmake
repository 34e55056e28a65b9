# Installing the game: the program, the launcher that gives each user a
# writable game folder, and the desktop entry that starts the launcher. The
# game folder itself is installed by the content into WOOLBIX_INSTALL_GAME_DIR.
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
  message(FATAL_ERROR "The launcher finds the game folder from its own place: CMAKE_INSTALL_BINDIR must be relative")
endif()
file(RELATIVE_PATH WOOLBIX_BIN_TO_PREFIX "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix")
set(WOOLBIX_LAUNCHER_GAME_DIR "${WOOLBIX_INSTALL_GAME_DIR}")
configure_file(launcher/woolbix-launcher.in ${CMAKE_CURRENT_BINARY_DIR}/woolbix-launcher @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS woolbix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/woolbix-launcher DESTINATION ${CMAKE_INSTALL_BINDIR})

# The entry names the launcher by its full installed path, worked out when
# installing, so that `cmake --install --prefix` gets it right too.
install(CODE "
  set(WOOLBIX_LAUNCHER_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/woolbix-launcher\")
  configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/woolbix.desktop.in\" \"${CMAKE_CURRENT_BINARY_DIR}/install/woolbix.desktop\" @ONLY)
")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/install/woolbix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
