# The time that stands for "when this was made" in everything the build writes
# (embedded resources, the package's archive members): SOURCE_DATE_EPOCH when
# the caller sets it, else the time of the last commit, so that two builds of
# the same commit give the same bytes wherever and whenever they run.
set(ZV_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(NOT ZV_SOURCE_DATE_EPOCH)
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
            OUTPUT_VARIABLE ZV_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
            ERROR_QUIET)
    endif()
endif()
