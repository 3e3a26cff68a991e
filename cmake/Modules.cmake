# qx_module(<folder> [PUBLIC <libraries>...] [PRIVATE <libraries>...])
#
# Makes the library qx::<last part of folder> from every source file below the folder. A main.cpp belongs to
# an executable and is left out.
function(qx_module folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
    cmake_path(GET folder FILENAME name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(qx_${name} STATIC ${sources})
    target_include_directories(qx_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(qx_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    add_library(qx::${name} ALIAS qx_${name})
endfunction()
