# Run by cpack on the package's files before it packs them: what Debian's own packaging
# does to a package's files that a plain install does not. The program loses the compiler's
# notes (.comment, .note), as Debian strips them; and the melody base, a text file in
# /usr/share/zelmo/, is told to lintian for the data it is. Every file and directory gets
# the usual mode, whatever the umask of the build: the same sources make the same package.
file(GLOB_RECURSE stage_programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*")
foreach(program ${stage_programs})
  execute_process(COMMAND objcopy --remove-section=.comment --remove-section=.note ${program}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "objcopy could not clean ${program}")
  endif()
endforeach()
set(overrides "${CPACK_TEMPORARY_DIRECTORY}/usr/share/lintian/overrides")
file(MAKE_DIRECTORY "${overrides}")
file(WRITE "${overrides}/zelmo"
     "# Speaker.txt is the program's melody base, read by it at start, not documentation.\n"
     "zelmo: package-contains-documentation-outside-usr-share-doc [usr/share/zelmo/Speaker.txt]\n")

execute_process(COMMAND find "${CPACK_TEMPORARY_DIRECTORY}" -type d -exec chmod 0755 {} +)
execute_process(COMMAND find "${CPACK_TEMPORARY_DIRECTORY}" -type f -exec chmod 0644 {} +)
foreach(program ${stage_programs})
  file(CHMOD "${program}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                      GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
