# SPDX-License-Identifier: GPL-3.0-or-later
# Manual pages written by help2man from a program's own --help, so that they cannot drift
# from the options the program really has.

find_program(HELP2MAN_EXECUTABLE help2man REQUIRED)

# ploverly_add_man_page(target summary sections): writes <target>.1 when the whole project
# is built (building the program alone skips it) and installs it in section 1. The summary
# is the text of the NAME line; sections is a help2man include file in the current source
# folder with what --help does not say (FILES, EXIT STATUS, SEE ALSO, ...).
function(ploverly_add_man_page target summary sections)
    set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.1)
    set(sections ${CMAKE_CURRENT_SOURCE_DIR}/${sections})
    add_custom_command(OUTPUT ${page}
        COMMAND ${HELP2MAN_EXECUTABLE} --no-info --section=1 "--name=${summary}"
            "--version-string=${target} ${PROJECT_VERSION}" "--include=${sections}"
            "--output=${page}" $<TARGET_FILE:${target}>
        DEPENDS ${target} ${sections}
        COMMENT "Writing the manual page of ${target}"
        VERBATIM)
    add_custom_target(${target}_man_page ALL DEPENDS ${page})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
