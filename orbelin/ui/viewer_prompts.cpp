/*
 * Appends a default extension to chosen file names that have none.
 */
#include "ui/viewer_prompts.h"

namespace orbelin {

std::string WithDefaultExtension(const std::string& name, const std::string& ext)
{
    const auto slash = name.find_last_of('/');
    const auto base = slash == std::string::npos ? name : name.substr(slash + 1);
    // Only the last component counts: "a.b/map" with "grf" becomes "a.b/map.grf".
    if (ext.empty() || base.find('.') != std::string::npos) return name;
    return name + "." + ext;
}

}  // namespace orbelin
