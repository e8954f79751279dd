# cmake -DSOURCE=FILE -DDESTINATION=FOLDER -P copy_if_present.cmake
# Copies FILE into FOLDER when FILE exists and the copy differs; does nothing otherwise.
if(EXISTS "${SOURCE}")
  get_filename_component(name "${SOURCE}" NAME)
  file(COPY_FILE "${SOURCE}" "${DESTINATION}/${name}" ONLY_IF_DIFFERENT)
endif()
