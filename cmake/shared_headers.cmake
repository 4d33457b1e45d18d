# SPDX-License-Identifier: GPL-3.0-or-later
# Shared precompiled headers.
#
# Qt's headers take most of each file's compile time: a test file spends 3 of
# its 5 seconds reading <QTest>. Files compiled with the same flags and the same
# Qt libraries therefore share one precompiled copy of the headers they use
# most, made once for the whole group by a small object library.
#
#   brontolex_header_group(<group> LINK <library>... HEADERS <header>...)
#       makes the group with the flags of the folder it is called in;
#   brontolex_use_headers(<group> <target>...)
#       compiles every file of each target with the group's copy.
#
# GCC takes a precompiled copy only where the definitions the headers test
# are the same as when it was made. Otherwise it would quietly read the
# headers again and the build would slow down unnoticed, so a target whose
# flags stray from its group's fails to build instead.

function(brontolex_header_group group)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK;HEADERS")
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${group}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "// Only here to carry the precompiled headers of ${group}.\n")
    add_library(${group} OBJECT "${source}")
    target_link_libraries(${group} PRIVATE ${arg_LINK})
    set_target_properties(${group} PROPERTIES AUTOMOC OFF)
    target_precompile_headers(${group} PRIVATE ${arg_HEADERS})
endfunction()

function(brontolex_use_headers group)
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} REUSE_FROM ${group})
        # Each class's moc output is included by its own source file, so the
        # file AUTOMOC adds to every target is empty, and loading the headers
        # for it would cost more than the file itself.
        get_target_property(binary_dir ${target} BINARY_DIR)
        set_source_files_properties("${binary_dir}/${target}_autogen/mocs_compilation.cpp"
            TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Werror=invalid-pch>)
    endforeach()
endfunction()
