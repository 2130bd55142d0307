/*
 * Turns a ReliefSolid's flat position, colour and index arrays into binary STL or PLY bytes and
 * writes them through WriteFileBytesReason, with the format picked by the file name's extension.
 * Every number is put out byte by byte, least significant first, so the bytes do not depend on the
 * host's byte order. STL repeats each triangle's three corners beside a computed unit normal; PLY
 * lists each vertex once with its colour, and faces refer to vertices by index.
 */
#include "view/mesh_writers.h"

#include "view/file_bytes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace orbelin {

namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    // Low byte first: 0x01020304 goes out as 04 03 02 01.
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

void PutFloat(std::vector<std::uint8_t>& out, float v)
{
    std::uint32_t bits;
    // memcpy takes the float's bit pattern without breaking aliasing rules; it is then written
    // like any 32-bit integer.
    std::memcpy(&bits, &v, sizeof bits);
    PutU32(out, bits);
}

void PutText(std::vector<std::uint8_t>& out, const std::string& text)
{
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

std::vector<std::uint8_t> EncodeStl(const ReliefSolid& solid)
{
    std::vector<std::uint8_t> out;
    const std::size_t count = solid.TriangleCount();
    // 84 bytes of header and count, then 50 per triangle: 12 floats of 4 bytes and a 2-byte
    // attribute count.
    out.reserve(84 + count * 50);
    // The header must not begin with "solid": readers would take the file for text.
    std::string header = "Orbelin relief, binary STL";
    // Padded with spaces to STL's fixed 80-byte header.
    header.resize(80, ' ');
    PutText(out, header);
    PutU32(out, static_cast<std::uint32_t>(count));
    for (std::size_t t = 0; t < count; ++t) {
        const float* v[3];
        // Each index selects three consecutive floats of positions, one corner.
        for (int k = 0; k < 3; ++k) v[k] = &solid.positions[3 * static_cast<std::size_t>(solid.triangles[3 * t + k])];
        double e1[3], e2[3];
        for (int c = 0; c < 3; ++c) {
            e1[c] = static_cast<double>(v[1][c]) - v[0][c];
            e2[c] = static_cast<double>(v[2][c]) - v[0][c];
        }
        // Cross product of the two edges, worked in double; its direction follows the corner
        // order, so the normal follows the triangle's winding.
        double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        // A degenerate triangle, with zero length, gets a zero normal instead of a division by
        // zero.
        for (double& c : n) c = length > 0 ? c / length : 0.0;
        for (double c : n) PutFloat(out, static_cast<float>(c));
        for (const float* p : v)
            for (int c = 0; c < 3; ++c) PutFloat(out, p[c]);
        out.push_back(0);  // attribute byte count
        out.push_back(0);
    }
    return out;
}

std::vector<std::uint8_t> EncodePly(const ReliefSolid& solid)
{
    std::vector<std::uint8_t> out;
    PutText(out, "ply\nformat binary_little_endian 1.0\ncomment Orbelin relief\n");
    PutText(out, "element vertex " + std::to_string(solid.VertexCount()) + "\n");
    PutText(out, "property float x\nproperty float y\nproperty float z\n");
    PutText(out, "property uchar red\nproperty uchar green\nproperty uchar blue\n");
    PutText(out, "element face " + std::to_string(solid.TriangleCount()) + "\n");
    PutText(out, "property list uchar int vertex_indices\nend_header\n");
    for (std::size_t v = 0; v < solid.VertexCount(); ++v) {
        for (int c = 0; c < 3; ++c) PutFloat(out, solid.positions[3 * v + c]);
        for (int c = 0; c < 3; ++c) out.push_back(solid.colours[3 * v + c]);
    }
    for (std::size_t t = 0; t < solid.TriangleCount(); ++t) {
        // Each face is a list whose uchar count is 3, followed by three 32-bit indices, as the
        // header declares.
        out.push_back(3);
        for (int k = 0; k < 3; ++k) PutU32(out, solid.triangles[3 * t + k]);
    }
    return out;
}

bool MeshFormatOf(const std::string& path, MeshFormat& format)
{
    std::string ext = std::filesystem::path(path).extension().string();
    // Lower-cased so ".STL" and ".Ply" count too; passing each byte as unsigned char keeps tolower
    // defined for bytes above 127.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".stl") {
        format = MeshFormat::Stl;
        return true;
    }
    if (ext == ".ply") {
        format = MeshFormat::Ply;
        return true;
    }
    // On false, format is left as it was.
    return false;
}

std::optional<std::string> WriteMeshFileReason(const std::string& path, MeshFormat format, const ReliefSolid& solid)
{
    // Any format other than Stl is encoded as PLY.
    return WriteFileBytesReason(path, format == MeshFormat::Stl ? EncodeStl(solid) : EncodePly(solid));
}

bool WriteMeshFile(const std::string& path, MeshFormat format, const ReliefSolid& solid)
{
    // Only success or failure; the reason is dropped.
    return !WriteMeshFileReason(path, format, solid);
}

}  // namespace orbelin
