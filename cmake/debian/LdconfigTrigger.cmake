# Run by cpack after it has written the packages (CPACK_POST_BUILD_SCRIPTS): the shared library's
# package gets dpkg's ldconfig trigger, as Debian wants, instead of the postinst and postrm that
# cpack writes to call ldconfig itself (which lintian refuses: lacks-ldconfig-trigger,
# maintscript-calls-ldconfig). The package is unpacked and packed again with dpkg-deb.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${package}" NAME)
  if(NOT name MATCHES "^libcampaign1_.*\\.deb$")
    continue()
  endif()
  set(tree "${package}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb -R "${package}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE "${tree}/DEBIAN/postinst" "${tree}/DEBIAN/postrm")
  file(WRITE "${tree}/DEBIAN/triggers" "activate-noawait ldconfig\n")
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip -b "${tree}" "${package}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${tree}")
endforeach()
