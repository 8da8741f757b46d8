set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Settings structs are filled with designated initialisers that name only what differs.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fno-math-errno)
# g++ 12 reports overlaps and overflows inside the standard library's own string and vector code.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds -Wno-maybe-uninitialized)

option(KICKSTAND_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(KICKSTAND_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -Wl,--export-dynamic-symbol=dlclose)
    add_library(keep_drivers OBJECT tests/sanitize/keep_drivers.cpp)
    link_libraries(keep_drivers)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
