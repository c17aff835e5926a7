# Runs the sample bank builder after it is built: it writes the sample
# installation beside the program (the data folder, examdata/, the menu file,
# cursor files, ver.txt and an empty ksdata/). The stamp makes it run again
# whenever the builder changes.
set(SAMPLEBANK_STAMP ${CMAKE_BINARY_DIR}/samplebank.stamp)
add_custom_command(
    OUTPUT ${SAMPLEBANK_STAMP}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:samplebank> ${CMAKE_BINARY_DIR}/bin
    COMMAND ${CMAKE_COMMAND} -E touch ${SAMPLEBANK_STAMP}
    DEPENDS samplebank
    COMMENT "Writing the sample question bank into ${CMAKE_BINARY_DIR}/bin"
    VERBATIM)
add_custom_target(samplebank-data ALL DEPENDS ${SAMPLEBANK_STAMP})
