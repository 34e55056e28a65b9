# Installing the manager: its launcher on the PATH as `woolart`, which starts
# the real program (off the PATH, beside the game's) in the player's game
# folder, where the game's launcher plays; the desktop entry that starts the
# launcher, and the AppStream file. The launcher uses the game's shared folder
# code and message box (frontend/install.cmake). The icons are installed with
# the content (data/icons).
file(RELATIVE_PATH WOOLART_BIN_TO_PREFIX "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix")
set(WOOLART_LAUNCHER_LIBEXEC_DIR "${WOOLBIX_INSTALL_LIBEXEC_DIR}")
set(WOOLART_LAUNCHER_GAME_DIR "${WOOLBIX_INSTALL_GAME_DIR}")
configure_file(woolart-launcher.in ${CMAKE_CURRENT_BINARY_DIR}/woolart-launcher @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS woolart RUNTIME DESTINATION ${WOOLBIX_INSTALL_LIBEXEC_DIR})
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/woolart-launcher DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME woolart)

woolbix_desktop_entry(org.woolbix.Woolart woolart)
