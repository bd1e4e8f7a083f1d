# One helper per kind of target, so every library, module, program and test gets the same
# language level, warnings, sanitizers and include root.

function(zl_apply_settings target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(ZEPHLINE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 misreads std::string's appends at -O3 as overlapping copies (its bug 105329).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(ZEPHLINE_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer
                                            -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  if(ZEPHLINE_FUZZ)
    # Coverage for the fuzzer in every target; only the fuzz programs link its main.
    target_compile_options(${target} PUBLIC -fsanitize=fuzzer-no-link)
  endif()
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

# zl_add_library(name [SHARED | EXTENSION] SOURCES ... LINKS ...)
# A static library unless SHARED is given. Sub-folders add their files with zl_sources.
# Every library is linked with --no-undefined, so that a missing link shows at the library
# that lacks it, not in a later program: a static one as a shared copy, name_link_check.
# An EXTENSION is a shared library of the suite that uses its host program's platform layer
# (zl_extension_host): its platform symbols are found, and checked, when a host links it.
function(zl_add_library name)
  cmake_parse_arguments(ARG "SHARED;EXTENSION" "" "SOURCES;LINKS" ${ARGN})
  if(ARG_SHARED OR ARG_EXTENSION)
    add_library(${name} SHARED ${ARG_SOURCES})
    if(NOT ARG_EXTENSION)
      target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
    set(check ${PROJECT_BINARY_DIR}/zl_link_check.cpp)
    if(NOT EXISTS ${check})
      file(WRITE ${check} "// Nothing of its own: a library's whole archive is linked into it.\n")
    endif()
    add_library(${name}_link_check SHARED ${check})
    target_link_libraries(${name}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
    target_link_options(${name}_link_check PRIVATE -Wl,--no-undefined)
  endif()
  zl_apply_settings(${name})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# zl_add_module(name OUTPUT file-stem SOURCES ... LINKS ...)
# A library loaded by name at run time from the program's folder (the resource module).
function(zl_add_module name)
  cmake_parse_arguments(ARG "" "OUTPUT" "SOURCES;LINKS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  # clang links the sanitizer and fuzzer run-times into programs only: in the fuzz build a
  # module finds them in the program that loads it.
  if(NOT ZEPHLINE_FUZZ)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  zl_apply_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  if(ARG_OUTPUT)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT})
  endif()
endfunction()

# zl_add_program(name SOURCES ... LINKS ...)
function(zl_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  zl_apply_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
endfunction()

# zl_sources(target files...): a sub-folder's files for a target defined one level up.
function(zl_sources target)
  target_sources(${target} PRIVATE ${ARGN})
endfunction()

# zl_add_test(name [CORE] SOURCES ... LINKS ... [DEPENDS module-targets...])
# A GoogleTest program. Tests run with widgets on the offscreen platform and each test
# program on its own registry store (the support library gives every test a fresh one).
# A CORE test links no widgets and runs under a QCoreApplication, as the core ships.
function(zl_add_test name)
  cmake_parse_arguments(ARG "CORE" "" "SOURCES;LINKS;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  zl_apply_settings(${name})
  if(ARG_CORE)
    set(support zl_test_core)
  else()
    set(support zl_test_support)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} ${support} GTest::gtest GTest::gmock)
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  # The environment goes through `env` as the tests' executor: gtest_discover_tests passes a
  # list-valued ENVIRONMENT property on as separate arguments, which sets only its first entry.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "/usr/bin/env;QT_QPA_PLATFORM=offscreen;ZEPHLINE_SOURCE_DIR=${PROJECT_SOURCE_DIR};LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300)
endfunction()

# zl_add_fuzz_target(name SOURCES ... LINKS ... [DEFINES ...])
# A reader of outside input fed by libFuzzer with ZEPHLINE_FUZZ (scripts/fuzz); otherwise a
# program that replays its seeds in tests/fuzz/corpus/<name>, run as a test.
function(zl_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;DEFINES" ${ARGN})
  # scripts/fuzz runs the targets that have a corpus: a target without one would never run.
  if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${name})
    message(FATAL_ERROR "fuzz target ${name} has no seed corpus in tests/fuzz/corpus/${name}")
  endif()
  if(ZEPHLINE_FUZZ)
    add_executable(fuzz_${name} ${ARG_SOURCES})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(fuzz_${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz/replay_main.cpp)
    add_test(NAME fuzz_seeds.${name}
      COMMAND fuzz_${name} ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${name})
    set_tests_properties(fuzz_seeds.${name} PROPERTIES TIMEOUT 120 ENVIRONMENT
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
  zl_apply_settings(fuzz_${name})
  target_compile_definitions(fuzz_${name} PRIVATE ${ARG_DEFINES})
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_LINKS})
endfunction()

# zl_extension_host(target): a program (or test) that links one of the suite's shared libraries
# (libVRELDIALC.so, libZephInst.so). Such a library uses its host's copy of the platform layer, as
# an extension library uses its host's framework: it links none of it, and the host carries the
# whole layer and exports it, so that there is one message pump, one set of services and one
# registry store in the process.
function(zl_extension_host target)
  target_link_libraries(${target} PRIVATE platform_ui)
  target_link_options(${target} PRIVATE
    "LINKER:--whole-archive" "$<TARGET_FILE:platform_ui>" "$<TARGET_FILE:platform>"
    "LINKER:--no-whole-archive")
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
endfunction()
