# Every tour of a shipped scene is a test: the real program plays it, and must log no error. The tour's name says
# what device plays it, and a first line "# args: ..." adds arguments. Pictures go to tours/SCENE/ in the build folder.
function(omvira_tour_tests)
    file(GLOB tours CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scenes/*/*.tour)
    foreach(tour ${tours})
        get_filename_component(name ${tour} NAME_WE)
        get_filename_component(folder ${tour} DIRECTORY)
        get_filename_component(scene ${folder} NAME)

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
                 COMMAND omvira ${scene} --headless --tour ${tour} --out ${PROJECT_BINARY_DIR}/tours/${scene} ${arguments}
                 WORKING_DIRECTORY ${folder})
        set_tests_properties(Tour.${scene}.${name} PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)error: ")
    endforeach()
endfunction()
