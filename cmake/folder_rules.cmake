# SPDX-License-Identifier: GPL-3.0-or-later
# The folder rules of README.md, kept by the build.
#
# Each library of the program lets its users include the headers of its own
# folder, as "<folder>/name.h", and nothing else: its include path is a folder
# of the build that holds a link to that one source folder. A library sees
# the headers of the libraries it links and of no other, so match/ including
# "browser/main_window.h" does not compile, where an include path to the top of the
# sources would let every folder include every other.
#
#   brontolex_folder_headers(<target> <folder>)

function(brontolex_folder_headers target folder)
    set(root "${PROJECT_BINARY_DIR}/folder_headers/${folder}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${root}")
endfunction()
