# Dependencies point one way: the build fails on an include against the layering
# (CheckLayering.cmake) and the configure step on an engine library that links
# Qt Widgets.
add_custom_target(tarnwell_layering ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/src -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayering.cmake
  COMMENT "Checking the includes against the layering"
  VERBATIM)

set(TARNWELL_ENGINE_LIBRARIES
  tarnwell_platform tarnwell_pop3 tarnwell_dns tarnwell_spell tarnwell_base tarnwell_message tarnwell_accounts tarnwell_activity tarnwell_statistics tarnwell_recyclebin tarnwell_about
  tarnwell_classify_text tarnwell_classify_rules tarnwell_classify
  tarnwell_mail tarnwell_mail_marks tarnwell_app)

# Every library `target` links, directly or through others, into `out`.
function(tarnwell_linked_libraries target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      list(APPEND todo ${aliased})
    endif()
    get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND todo ${links})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

foreach(lib IN LISTS TARNWELL_ENGINE_LIBRARIES)
  tarnwell_linked_libraries(${lib} linked)
  if("Qt6::Widgets" IN_LIST linked OR "Qt::Widgets" IN_LIST linked)
    message(FATAL_ERROR "${lib} is an engine library but links Qt Widgets")
  endif()
endforeach()
