# SPDX-License-Identifier: MIT
# The command line's manual page, compressed as Debian wants it (gzip -9n: no name, no time),
# and its bash completion, where bash-completion loads it on first use.
find_program(GZIP gzip REQUIRED)
set(GUSSET_MAN_PAGE ${PROJECT_BINARY_DIR}/docs/gusset.1)
configure_file(${PROJECT_SOURCE_DIR}/docs/gusset.1.in ${GUSSET_MAN_PAGE} @ONLY)
add_custom_command(OUTPUT ${GUSSET_MAN_PAGE}.gz
                   COMMAND ${GZIP} -9n -c ${GUSSET_MAN_PAGE} > ${GUSSET_MAN_PAGE}.gz
                   DEPENDS ${GUSSET_MAN_PAGE} COMMENT "Compressing the manual page")
add_custom_target(man_page ALL DEPENDS ${GUSSET_MAN_PAGE}.gz)
install(FILES ${GUSSET_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(GUSSET_COMPLETION ${PROJECT_SOURCE_DIR}/assets/gusset-completion.bash)
install(FILES ${GUSSET_COMPLETION} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME gusset)
