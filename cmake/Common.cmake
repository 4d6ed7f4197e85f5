# Compiler settings and the helpers that every target uses.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOMOC_PATH_PREFIX OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Inline member functions are not exported: each binary has its own copy anyway, and the loader would read their
# names at start.
add_compile_options(-Wall -Wextra -fPIC -fvisibility-inlines-hidden)
# An optimised build is optimised for size: the code of the library and of the shell stays in the phone's memory
# whole, -Os makes it a quarter smaller than -O2 does (about 1 MB less at the peak), and the time of a screen of
# settings goes to Qt's layout and painting, which keep their own optimisation.
string(REGEX REPLACE "-O[0-9s]" "-Os" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x050F00)
if(SETTINGUI_WERROR)
    add_compile_options(-Werror)
endif()
if(SETTINGUI_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(SETTINGUI_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(LLD_LINKER ld.lld)
if(LLD_LINKER)
    add_link_options(-fuse-ld=lld)
endif()

# Every source and header below the given folders.
function(collect_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE sources)
    list(TRANSFORM ARGN APPEND /*.h OUTPUT_VARIABLE headers)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${sources} ${headers})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Lets a target and its users write #include "folder/Header.h" for the given top-level folders and no others.
# This is what keeps the simulator out of the library.
function(expose_folders target)
    set(tree ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${tree})
    foreach(folder IN LISTS ARGN)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${tree}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${tree}>)

    # Without this, AUTOMOC overlooks a header that has been added since the last build.
    get_target_property(sources ${target} SOURCES)
    set_target_properties(${target} PROPERTIES AUTOGEN_TARGET_DEPENDS "${sources}")
endfunction()

function(use_precompiled_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <functional> <list> <map> <memory> <optional> <string> <vector>
        <QApplication> <QComboBox> <QDialog> <QFrame> <QKeyEvent> <QLabel> <QLineEdit> <QPainter> <QPointer> <QTimer>
        ${ARGN})
endfunction()
