# Every tour of a scene in FOLDER is a test: the real program plays it, and must log no error. Without a FOLDER these
# are the shipped scenes, played by name. The tour's name says what device plays it, and a first line "# args: ..."
# adds arguments. Pictures go to tours/SCENE/ in the build folder.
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
        file(READ ${tour} text)
        set(arguments "")
        if(text MATCHES "^# args: ([^\n]*)")
            separate_arguments(arguments UNIX_COMMAND "${CMAKE_MATCH_1}")
        endif()
        if(name MATCHES "^ar" AND NOT "--ar" IN_LIST arguments)
            list(APPEND arguments --ar classroom)
        elseif(name MATCHES "^phone")
            list(APPEND arguments --phone)
        endif()

        add_test(NAME Tour.${scene}.${name}
                 COMMAND omvira ${played} --headless --tour ${tour} --out ${PROJECT_BINARY_DIR}/tours/${scene} ${arguments}
                 WORKING_DIRECTORY ${folder})
        set_tests_properties(Tour.${scene}.${name} PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)error: ")
    endforeach()
endfunction()
