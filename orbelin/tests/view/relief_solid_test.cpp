/*
 * Tests the closed relief solid and its STL and PLY encodings. Each STL is read back into
 * triangles and checked as a watertight, outward-facing body: every directed edge paired with its
 * reverse, positive signed volume, stored normals agreeing with the winding, and expected bounds.
 * The PLY test reads its header and the fixed-size vertex and face records directly. The last test
 * checks how the format is picked from a file name and that a failed write leaves nothing behind.
 */
#include "view/relief_solid.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

#include "view/mesh_writers.h"

namespace orbelin {
namespace {

MapView PatternView()
{
    MapView view;
    NewFractal(view, 0, nullptr);
    for (int i = 0; i <= 400; ++i)
        for (int j = 0; j <= 400; ++j) view.current->map[i][j] = static_cast<std::uint8_t>((i * 7 + j * 3) % 256);
    // Byte 255 at (0, 0) makes the highest point of the top known.
    view.current->map[0][0] = 255;
    view.current->maxIter = 128;
    return view;
}

float FloatAt(const std::vector<std::uint8_t>& b, std::size_t at)
{
    float v;
    // Reads the bytes as a host float, which matches the file only on a little-endian host.
    std::memcpy(&v, &b[at], 4);
    return v;
}

std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // Little-endian 32-bit read; the top byte is widened first so the shift by 24 stays unsigned.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

using Point = std::array<float, 3>;
struct Triangle {
    Point v[3];
    Point normal;
};

// A binary STL read back as a reader would: header, count, 50-byte records.
std::vector<Triangle> ReadStl(const std::vector<std::uint8_t>& bytes)
{
    std::vector<Triangle> triangles;
    // 80 header bytes and a 4-byte triangle count.
    if (bytes.size() < 84) return triangles;
    const std::uint32_t count = U32At(bytes, 80);
    // The size must match the count exactly, or no triangles are returned.
    if (bytes.size() != 84 + 50 * static_cast<std::size_t>(count)) return triangles;
    for (std::uint32_t t = 0; t < count; ++t) {
        const std::size_t at = 84 + 50 * static_cast<std::size_t>(t);
        Triangle tri;
        // Each 50-byte record holds the normal, three vertices of three floats each, then 2 unread
        // bytes.
        for (int c = 0; c < 3; ++c) tri.normal[c] = FloatAt(bytes, at + 4 * c);
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 3; ++c) tri.v[k][c] = FloatAt(bytes, at + 12 + 12 * k + 4 * c);
        triangles.push_back(tri);
    }
    return triangles;
}

struct SolidCheck {
    // Points are compared as exact floats, so shared vertices must be bit-identical.
    bool closed = true;   // every directed edge meets its reverse exactly once
    // Sum of the signed volumes of the tetrahedra from the origin to each triangle.
    double volume = 0.0;  // positive when the triangles face out
    Point low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    bool normalsAgree = true;
};

SolidCheck Check(const std::vector<Triangle>& triangles)
{
    SolidCheck check;
    std::map<std::pair<Point, Point>, int> edges;
    for (const Triangle& t : triangles) {
        for (int k = 0; k < 3; ++k) {
            // Keys are directed edges, so two triangles listing an edge the same way give a count
            // of 2.
            ++edges[{t.v[k], t.v[(k + 1) % 3]}];
            for (int c = 0; c < 3; ++c) {
                check.low[c] = std::min(check.low[c], t.v[k][c]);
                check.high[c] = std::max(check.high[c], t.v[k][c]);
            }
        }
        const Point& a = t.v[0];
        const Point& b = t.v[1];
        const Point& c = t.v[2];
        // Determinant of the three vertices over 6: the tetrahedron's signed volume.
        check.volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                         a[2] * (b[0] * c[1] - b[1] * c[0])) /
                        6.0;
        const double e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double e2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                             e1[0] * e2[1] - e1[1] * e2[0]};
        // The stored normal must point the way the counter-clockwise winding gives; a zero dot
        // product counts as disagreement.
        if (n[0] * t.normal[0] + n[1] * t.normal[1] + n[2] * t.normal[2] <= 0) check.normalsAgree = false;
    }
    for (const auto& [edge, count] : edges) {
        const auto reverse = edges.find({edge.second, edge.first});
        if (count != 1 || reverse == edges.end() || reverse->second != 1) check.closed = false;
    }
    return check;
}

