# Every tour of a scene in FOLDER is a test: the real program plays it, and must log no error. Without a FOLDER these
# are the shipped scenes, played by name. The tour's name says what device plays it, unless its first line
# "# args: ..." does. Pictures go to tours/SCENE/ in the build folder.
function(omvira_tour_tests)
    set(scenes ${PROJECT_SOURCE_DIR}/scenes)
    set(byName TRUE)
    if(ARGC GREATER 0)
        set(scenes ${ARGV0})
        set(byName FALSE)
    endif()
    file(GLOB tours CONFIGURE_DEPENDS ${scenes}/*/*.tour)
    foreach(tour ${tours})
        get_filename_component(name ${tour} NAME_WE)
        get_filename_component(folder ${tour} DIRECTORY)
        get_filename_component(scene ${folder} NAME)
        set(played ${folder})
        if(byName)
            set(played ${scene})
        endif()

        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tour})
        # The program reads the first line itself, as in a user's run; it is looked at here only to leave the
        # device to it when it names one, since the command line's device would win.
        file(STRINGS ${tour} firstLine LIMIT_COUNT 1)
        set(arguments "")
        if(NOT firstLine MATCHES "^# args:.*(--ar|--phone)")
            if(name MATCHES "^ar")
                set(arguments --ar classroom)
            elseif(name MATCHES "^phone")
                set(arguments --phone)
            endif()
        endif()

        add_test(NAME Tour.${scene}.${name}
                 COMMAND omvira ${played} --headless --tour ${tour} --out ${PROJECT_BINARY_DIR}/tours/${scene} ${arguments}
                 WORKING_DIRECTORY ${folder})
        set_tests_properties(Tour.${scene}.${name} PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)error: ")
    endforeach()
endfunction()
