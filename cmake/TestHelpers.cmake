# One GoogleTest executable per test folder: every *.cpp in DIR.
function(add_gtest_folder name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  project_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${dir}/../data"
                                             SHARED_DATA_DIR="${PROJECT_SOURCE_DIR}/../shared/data")
  add_test(NAME ${name} COMMAND ${name})
  # A program whose tests passed or were skipped shows as skipped, never as
  # passed.  Only when the list of skipped tests ends the output: CTest lets a
  # skip outweigh a failure, and GoogleTest lists failures after the skips.
  set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\] [^ \n]+\n$")
endfunction()

# One Qt Test executable per file in DIR.  Files ending in _gl.cpp need a real
# OpenGL context and run under xvfb-run; the others use the offscreen platform.
function(add_qttest_folder prefix dir)
  # Skipped only when nothing failed: CTest lets a skip outweigh a failure.
  set(skipped "Totals: [0-9]+ passed, 0 failed, [1-9][0-9]* skipped")
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(src ${srcs})
    get_filename_component(base ${src} NAME_WE)
    set(name ${prefix}_${base})
    add_executable(${name} ${src})
    project_warnings(${name})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${ARGN} Qt6::Test)
    target_compile_definitions(${name} PRIVATE TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${dir}/../data"
                                               SHARED_DATA_DIR="${PROJECT_SOURCE_DIR}/../shared/data")
    if(base MATCHES "_gl$")
      if(XVFB_RUN)
        add_test(NAME ${name} COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1" SKIP_REGULAR_EXPRESSION "${skipped}")
      endif()
    else()
      add_test(NAME ${name} COMMAND ${name})
      # the windows keep their recent files in the user's configuration folder: not the tester's
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config"
                                              SKIP_REGULAR_EXPRESSION "${skipped}")
    endif()
  endforeach()
endfunction()
