# Installing the manager: the program, a launcher that starts it in the
# user's game folder (where the game's launcher plays), and a desktop entry
# that starts the launcher. Its icon is installed with the window pictures.
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
  message(FATAL_ERROR "The launcher finds the game folder from its own place: CMAKE_INSTALL_BINDIR must be relative")
endif()
file(RELATIVE_PATH WOOLART_BIN_TO_PREFIX "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix")
set(WOOLART_LAUNCHER_GAME_DIR "${WOOLBIX_INSTALL_GAME_DIR}")
configure_file(woolart-launcher.in ${CMAKE_CURRENT_BINARY_DIR}/woolart-launcher @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS woolart RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/woolart-launcher DESTINATION ${CMAKE_INSTALL_BINDIR})

# The entry names the launcher by its full installed path, worked out when
# installing, so that `cmake --install --prefix` gets it right too.
install(CODE "
  set(WOOLART_LAUNCHER_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/woolart-launcher\")
  configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/woolart.desktop.in\" \"${CMAKE_CURRENT_BINARY_DIR}/install/woolart.desktop\" @ONLY)
")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/install/woolart.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
