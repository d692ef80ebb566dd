# Fails when the .ts files lag behind the code, that is when lupdate would change one of them
# (a text added, changed or removed in the code without the files following), and when
# lrelease would not build them in full (an unfinished or missing translation, any warning).
# lupdate runs on copies, so the check never writes the source tree.
#
#   cmake -DLUPDATE=PROGRAM -DLRELEASE=PROGRAM -DSOURCES=LIST_FILE "-DTS_FILES=A.ts;B.ts"
#         "-DOPTIONS=LUPDATE_OPTIONS" -DWORK=SCRATCH_FOLDER -P CheckTsFiles.cmake
#
# LIST_FILE names the sources and the include folders (-IFOLDER), one a line, as the build's
# own update does.

set(failures "")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(copies "")
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    configure_file(${ts} ${WORK}/${name} COPYONLY)
    list(APPEND copies ${WORK}/${name})
endforeach()

# Every line but lupdate's own report is a warning about a text it cannot take in.
execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES} -ts ${copies}
    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
string(REGEX REPLACE "Updating '[^\n]*'\\.\\.\\.\n" "" warnings "${said}")
string(REGEX REPLACE " *Found [0-9]+ source text\\(s\\) \\([0-9]+ new and [0-9]+ already existing\\)\n" "" warnings "${warnings}")
string(REGEX REPLACE " *Removed [0-9]+ obsolete entries\n" "" warnings "${warnings}")
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    string(APPEND failures "lupdate (status ${status}) said:\n${said}\n")
endif()

foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(READ ${ts} original)
    file(READ ${WORK}/${name} updated)
    if(NOT original STREQUAL updated)
        string(APPEND failures "${name} lags behind the code: lupdate would change it.\n")
    endif()
    # On the updated copy, so a text the file lacks counts as unfinished too.
    execute_process(COMMAND ${LRELEASE} ${WORK}/${name} -qm ${WORK}/${name}.qm
        RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(NOT status EQUAL 0 OR NOT said MATCHES
            "^Updating '[^\n]*'\\.\\.\\.\n *Generated ([0-9]+) translation\\(s\\) \\(([0-9]+) finished and 0 unfinished\\)\n$"
            OR NOT CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2)
        string(APPEND failures "${name} is not translated in full; lrelease said:\n${said}\n")
    endif()
endforeach()

if(NOT failures STREQUAL "")
    message(FATAL_ERROR "${failures}"
        "Gather the texts with `cmake --build BUILD --target update_translations`, then "
        "translate what is unfinished in translations/*.ts (Qt Linguist, or any text editor).")
endif()
