# Writes recipe_hashes.cpp: one hash for each folder of the baker, so that changed code bakes its own outputs again.
# The tests make nothing, and are no part of the bake.
file(GLOB folders RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
list(REMOVE_ITEM folders tests)
foreach(folder ${folders})
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  set(hashes "")
  foreach(file ${files})
    file(SHA1 ${file} hash)
    string(APPEND hashes ${hash})
  endforeach()
  if(files)
    string(SHA1 hash ${hashes})
    string(APPEND rows "  if (folder == \"${folder}\") return \"${hash}\";\n")
  endif()
endforeach()

file(WRITE recipe_hashes.cpp "#include <stdexcept>
#include \"core/job.h\"
std::string baker::Recipe(const std::string& folder) {
${rows}  throw std::logic_error(\"the baker has no folder \" + folder);
}
")
