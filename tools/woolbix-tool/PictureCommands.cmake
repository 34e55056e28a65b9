# The commands that need pictures and sounds: render and check-set. They
# link the game's front end, so they see a set exactly as the game does.
# Global, because everything that links the commands links Qt through them.
find_package(Qt6 REQUIRED COMPONENTS Gui Widgets GLOBAL)
add_library(woolbix_tool_gui_commands STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CheckSetCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckSetLevels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckSetPictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckSetSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadlessGui.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SetReport.cpp)
target_link_libraries(woolbix_tool_gui_commands
  PUBLIC woolbix_tool_commands
  PRIVATE woolbix_frontend woolbix_platform_sound Qt6::Gui)

# The dispatcher lists them, and whatever links the commands gets them too.
target_compile_definitions(woolbix_tool_commands PRIVATE WOOLBIX_TOOL_PICTURE_COMMANDS)
target_link_libraries(woolbix_tool_commands PUBLIC woolbix_tool_gui_commands)
