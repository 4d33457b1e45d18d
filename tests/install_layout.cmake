# SPDX-License-Identifier: GPL-3.0-or-later
# Run with cmake -DBUILD_DIR=<a complete build> -DDESKTOP_ID=<desktop id>
# -P install_layout.cmake.
#
# Installs the build into a prefix of its own and checks what a desktop needs
# to find and start Brontolex: the command in bin, the program folder with
# every file the program loads, and the desktop entry, icons and AppStream
# metadata all under the one desktop id. Where desktop-file-validate and
# appstreamcli are present, their verdicts count too.

cmake_minimum_required(VERSION 3.22)

if(NOT BUILD_DIR OR NOT DESKTOP_ID)
    message(FATAL_ERROR "install_layout: pass -DBUILD_DIR=<build folder> -DDESKTOP_ID=<desktop id>")
endif()

# The sizes desktops ask the hicolor theme for, from menus to software centres.
set(icon_sizes 16 32 48 64 128 256)

set(prefix "${BUILD_DIR}/install_layout_test")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (is the build complete?):\n${errors}")
endif()

set(faults "")
macro(fault text)
    list(APPEND faults "${text}")
endmacro()

# The first bytes of a file as hex, to tell what it really is.
function(read_head path offset length out)
    file(READ "${path}" head OFFSET ${offset} LIMIT ${length} HEX)
    set(${out} "${head}" PARENT_SCOPE)
endfunction()

# The command: a link that lands on the program itself, so that the program,
# which looks for its files beside /proc/self/exe, finds them.
set(program "${prefix}/lib/brontolex/brontolex")
set(command "${prefix}/bin/brontolex")
if(NOT IS_SYMLINK "${command}")
    fault("bin/brontolex is missing or not a link")
else()
    file(REAL_PATH "${command}" target)
    file(REAL_PATH "${program}" program_real)
    if(NOT target STREQUAL program_real)
        fault("bin/brontolex leads to ${target}, not to lib/brontolex/brontolex")
    endif()
endif()
execute_process(COMMAND test -x "${program}" RESULT_VARIABLE not_executable)
if(NOT not_executable EQUAL 0)
    fault("lib/brontolex/brontolex is missing or cannot be run")
endif()

# The program folder: everything the build's program folder holds, nothing
# left behind, and the kinds of file the program loads read as what they are.
file(GLOB_RECURSE built RELATIVE "${BUILD_DIR}/program" "${BUILD_DIR}/program/*")
file(GLOB_RECURSE installed RELATIVE "${prefix}/lib/brontolex" "${prefix}/lib/brontolex/*")
foreach(name IN LISTS built)
    if(NOT name IN_LIST installed)
        fault("lib/brontolex/${name}: in the build's program folder but not installed")
    endif()
endforeach()
if(NOT EXISTS "${prefix}/lib/brontolex/dino.txt")
    fault("lib/brontolex/dino.txt is missing")
endif()
foreach(kind bmp wav)
    file(GLOB files "${prefix}/lib/brontolex/*.${kind}")
    if(NOT files)
        fault("lib/brontolex holds no .${kind} file")
        continue()
    endif()
    list(GET files 0 first)
    read_head("${first}" 0 4 head)
    if(kind STREQUAL "bmp" AND NOT head MATCHES "^424d")
        fault("${first} is not a BMP")
    elseif(kind STREQUAL "wav" AND NOT head STREQUAL "52494646")
        fault("${first} is not a RIFF wave")
    endif()
endforeach()

# The desktop entry, under the id the program claims as its desktop file name.
set(entry "${prefix}/share/applications/${DESKTOP_ID}.desktop")
if(NOT EXISTS "${entry}")
    fault("share/applications/${DESKTOP_ID}.desktop is missing")
