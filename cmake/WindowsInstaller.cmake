# The Windows installer Zelmo-<version>.msi, made with wixl beside the zip: a per-user
# package of the same files (packaging/windows/Zelmo.wxs, msi.sh).
find_program(ZELMO_WIXL wixl REQUIRED)
find_program(ZELMO_FAKETIME faketime REQUIRED)
set(ZELMO_MSI_FILE ${CMAKE_BINARY_DIR}/Zelmo-${PROJECT_VERSION}.msi)
set(ZELMO_ICO_FILE ${CMAKE_BINARY_DIR}/platform/win32/zelmo.ico)
add_custom_command(OUTPUT ${ZELMO_MSI_FILE}
  COMMAND sh ${ZELMO_ZIP_TEXTS}/msi.sh ${ZELMO_MSI_FILE} ${PROJECT_VERSION} $<TARGET_FILE:Zelmo>
          ${CMAKE_SOURCE_DIR}/data/Speaker.txt ${ZELMO_LICENSE_FILE} ${ZELMO_ZIP_TEXTS}
          ${ZELMO_ICO_FILE}
  DEPENDS Zelmo ${ZELMO_ZIP_INPUTS} ${ZELMO_ZIP_TEXTS}/msi.sh ${ZELMO_ZIP_TEXTS}/stage.sh
          ${ZELMO_ZIP_TEXTS}/Zelmo.wxs ${ZELMO_ZIP_TEXTS}/forget-autostart.js ${ZELMO_ICO_FILE}
  COMMENT "Making Zelmo-${PROJECT_VERSION}.msi")
add_custom_target(zelmo_windows_installer ALL DEPENDS ${ZELMO_MSI_FILE})
