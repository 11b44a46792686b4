# Debian's compiler and linker flags, as dpkg-buildflags gives them with every
# hardening feature on: fortified functions, the strong stack protector, format
# checks, a read-only relocation table bound at start-up, and the source folder
# mapped to "." in what the compiler writes. The optimisation level of the build
# type stays in force (it comes after them on the command line); a Debug build
# keeps its own flags, since fortified functions need optimisation, and so does
# the browser page, whose WebAssembly has no stack protector to link.
option(ZV_DEBIAN_FLAGS "Build with Debian's hardening flags (dpkg-buildflags)" ON)
find_program(ZV_DPKG_BUILDFLAGS dpkg-buildflags)
if(ZV_DEBIAN_FLAGS AND NOT ZV_SANITIZE AND NOT ZV_FUZZ AND NOT ZV_WEB
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    if(NOT ZV_DPKG_BUILDFLAGS)
        message(FATAL_ERROR "dpkg-buildflags (package dpkg-dev) is missing; "
            "-DZV_DEBIAN_FLAGS=OFF builds without Debian's flags")
    endif()
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${ZV_DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE ZV_DEB_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    # A build folder outside the source maps to "build", so that its generated
    # sources leave no trace of where it was either.
    string(PREPEND CMAKE_CXX_FLAGS "${ZV_DEB_CPPFLAGS} ${ZV_DEB_CXXFLAGS} "
        "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build ")
    string(PREPEND CMAKE_EXE_LINKER_FLAGS "${ZV_DEB_LDFLAGS} ")
    string(PREPEND CMAKE_SHARED_LINKER_FLAGS "${ZV_DEB_LDFLAGS} ")
endif()
