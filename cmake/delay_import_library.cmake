# Turns a MinGW-w64 import library into a delay-import library of the same DLL: the program then loads the DLL
# on its first call into it, not when Windows starts the program.
#   cmake -DDLLTOOL=... -DNM=... -DIMPORT_LIBRARY=libx.a -DOUTPUT=dir/libx.a -P delay_import_library.cmake
execute_process(COMMAND ${DLLTOOL} --identify ${IMPORT_LIBRARY}
    OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${NM} --extern-only --defined-only ${IMPORT_LIBRARY}
    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL " I __imp_[A-Za-z0-9_@?$]+" imports "${symbols}")
list(TRANSFORM imports REPLACE "^ I __imp_" "    ")
list(REMOVE_DUPLICATES imports)
list(SORT imports)
if(NOT imports)
    message(FATAL_ERROR "${IMPORT_LIBRARY} names no function of ${dll}")
endif()
list(JOIN imports "\n" exports)
get_filename_component(folder ${OUTPUT} DIRECTORY)
get_filename_component(library ${OUTPUT} NAME)
get_filename_component(name ${OUTPUT} NAME_WE)
file(WRITE ${OUTPUT}.def "LIBRARY \"${dll}\"\nEXPORTS\n${exports}\n")
# dlltool names the library's members and symbols after the output's path and its temporary files: from the
# library's own folder, with a fixed prefix, every build folder gives the same bytes.
execute_process(COMMAND ${DLLTOOL} --temp-prefix ${name} --input-def ${library}.def --output-delaylib ${library}
    WORKING_DIRECTORY ${folder}
    COMMAND_ERROR_IS_FATAL ANY)
