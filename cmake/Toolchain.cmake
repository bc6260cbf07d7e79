set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Without fused multiply-add, every build and processor rounds alike, so a headless run repeats exactly.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(OMVIRA_WERROR)
    add_compile_options(-Werror)
endif()

if(OMVIRA_SANITIZE)
    add_compile_options(-fsanitize=${OMVIRA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${OMVIRA_SANITIZE})
    add_library(sanitizer_suppressions OBJECT cmake/SanitizerSuppressions.cpp)
    link_libraries(sanitizer_suppressions)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # Clang 14 cannot compile a coroutine with this check.
        add_compile_options(-fno-sanitize=function)
    endif()
    if(OMVIRA_SANITIZE MATCHES fuzzer)
        # Tracing comparisons slows every frame, to guess words that the mutator already knows.
        add_compile_options(-fno-sanitize-coverage=trace-cmp)
    endif()
endif()