TEST(ReliefSolid, IsClosedFacesOutAndHasTheExpectedCountsAndBounds)
{
    MapView view = PatternView();
    struct Case {
        int precision;
        double zRatio;
        int quads;
        int reach;  // the last map index sampled
    } cases[] = {{1, 1.0, 400, 400}, {3, 3.0, 133, 399}, {6, 10.0, 66, 396}};
    for (const Case& c : cases) {
        const ReliefSolid solid = BuildReliefSolid(view, c.precision, c.zRatio);
        const std::size_t n = c.quads;
        EXPECT_EQ(solid.quadsPerSide, c.quads);
        EXPECT_EQ(solid.VertexCount(), (n + 1) * (n + 1) + 4 * n + 1);
        // For 400 quads that is 320000 + 4800 triangles.
        EXPECT_EQ(solid.TriangleCount(), 2 * n * n + 12 * n);
        const std::vector<Triangle> stl = ReadStl(EncodeStl(solid));
        ASSERT_EQ(stl.size(), solid.TriangleCount());
        const SolidCheck check = Check(stl);
        EXPECT_TRUE(check.closed) << c.precision;
        EXPECT_TRUE(check.normalsAgree) << c.precision;
        EXPECT_GT(check.volume, 0.0);
        EXPECT_FLOAT_EQ(check.low[0], -100.0f);
        // Map steps are 0.5 apart in x, from -100, so reach 400 ends at 100.
        EXPECT_FLOAT_EQ(check.high[0], c.reach * 0.5f - 100.0f);
        EXPECT_FLOAT_EQ(check.high[1], 100.0f);
        // y runs down from 100 by the same 0.5 per step.
        EXPECT_FLOAT_EQ(check.low[1], 100.0f - c.reach * 0.5f);
        EXPECT_FLOAT_EQ(check.low[2], -2.0f);
        // Byte 255 at map point (0, 0): the relief's 1.25 / Z ratio, of a relief 2 wide.
        EXPECT_FLOAT_EQ(check.high[2], static_cast<float>(125.0 / c.zRatio));
    }
}

TEST(ReliefSolid, PlyCarriesThePositionsColoursAndFaces)
{
    MapView view = PatternView();
    view.style = 4;
    const ReliefSolid solid = BuildReliefSolid(view, 4, 2.0);
    const std::vector<std::uint8_t> bytes = EncodePly(solid);
    const std::string text(bytes.begin(), bytes.end());
    const std::size_t end = text.find("end_header\n");
    ASSERT_NE(end, std::string::npos);
    const std::string header = text.substr(0, end);
    EXPECT_EQ(header.rfind("ply\nformat binary_little_endian 1.0\n", 0), 0u);
    EXPECT_NE(header.find("element vertex " + std::to_string(solid.VertexCount()) + "\n"), std::string::npos);
    EXPECT_NE(header.find("element face " + std::to_string(solid.TriangleCount()) + "\n"), std::string::npos);
    EXPECT_NE(header.find("property uchar red\nproperty uchar green\nproperty uchar blue\n"), std::string::npos);
    // Past the 11 bytes of "end_header\n".
    const std::size_t body = end + 11;
    // A vertex is three floats and three colour bytes (15 bytes); a face is a count byte and three
    // 32-bit indices (13 bytes).
    ASSERT_EQ(bytes.size(), body + solid.VertexCount() * 15 + solid.TriangleCount() * 13);
    // Vertex (a, b) = (2, 5) of the top shows map point (8, 20) in its colour.
    const std::size_t v = 2 * 101 + 5;
    const std::size_t at = body + v * 15;
    EXPECT_FLOAT_EQ(FloatAt(bytes, at), 8 * 0.5f - 100);
    EXPECT_FLOAT_EQ(FloatAt(bytes, at + 4), 100 - 20 * 0.5f);
    const std::uint8_t byte = view.current->map[8][20];
    EXPECT_FLOAT_EQ(FloatAt(bytes, at + 8), static_cast<float>(SolidHeightOf(byte, 2.0)));
    const std::uint32_t colour = ColourOf(view, byte);
    // Red is the low byte of the packed colour, then green, then blue.
    EXPECT_EQ(bytes[at + 12], colour & 0xFF);
    EXPECT_EQ(bytes[at + 13], (colour >> 8) & 0xFF);
    EXPECT_EQ(bytes[at + 14], (colour >> 16) & 0xFF);
    // Every face is a triangle of existing vertices.
    for (std::size_t t = 0; t < solid.TriangleCount(); ++t) {
        const std::size_t f = body + solid.VertexCount() * 15 + t * 13;
        ASSERT_EQ(bytes[f], 3);
        for (int k = 0; k < 3; ++k) ASSERT_LT(U32At(bytes, f + 1 + 4 * k), solid.VertexCount());
    }
}

TEST(MeshWriters, FormatFromTheNameAndFilesWrittenWhole)
{
    MeshFormat format;
    // The extension is matched regardless of case.
    EXPECT_TRUE(MeshFormatOf("a/b.STL", format));
    EXPECT_EQ(format, MeshFormat::Stl);
    EXPECT_TRUE(MeshFormatOf("x.ply", format));
    EXPECT_EQ(format, MeshFormat::Ply);
    EXPECT_FALSE(MeshFormatOf("x.obj", format));
    // A bare "stl" without a dot is not a recognised format.
    EXPECT_FALSE(MeshFormatOf("stl", format));

    namespace fs = std::filesystem;
    // The process id keeps concurrent runs apart.
    const fs::path dir = fs::temp_directory_path() / ("orbelin_mesh_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const ReliefSolid solid = BuildReliefSolid(PatternView(), 6, 3.0);
    ASSERT_TRUE(WriteMeshFile((dir / "r.stl").string(), MeshFormat::Stl, solid));
    EXPECT_EQ(fs::file_size(dir / "r.stl"), 84 + 50 * solid.TriangleCount());
    // Writing into a directory that does not exist fails.
    EXPECT_FALSE(WriteMeshFile((dir / "none" / "r.stl").string(), MeshFormat::Stl, solid));
    // No leftover .part file remains in the test directory.
    EXPECT_FALSE(fs::exists(dir / "r.stl.part"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace orbelin
