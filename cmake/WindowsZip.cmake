# The zip that users unpack on Windows, made with the program: one folder Zelmo/ with the
# program, the melody base, the licence, the runtime's notices and a README in Russian.
# ZELMO_LICENSE_FILE: the licence put in as LICENSE.txt (the project's LICENSE by default).
find_program(ZELMO_ZIP zip REQUIRED)
set(ZELMO_LICENSE_FILE ${CMAKE_SOURCE_DIR}/LICENSE CACHE FILEPATH "The licence of the Windows zip")
set(ZELMO_ZIP_FILE ${CMAKE_BINARY_DIR}/Zelmo-windows.zip)
set(ZELMO_ZIP_TEXTS ${CMAKE_SOURCE_DIR}/packaging/windows)
set(ZELMO_ZIP_INPUTS ${CMAKE_SOURCE_DIR}/data/Speaker.txt ${ZELMO_ZIP_TEXTS}/README.txt
                     ${ZELMO_ZIP_TEXTS}/NOTICES.txt ${ZELMO_ZIP_TEXTS}/pack.sh
                     ${ZELMO_ZIP_TEXTS}/stage.sh ${ZELMO_LICENSE_FILE})
# The files in the zip and the installer carry the time of the last commit: both are made
# again after each commit, which writes to the checkout's log of HEAD.
execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} rev-parse --path-format=absolute
                        --git-path logs/HEAD
                OUTPUT_VARIABLE ZELMO_COMMIT_LOG OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(ZELMO_COMMIT_LOG AND EXISTS ${ZELMO_COMMIT_LOG})
  list(APPEND ZELMO_ZIP_INPUTS ${ZELMO_COMMIT_LOG})
endif()
add_custom_command(OUTPUT ${ZELMO_ZIP_FILE}
  COMMAND sh ${ZELMO_ZIP_TEXTS}/pack.sh ${ZELMO_ZIP_FILE} $<TARGET_FILE:Zelmo>
          ${CMAKE_SOURCE_DIR}/data/Speaker.txt ${ZELMO_LICENSE_FILE} ${ZELMO_ZIP_TEXTS}
  DEPENDS Zelmo ${ZELMO_ZIP_INPUTS}
  COMMENT "Packing Zelmo-windows.zip")
add_custom_target(zelmo_windows_zip ALL DEPENDS ${ZELMO_ZIP_FILE})
