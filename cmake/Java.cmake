# vorpel_java_classes(FOLDER OUTPUT source...) compiles Java sources into FOLDER. OUTPUT is one of the class files, for
# other rules to depend on. The sources may use the engine's class, which is not compiled along with them.
function(vorpel_java_classes folder output)
    add_custom_command(OUTPUT ${folder}/${output}
        COMMAND ${Java_JAVAC_EXECUTABLE} --release 11 -encoding UTF-8 -Xlint:all -Werror -implicit:none
            -sourcepath ${PROJECT_SOURCE_DIR}/src/engine/java -d ${folder} ${ARGN}
        DEPENDS ${ARGN} COMMENT "Compiling ${output}" VERBATIM)
endfunction()

# The engine's one Java class goes into the program as an array, so that nothing has to be installed beside it.
function(vorpel_embed_java_class target source)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/java)
    vorpel_java_classes(${folder} org/vorpel/Engine.class ${source})
    add_custom_command(OUTPUT ${folder}/Engine.class.inc
        COMMAND ${CMAKE_COMMAND} -DFROM=${folder}/org/vorpel/Engine.class -DTO=${folder}/Engine.class.inc
            -P ${PROJECT_SOURCE_DIR}/cmake/ListBytes.cmake
        DEPENDS ${folder}/org/vorpel/Engine.class VERBATIM)
    target_sources(${target} PRIVATE ${folder}/Engine.class.inc)
    target_include_directories(${target} PRIVATE ${folder})
endfunction()
