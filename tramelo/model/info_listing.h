#pragma once
// The information listing: the program's limits and the current scene and
// settings as one CR LF text for a fixed-pitch font.
#include <string>

#include "model/scene.h"

namespace tramelo {

extern const char* const kProgramAuthor;

// `dateTime` is the current date and time as the user's locale writes them.
std::string InfoListing(const TScene& scene, const std::string& dateTime);

}  // namespace tramelo
