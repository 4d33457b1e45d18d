# SPDX-License-Identifier: GPL-3.0-or-later
# Run with cmake -DSOURCE_DIR=<the source tree> -P code_format.cmake.
#
# Fails on any C++ file that clang-format would change under the project's
# .clang-format, naming the files; scripts/format.sh formats them.

cmake_minimum_required(VERSION 3.22)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "code_format: pass -DSOURCE_DIR=<source folder>")
endif()

find_program(clang_format NAMES clang-format clang-format-14)
if(NOT clang_format)
    message(FATAL_ERROR "clang-format is not installed (Debian's clang-format package); ./test installs it")
endif()

set(sources "")
foreach(folder app bench browser catalogue match sound tests toolkit tools)
    file(GLOB_RECURSE found "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
    list(APPEND sources ${found})
endforeach()
list(LENGTH sources count)
if(count EQUAL 0)
    message(FATAL_ERROR "code_format: no C++ sources under ${SOURCE_DIR}")
endif()

execute_process(COMMAND "${clang_format}" --dry-run --Werror ${sources}
                WORKING_DIRECTORY "${SOURCE_DIR}"
                RESULT_VARIABLE result ERROR_VARIABLE report OUTPUT_QUIET)
if(NOT result EQUAL 0)
    string(REGEX MATCHALL "[^\n]*: error: code should be clang-formatted" lines "${report}")
    set(files "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE ":[0-9]+:[0-9]+: error: code should be clang-formatted" "" file "${line}")
        file(RELATIVE_PATH file "${SOURCE_DIR}" "${file}")
        list(APPEND files "${file}")
    endforeach()
    list(REMOVE_DUPLICATES files)
    list(JOIN files "\n  " named)
    message(FATAL_ERROR "Not formatted as .clang-format says (run scripts/format.sh):\n  ${named}")
endif()
message(STATUS "${count} C++ files are formatted as .clang-format says.")
