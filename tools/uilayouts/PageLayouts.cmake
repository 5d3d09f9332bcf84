# The layouts and templates written from the page descriptions (tools/uilayouts/pages/*.page) by
# write_pages.py, before guibin makes their binary twins. What a description writes follows from its
# path and its indent-0 lines, so the list comes from the descriptions, never from resources/.
# Sets page_layouts and page_templates (relative to the resource folder) and page_stamp.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(page_folder ${PROJECT_SOURCE_DIR}/tools/uilayouts/pages)
set(page_writer ${PROJECT_SOURCE_DIR}/tools/uilayouts/write_pages.py)
set(page_texts ${PROJECT_SOURCE_DIR}/tools/gen_tables/sample/TextConfig.csv)
# The engine's GUI events, whose show and hide events the written actor bindings fire on.
set(page_gui_events ${PROJECT_SOURCE_DIR}/client/engine/src/ZoGUI/ZoGUIEvent.h)
# The frame tables, by whose names a description may ask for a frame of a menu's own sheet.
file(GLOB page_frame_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/gen_tables/frames/*.csv)
# The art generators' stamp: they write the action files whose actors the pages name by name.
set(page_actions_stamp $<TARGET_PROPERTY:sprite_resources,VEYGAME_STAMP>)
file(GLOB_RECURSE page_descriptions CONFIGURE_DEPENDS ${page_folder}/*.page)
# A new window or template line changes the list: read the descriptions again then.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${page_descriptions})

set(page_layouts)
set(page_templates)
foreach(page ${page_descriptions})
  file(RELATIVE_PATH relative ${page_folder} ${page})
  string(REGEX REPLACE "\\.page$" "" stem ${relative})
  file(STRINGS ${page} heads REGEX "^(window|template) ")
  foreach(head ${heads})
    if(head MATCHES "^window ")
      list(APPEND page_layouts UI/Layout/${stem}.zoLayout)
    elseif(head MATCHES "^template +([^ ]+) .* panel *$")
      list(APPEND page_templates Template/ZoGUIPanel/${CMAKE_MATCH_1}.zoTemplate)
    elseif(head MATCHES "^template +([^ ]+)")
      list(APPEND page_templates Template/ZoGUIListBoxAdvItem/${CMAKE_MATCH_1}.zoTemplate)
    endif()
  endforeach()
endforeach()

set(page_outputs)
foreach(file ${page_layouts} ${page_templates})
  list(APPEND page_outputs ${PROJECT_SOURCE_DIR}/resources/${file})
endforeach()
set(page_stamp ${CMAKE_CURRENT_BINARY_DIR}/page_layouts.stamp)
add_custom_command(
  OUTPUT ${page_stamp}
  BYPRODUCTS ${page_outputs}
  COMMAND ${Python3_EXECUTABLE} ${page_writer} ${page_folder} ${PROJECT_SOURCE_DIR}/resources --gui-events
          ${page_gui_events}
  COMMAND ${CMAKE_COMMAND} -E touch ${page_stamp}
  DEPENDS ${page_writer} ${page_descriptions} ${page_folder}/Theme.styles ${page_texts} ${page_gui_events}
          ${PROJECT_SOURCE_DIR}/resources/2DSResource.meta ${PROJECT_SOURCE_DIR}/tools/gen_tables/icons/IconKinds.csv
          ${page_frame_tables}
          ${page_actions_stamp}
  COMMENT "Writing the GUI layouts from their page descriptions"
  VERBATIM)
