# Windows looks for a DLL that is not one of its Known DLLs in the program's own folder first, so a program that
# imports one at load time runs whatever file of that name lies beside it (the zip is unpacked where browsers
# save files). The program imports only Known DLLs at load time and delay-loads the DLLs below, which its
# start-up then finds in the system folder alone (SetDefaultDllDirectories in src/app/windows/). The list is
# what the static Qt imports beyond the Known DLLs; tests/windows_imports.sh fails on any other.
set(KAZETORI_DELAY_LOADED_DLLS authz dwmapi dwrite dxgi d3d9 d3d11 netapi32 userenv uxtheme version winmm wtsapi32)
# For tests/windows_check.sh, which plants a DLL of each of these names beside the program.
list(JOIN KAZETORI_DELAY_LOADED_DLLS "\n" delay_loaded)
file(WRITE ${PROJECT_BINARY_DIR}/delay_loaded_dlls.txt "${delay_loaded}\n")

# Links `target` against delay-import libraries of those DLLs: found first on the library path, they stand in
# for MinGW-w64's own import libraries, which Qt's targets name.
function(kazetori_delay_load target)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/delay-load)
    set(libraries)
    foreach(dll IN LISTS KAZETORI_DELAY_LOADED_DLLS)
        # Where the compiler's own link would find it.
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${dll}.a
            OUTPUT_VARIABLE KAZETORI_IMPORT_LIBRARY_${dll} OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${KAZETORI_IMPORT_LIBRARY_${dll}}")
            message(FATAL_ERROR "MinGW-w64 has no import library of ${dll}.dll (lib${dll}.a)")
        endif()
        set(library ${folder}/lib${dll}.a)
        add_custom_command(OUTPUT ${library}
            COMMAND ${CMAKE_COMMAND} -DDLLTOOL=${CMAKE_DLLTOOL} -DNM=${CMAKE_NM}
                -DIMPORT_LIBRARY=${KAZETORI_IMPORT_LIBRARY_${dll}} -DOUTPUT=${library}
                -P ${PROJECT_SOURCE_DIR}/cmake/delay_import_library.cmake
            DEPENDS ${KAZETORI_IMPORT_LIBRARY_${dll}} ${PROJECT_SOURCE_DIR}/cmake/delay_import_library.cmake
            COMMENT "Making a delay-import library of ${dll}.dll"
            VERBATIM)
        list(APPEND libraries ${library})
    endforeach()
    add_custom_target(${target}_delay_load DEPENDS ${libraries})
    add_dependencies(${target} ${target}_delay_load)
    file(MAKE_DIRECTORY ${folder})
    # Named from the build folder, where the link runs: the linker orders the import tables by the libraries'
    # paths, so an absolute path would make each build folder's program different.
    file(RELATIVE_PATH relative_folder ${CMAKE_BINARY_DIR} ${folder})
    target_link_options(${target} PRIVATE -L${relative_folder})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${libraries})
endfunction()
