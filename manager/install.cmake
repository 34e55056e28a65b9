# Installing the manager: the real program beside the game's, off the PATH;
# its launcher (launcher/), on the PATH as `woolart`, starts it in the
# player's game folder, where the game plays. The icons are installed with
# the content (data/icons).
install(TARGETS woolart RUNTIME DESTINATION ${WOOLBIX_INSTALL_LIBEXEC_DIR})

# The menu entry, which starts the launcher, and the AppStream file.
woolbix_desktop_entry(org.woolbix.Woolart woolart)
