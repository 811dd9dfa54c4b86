# Helpers that keep the build files short: every folder's sources are globbed,
# so adding a class never means editing CMake.

# engine_module(<name> DIRS <folder>... [DEPS <target>...])
# A static library engine_<name> from engine/<folder>/*.cpp; an interface
# library when the folders hold no source yet.
function(engine_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  if(NOT M_DIRS)
    set(M_DIRS ${name})
  endif()
  set(srcs "")
  foreach(d IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  set(target engine_${name})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${M_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY MS_ENGINE_MODULES ${target})
endfunction()

# ms_test_suite(<name> <folder> LIBS <target>...)
# One test executable per folder of tests/, each test discovered by CTest.
function(ms_test_suite name folder)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "MS_SOURCE_DIR=${PROJECT_SOURCE_DIR}" DISCOVERY_TIMEOUT 60)
endfunction()
