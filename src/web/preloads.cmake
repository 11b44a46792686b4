# Writes the page's index.html from its source with, in place of the line
# "<!-- preloads -->", a link for every module of the page's script: the
# browser fetches them all at once, beside the game, instead of one import
# after another.
#   cmake -DSOURCE=index.html -DOUT=index.html -P preloads.cmake
get_filename_component(page ${SOURCE} DIRECTORY)
file(GLOB modules RELATIVE ${page} ${page}/*.js)
list(SORT modules)
set(links "")
foreach(module ${modules})
    if(NOT module STREQUAL "main.js")
        string(APPEND links "<link rel=\"modulepreload\" href=\"${module}\">\n")
    endif()
endforeach()
file(READ ${SOURCE} html)
string(REPLACE "<!-- preloads -->\n" "${links}" html "${html}")
file(WRITE ${OUT} "${html}")
