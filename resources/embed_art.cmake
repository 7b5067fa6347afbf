# Writes the C++ source that carries the checked-in pictures as byte arrays, so the executable
# stays one file on every platform without a host tool of our own. Run as
#   cmake -D ART_FOLDER=<folder> -D OUTPUT=<file.cpp> -D NAMES=A,B -P embed_art.cmake
# where each name N is the file <folder>/N.bmp.
string(REPLACE "," ";" NAMES "${NAMES}")
set(arrays "")
set(entries "")
foreach(name ${NAMES})
  file(READ "${ART_FOLDER}/${name}.bmp" bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  # Sixteen bytes a line keep the source readable.
  string(REPEAT "0x..," 16 line)
  string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "const unsigned char k${name}[] = {\n    ${bytes}};\n")
  string(APPEND entries "    {\"${name}\", k${name}, sizeof k${name}},\n")
endforeach()
file(WRITE "${OUTPUT}.new" "// Made by resources/embed_art.cmake from resources/art/; do not edit.
#include \"resources/embedded_pictures.h\"

namespace {
${arrays}}  // namespace

const EmbeddedPicture kEmbeddedPictures[] = {
${entries}};
const size_t kEmbeddedPictureCount = sizeof kEmbeddedPictures / sizeof kEmbeddedPictures[0];
")
# Only a changed source is rewritten, so an unchanged picture rebuilds nothing.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
