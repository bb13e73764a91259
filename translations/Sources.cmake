# What the translations cover: the .ts files and the sources whose French
# texts they translate (the forms, and the tr()/translate() calls of the
# desktop program). New texts in these files are found by lupdate:
#   cmake --build build --target update_translations
# adds them to the .ts files as unfinished entries, to be translated (Qt
# Linguist, or by hand) before the test suite passes again.
set(DORNAVO_TS_FILES
  ${DORNAVO_SOURCE_ROOT}/translations/dornavo_es.ts
  ${DORNAVO_SOURCE_ROOT}/translations/dornavo_en.ts)
if(CMAKE_SCRIPT_MODE_FILE)
  set(dornavo_glob_options "")
else()
  set(dornavo_glob_options CONFIGURE_DEPENDS)
endif()
file(GLOB DORNAVO_TRANSLATED_SOURCES ${dornavo_glob_options}
  ${DORNAVO_SOURCE_ROOT}/resources/*.ui
  ${DORNAVO_SOURCE_ROOT}/app/*.cpp ${DORNAVO_SOURCE_ROOT}/app/*.h
  ${DORNAVO_SOURCE_ROOT}/app/scenarios/*.cpp ${DORNAVO_SOURCE_ROOT}/app/scenarios/*.h
  ${DORNAVO_SOURCE_ROOT}/ui/qt/*.cpp ${DORNAVO_SOURCE_ROOT}/ui/qt/*.h
  ${DORNAVO_SOURCE_ROOT}/help/*.cpp ${DORNAVO_SOURCE_ROOT}/help/*.h)
# No source locations: the files change only when a text does.
set(DORNAVO_LUPDATE_OPTIONS -locations none -source-language fr_FR)
