# Run as a script: writes the files of FOLDER into OUTPUT, a source file that defines BuiltInShaderFiles().

file(GLOB files RELATIVE ${FOLDER} ${FOLDER}/*.shader ${FOLDER}/*.glsl)
set(entries "")
foreach(name IN LISTS files)
    file(READ ${FOLDER}/${name} text)
    string(APPEND entries "        {\"${name}\", R\"glsl(${text})glsl\"},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"engine/render/ShaderSource.h\"

std::span<const vorpel::ShaderFile> vorpel::BuiltInShaderFiles() {
    static constexpr ShaderFile files[] = {
${entries}    };
    return files;
}
")
