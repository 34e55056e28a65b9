# Pictures of the bundled levels for the documentation, drawn by render with
# the default set in the game folder. Made on demand, not by every build:
#   cmake --build BUILD --target woolbix_level_pictures
# writes BUILD/docs/pictures/levelNN.png (the whole level) and
# level03-view.png (the third level as the player first sees it).
set(picture_dir ${PROJECT_BINARY_DIR}/docs/pictures)

# The tiles the default set names (lines 3 to 13), so that a redrawn tile
# redraws the pictures.
set(set_source ${PROJECT_SOURCE_DIR}/data/sets/woolbix.txt)
file(STRINGS ${set_source} set_lines)
list(SUBLIST set_lines 2 11 set_tiles)
list(TRANSFORM set_tiles PREPEND ${WOOLBIX_GAME_DIR}/)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${set_source})

function(woolbix_level_picture name out)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${picture_dir}
    COMMAND woolbix-tool render ${name}.lvl ${ARGN} --out ${out}
    WORKING_DIRECTORY ${WOOLBIX_GAME_DIR}
    DEPENDS woolbix-tool ${WOOLBIX_GAME_DIR}/${name}.lvl ${WOOLBIX_GAME_DIR}/gfx.dat ${set_tiles}
    COMMENT "Drawing ${name} for the documentation"
    VERBATIM)
endfunction()

file(GLOB level_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/levels/level*.txt)
set(level_pictures)
foreach(source IN LISTS level_sources)
  get_filename_component(name ${source} NAME_WE)
  woolbix_level_picture(${name} ${picture_dir}/${name}.png)
  list(APPEND level_pictures ${picture_dir}/${name}.png)
endforeach()
woolbix_level_picture(level03 ${picture_dir}/level03-view.png --view)
list(APPEND level_pictures ${picture_dir}/level03-view.png)

add_custom_target(woolbix_level_pictures DEPENDS ${level_pictures})
add_dependencies(woolbix_level_pictures woolbix_levels woolbix_game_art)
