# woolbix_manual(TARGET SOURCE SECTION): the program's --help text, from the
# one SOURCE that also makes its manual page, as the header "ProgramHelp.h"
# on the target's include path; the page is built with everything and
# installed in its section. The pages are written by woolbix-contentgen
# (tools/contentgen), named here by its target, so a program may call this
# from any folder, whatever the order the folders are added in.
# SOURCE is in the calling folder, or a path of its own (one the build writes).
function(woolbix_manual target source section)
  get_filename_component(name ${source} NAME_WE)
  if(IS_ABSOLUTE ${source})
    set(path ${source})
  else()
    set(path ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/manual)
  set(header ${dir}/ProgramHelp.h)
  set(page ${dir}/${name}.${section})
  add_custom_command(OUTPUT ${header} ${page}
    COMMAND woolbix-contentgen manual ${path} ${PROJECT_VERSION} ${header} ${page}
    DEPENDS woolbix-contentgen ${path}
    COMMENT "Writing the help text and the manual page of ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE ${header})
  target_include_directories(${target} PRIVATE ${dir})
  add_custom_target(${target}_manual ALL DEPENDS ${page})
  set_property(TARGET ${target} PROPERTY WOOLBIX_MANUAL_PAGE ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
