# Debian ships OpenCV's CMake package only with libopencv-dev, which brings every OpenCV
# module; the modules this project uses come from their own -dev packages, so their
# headers and libraries are found directly. Defines OpenCV::core, ::dnn, ::imgproc and
# ::imgcodecs.
find_path(OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
foreach(module core dnn imgproc imgcodecs)
  if(NOT TARGET OpenCV::${module})
    find_library(OPENCV_${module}_LIBRARY opencv_${module} REQUIRED)
    add_library(OpenCV::${module} UNKNOWN IMPORTED GLOBAL)
    set_target_properties(OpenCV::${module} PROPERTIES
      IMPORTED_LOCATION ${OPENCV_${module}_LIBRARY}
      INTERFACE_INCLUDE_DIRECTORIES ${OPENCV_INCLUDE_DIR})
  endif()
endforeach()
