#pragma once
// The relief solid as files for other programs: binary STL (for 3D printing;
// triangles with their outward normals) and binary little-endian PLY with a
// colour per vertex (for modelling programs).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "view/relief_solid.h"

namespace orbelin {

std::vector<std::uint8_t> EncodeStl(const ReliefSolid& solid);
std::vector<std::uint8_t> EncodePly(const ReliefSolid& solid);

enum class MeshFormat { Stl, Ply };
// By the name's extension, ignoring case; nothing for any other name.
bool MeshFormatOf(const std::string& path, MeshFormat& format);
// Writes the file whole or leaves any file of that name as it was, with the
// safeguards of WriteFileBytesReason.  Nothing, or the Czech reason.
std::optional<std::string> WriteMeshFileReason(const std::string& path, MeshFormat format, const ReliefSolid& solid);
bool WriteMeshFile(const std::string& path, MeshFormat format, const ReliefSolid& solid);

}  // namespace orbelin
