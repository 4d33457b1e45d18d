# SPDX-License-Identifier: GPL-3.0-or-later
# Run with cmake -DSOURCE_DIR=<top of the sources>
#                -DSUITE_SOURCES=<the build's tests/suite_sources.txt> -P build_lists.cmake.
#
# Fails when the build would leave something out without a word: a folder
# under tools/ or tests/ with a CMakeLists.txt that its parent's list does not
# add, or a suite's file anywhere under tests/ that no brontolex_add_suite()
# registered (SUITE_SOURCES is the list of what they did).

if(NOT SOURCE_DIR OR NOT SUITE_SOURCES)
    message(FATAL_ERROR "build_lists: pass -DSOURCE_DIR=<top of the sources> -DSUITE_SOURCES=<list file>")
endif()

# The list file's text without its comments, so a commented-out line counts
# as missing.
function(read_list_without_comments list_file out)
    file(STRINGS "${list_file}" lines)
    set(text "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "#.*$" "" line "${line}")
        string(APPEND text "${line}\n")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(missing "")

foreach(parent tools tests)
    read_list_without_comments("${SOURCE_DIR}/${parent}/CMakeLists.txt" listed)
    file(GLOB children LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}/${parent}" "${SOURCE_DIR}/${parent}/*")
    list(SORT children)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY "${SOURCE_DIR}/${parent}/${child}" AND EXISTS "${SOURCE_DIR}/${parent}/${child}/CMakeLists.txt")
            if(NOT listed MATCHES "add_subdirectory\\([ \t\n]*\"?${child}\"?[ \t\n]*\\)")
                list(APPEND missing "${parent}/${child}: not added by ${parent}/CMakeLists.txt")
            endif()
        endif()
    endforeach()
endforeach()

# Every suite, in tests/ and its sub-folders, is registered one way:
# brontolex_add_suite() in tests/CMakeLists.txt, which writes down its files.
file(STRINGS "${SUITE_SOURCES}" registered)
file(GLOB_RECURSE suites RELATIVE "${SOURCE_DIR}/tests" "${SOURCE_DIR}/tests/tst_*.cpp" "${SOURCE_DIR}/tests/bench_*.cpp")
list(SORT suites)
foreach(suite IN LISTS suites)
    list(FIND registered "${SOURCE_DIR}/tests/${suite}" at)
    if(at LESS 0)
        list(APPEND missing "tests/${suite}: registered by no brontolex_add_suite()")
    endif()
endforeach()

if(missing)
    list(JOIN missing "\n  " report)
    message(FATAL_ERROR "Left out of the build:\n  ${report}")
endif()
message(STATUS "Every generator folder and test suite is part of the build.")
