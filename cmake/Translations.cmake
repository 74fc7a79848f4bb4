# The one command that brings translations/*.ts up to date with the texts of the sources:
#   cmake --build build --target slucajnost_lupdate
# It reads every source of the program's modules (new files join by themselves), with the
# Qt-free modules' SLC_TR_NOOP read as QT_TRANSLATE_NOOP, and drops texts that are gone.
# Locations are left out, so the catalogue changes only where a text does.
if(NOT TARGET slucajnost)
  return()
endif()
set(lupdateSources)
foreach(module numeric series formula analysis simulation transform platform app)
  file(GLOB_RECURSE moduleSources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/${module}/*.cpp ${PROJECT_SOURCE_DIR}/${module}/*.h)
  list(APPEND lupdateSources ${moduleSources})
endforeach()
qt_add_lupdate(slucajnost TS_FILES ${SLUCAJNOST_TS_FILES} SOURCES ${lupdateSources}
  INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}
  OPTIONS -tr-function-alias QT_TRANSLATE_NOOP+=SLC_TR_NOOP -source-language sr
    -target-language en -locations none -no-obsolete -no-ui-lines)
