# Puts the package's history, signed by its maintainer, where Debian keeps it. CPack runs this once
# the files are staged (CPACK_PRE_BUILD_SCRIPTS): the maintainer is known only when the package is
# made.
set(doc_dir "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CPACK_TOPLEVEL_DIRECTORY}/changelog @ONLY)
execute_process(COMMAND gzip --best --no-name --stdout ${CPACK_TOPLEVEL_DIRECTORY}/changelog
                OUTPUT_FILE ${doc_dir}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
