# Fails when a translation is missing: runs lupdate over a copy of the .ts
# files, as update_translations would, and reports every entry that is then
# unfinished (a new French text, or one left untranslated) or vanished (a
# text no source holds any more).
#   cmake -DLUPDATE=... -DWORK_DIR=... -DSOURCE_ROOT=... -P CheckTranslations.cmake
foreach(var LUPDATE WORK_DIR SOURCE_ROOT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
set(DORNAVO_SOURCE_ROOT ${SOURCE_ROOT})
include(${SOURCE_ROOT}/translations/Sources.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(copies "")
foreach(ts ${DORNAVO_TS_FILES})
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK_DIR})
  list(APPEND copies ${WORK_DIR}/${name})
endforeach()
execute_process(
  # The sources include their headers from the top of the tree, as the build's
  # lupdate finds them: without it, a class in a namespace gets another context.
  COMMAND ${LUPDATE} ${DORNAVO_LUPDATE_OPTIONS} -I ${SOURCE_ROOT} ${DORNAVO_TRANSLATED_SOURCES} -ts ${copies}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${output}")
endif()

set(problems 0)
foreach(copy ${copies})
  get_filename_component(name ${copy} NAME)
  file(STRINGS ${copy} lines ENCODING UTF-8)
  set(source "")
  foreach(line IN LISTS lines)
    if(line MATCHES "<source>(.*)</source>")
      set(source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "<source>(.*)")
      set(source "${CMAKE_MATCH_1} ...")
    endif()
    if(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
      message("${name}: ${CMAKE_MATCH_1}: \"${source}\"")
      math(EXPR problems "${problems} + 1")
    endif()
  endforeach()
endforeach()
if(problems GREATER 0)
  message(FATAL_ERROR "${problems} translation(s) to finish: run the target update_translations, "
                      "translate the unfinished entries and remove the vanished ones.")
endif()
message("Every text is translated.")