else()
    # Whole lines, found in the text: a list of the lines would split
    # Categories at its semicolons.
    file(READ "${entry}" text)
    foreach(line "[Desktop Entry]" "Type=Application" "Name=Brontolex" "Exec=brontolex"
                 "Icon=${DESKTOP_ID}" "Terminal=false" "Categories=Education;Game;KidsGame;")
        string(FIND "\n${text}" "\n${line}\n" at)
        if(at EQUAL -1)
            fault("${DESKTOP_ID}.desktop lacks the line ${line}")
        endif()
    endforeach()
    find_program(desktop_validate desktop-file-validate)
    if(desktop_validate)
        execute_process(COMMAND "${desktop_validate}" "${entry}"
                        RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
        if(NOT result EQUAL 0)
            fault("desktop-file-validate rejects ${DESKTOP_ID}.desktop:\n${report}")
        endif()
    endif()
endif()

# The icon at each size, a PNG of exactly that many pixels a side, named so
# the desktop entry's Icon= finds it.
foreach(size IN LISTS icon_sizes)
    set(icon "${prefix}/share/icons/hicolor/${size}x${size}/apps/${DESKTOP_ID}.png")
    if(NOT EXISTS "${icon}")
        fault("the ${size} x ${size} icon is missing")
        continue()
    endif()
    read_head("${icon}" 0 24 head)
    string(SUBSTRING "${head}" 0 16 signature)
    string(SUBSTRING "${head}" 32 8 width_hex)
    string(SUBSTRING "${head}" 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT signature STREQUAL "89504e470d0a1a0a")
        fault("the ${size} x ${size} icon is not a PNG")
    elseif(NOT width EQUAL size OR NOT height EQUAL size)
        fault("the ${size} x ${size} icon is ${width} x ${height} pixels")
    endif()
endforeach()

# The AppStream metadata: the same id, the desktop entry it launches, and a
# content rating, without which software centres hide a program from children.
set(metainfo "${prefix}/share/metainfo/${DESKTOP_ID}.metainfo.xml")
if(NOT EXISTS "${metainfo}")
    fault("share/metainfo/${DESKTOP_ID}.metainfo.xml is missing")
else()
    file(READ "${metainfo}" text)
    foreach(part "<id>${DESKTOP_ID}</id>"
                 "<launchable type=\"desktop-id\">${DESKTOP_ID}.desktop</launchable>"
                 "<content_rating type=\"oars-1.1\"" "<binary>brontolex</binary>"
                 "<project_license>GPL-3.0-or-later</project_license>")
        string(FIND "${text}" "${part}" at)
        if(at EQUAL -1)
            fault("${DESKTOP_ID}.metainfo.xml lacks ${part}")
        endif()
    endforeach()
    find_program(appstreamcli appstreamcli)
    if(appstreamcli)
        execute_process(COMMAND "${appstreamcli}" validate --no-net "${metainfo}"
                        RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
        if(NOT result EQUAL 0)
            fault("appstreamcli rejects ${DESKTOP_ID}.metainfo.xml:\n${report}")
        endif()
    endif()
endif()

# The licence travels with the program: its full text and the package's
# machine-readable copyright file.
foreach(doc LICENSE copyright)
    if(NOT EXISTS "${prefix}/share/doc/brontolex/${doc}")
        fault("share/doc/brontolex/${doc} is missing")
    endif()
endforeach()
if(EXISTS "${prefix}/share/doc/brontolex/LICENSE")
    file(STRINGS "${prefix}/share/doc/brontolex/LICENSE" title LIMIT_COUNT 1)
    if(NOT title MATCHES "GNU GENERAL PUBLIC LICENSE")
        fault("share/doc/brontolex/LICENSE is not the GPL")
    endif()
endif()

if(faults)
    list(JOIN faults "\n  " report)
    message(FATAL_ERROR "The installed layout is wrong:\n  ${report}")
endif()
file(REMOVE_RECURSE "${prefix}")
message(STATUS "bin, the program folder, the desktop entry, ${icon_sizes} icons, the metainfo and the licence are in place.")
