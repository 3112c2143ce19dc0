# How a folder becomes a target. Files are found by pattern, so adding one needs no change here.

# A target that only compiles `header`, for others to reuse.
function(velmora_precompiled_header name header)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "// Carries the precompiled header.\n")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE Qt6::Core fmt::fmt ${ARGN})
  target_precompile_headers(${name} PRIVATE <${header}>)
endfunction()

# The QML files below `folder` as one flat module, with the QML_ELEMENT classes of any further folders.
function(velmora_qml_module target folder uri)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.qml ${folder}/*.js)
  if(NOT files)
    return()
  endif()
  foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME)
    file(STRINGS ${file} singleton REGEX "^pragma Singleton")
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    if(singleton)
      set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
  endforeach()
  if(NOT VELMORA_COMPILE_QML)
    set(interpret NO_CACHEGEN)
  endif()
  # The views reach QML untyped, so there is nothing to gain from C++ beyond the byte code.
  set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  string(REPLACE "." "/" path ${uri})
  if(ARGN)
    set(types DEPENDENCIES QtQuick)
    target_include_directories(${target} PRIVATE ${ARGN})
    # No code refers to the generated registration, so the linker has to be told to keep it.
    string(REPLACE "." "_" registration qml_register_types_${uri})
    string(LENGTH ${registration} length)
    target_link_options(${target} INTERFACE LINKER:--undefined=_Z${length}${registration}v)
  else()
    set(types NO_GENERATE_QMLTYPES)
    # The module's qmldir names a list of C++ types, which qmllint wants to find even though it is empty.
    file(CONFIGURE OUTPUT ${QT_QML_OUTPUT_DIRECTORY}/${path}/${target}.qmltypes
      CONTENT "import QtQuick.tooling 1.2\nModule {}\n")
  endif()
  qt_add_qml_module(${target}
    URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${path}
    NO_PLUGIN NO_LINT NO_IMPORT_SCAN ${interpret} ${types} QML_FILES ${files})
endfunction()

# velmora_library(<name> <folder> [QML <uri> [TYPES <folder>]] USES <target>...): everything below the folder but a main.cpp.
function(velmora_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "QML;TYPES" "USES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  # With Ninja, moc runs again when a CMake file changes, but not when the pattern finds a new header.
  file(CONFIGURE OUTPUT ${name}_sources.cmake CONTENT "# ${sources}\n")
  include(${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.cmake)
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC ON LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_USES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  if(arg_QML)
    velmora_qml_module(${name} ${folder} ${arg_QML} ${arg_TYPES})
  endif()
  if(folder MATCHES "^src/(.*)")
    set_property(GLOBAL APPEND PROPERTY VELMORA_FOLDERS ${CMAKE_MATCH_1})
  endif()
endfunction()

# velmora_program(<name> <source>... USES <target>...)
function(velmora_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# Bundles everything below `folder` as qrc:/<folder>/..., one resource for each sub-folder to keep rebuilds small.
function(velmora_assets target folder)
  file(GLOB groups CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${folder}/*)
  foreach(group IN LISTS groups)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/${group}/*)
    if(files)
      qt_add_resources(${target} ${folder}_${group} PREFIX / FILES ${files})
    endif()
  endforeach()
endfunction()

# Fails the build when a folder includes or imports from one that was declared after it.
function(velmora_check_folder_order)
  get_property(folders GLOBAL PROPERTY VELMORA_FOLDERS)
  add_custom_target(folder_order ALL
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/check-folder-order ${folders}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()
