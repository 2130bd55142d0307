/*
 * Appends the extension unless the name already contains it somewhere.
 */
#include "files/extension_rule.h"

namespace tramelo {

std::string WithExtension(const std::string& name, const std::string& extension)
{
    return name.find(extension) == std::string::npos ? name + extension : name;
}

}  // namespace tramelo
