# Reads src/render/stand_in_fonts.txt, the one list of the fonts that stand in for the window's faces, into
#   KAZETORI_INSIDE_FACES        the faces whose stand-ins the Windows program carries in itself, and
#   KAZETORI_INSIDE_FONTS        their font files, in the same order
# and writes ${PROJECT_BINARY_DIR}/src/render/stand_in_fonts.inc, one KAZETORI_STAND_IN(face, "family",
# "package") a line, which C++ reads by defining the macro first.
set(KAZETORI_STAND_IN_LIST ${PROJECT_SOURCE_DIR}/src/render/stand_in_fonts.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KAZETORI_STAND_IN_LIST})
file(STRINGS ${KAZETORI_STAND_IN_LIST} stand_in_lines REGEX "^[^#]")
set(KAZETORI_INSIDE_FACES)
set(KAZETORI_INSIDE_FONTS)
set(stand_in_rows)
foreach(line IN LISTS stand_in_lines)
    string(REPLACE "|" ";" fields "${line}")
    list(LENGTH fields field_count)
    if(NOT field_count EQUAL 5)
        message(FATAL_ERROR "${KAZETORI_STAND_IN_LIST}: a line needs five fields separated by |, not: ${line}")
    endif()
    list(TRANSFORM fields STRIP)
    list(GET fields 0 face)
    list(GET fields 1 family)
    list(GET fields 2 package)
    list(GET fields 3 file)
    list(GET fields 4 windows)
    if(NOT face MATCHES "^(Gothic|Arial|HeavyGothic|Decorative)$" OR family STREQUAL ""
        OR NOT windows MATCHES "^(inside)?$")
        message(FATAL_ERROR "${KAZETORI_STAND_IN_LIST}: no face of the window, no family or an unknown Windows "
            "field in: ${line}")
    endif()
    if(windows STREQUAL "inside")
        list(APPEND KAZETORI_INSIDE_FACES ${face})
        list(APPEND KAZETORI_INSIDE_FONTS /usr/share/fonts/${file})
    endif()
    string(APPEND stand_in_rows "KAZETORI_STAND_IN(${face}, \"${family}\", \"${package}\")\n")
endforeach()
foreach(face Gothic Arial HeavyGothic Decorative)
    if(NOT stand_in_rows MATCHES "KAZETORI_STAND_IN\\(${face},")
        message(FATAL_ERROR "${KAZETORI_STAND_IN_LIST} names no stand-in for the face ${face}")
    endif()
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/src/render/stand_in_fonts.inc
    CONTENT "// Made by the build from src/render/stand_in_fonts.txt.\n${stand_in_rows}" @ONLY)
