# Copies the folder SOURCE to DEST when it exists; a folder not made yet is skipped.
if(IS_DIRECTORY "${SOURCE}")
    file(COPY "${SOURCE}/" DESTINATION "${DEST}")
endif()
