#pragma once
// Writing the scene's maps as a named entry of a FractInt IFS file.
#include <istream>
#include <string>

#include "files/atomic_file.h"
#include "model/scene.h"

namespace tramelo {

// The entry as appended: an empty line, a comment, "name {", one line of
// a b c d e f p per entity (slots 2..N), "}" and an empty line.
std::string FractIntEntryText(const std::string& name, const TScene& scene);

// The new content of a parameter file: every line copied, except that each
// entry named `name` is dropped up to its "}" and an empty line keeps its
// place; the new entry goes at the end.
std::string ReplaceFractIntEntry(std::istream& file, const std::string& name, const TScene& scene);

// Adds or replaces the entry in the file at `path` (created when missing).
// The file is replaced in one step only when the new content is complete;
// on any failure it stays as it was and the result carries the Czech text.
TWriteResult WriteFractIntEntry(const std::string& path, const std::string& name, const TScene& scene);

}  // namespace tramelo
