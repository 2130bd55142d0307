#pragma once
// What the vertex listing window shows, as text: the table of vertices and
// the count, mean point and extremes of the main object.
#include <array>
#include <string>
#include <vector>

#include "model/scene.h"

namespace tramelo {

constexpr int kVertexListingRows = 100;  // heading row and vertices 1..99

struct TVertexListing {
    std::string Count;         // Edit1
    std::string MeanX, MeanY;  // Edit2, Edit3
    std::string MinX, MinY;    // Edit4, Edit5
    std::string MaxX, MaxY;    // Edit6, Edit7
    // Rows 0..99 of the table, three cells each; rows past the last vertex are empty.
    std::vector<std::array<std::string, 3>> Rows;
};

// The listing is refused below two vertices, with this error.
inline constexpr const char* kNoMainObjectGiven = "Základní objekt není zadaný!";
inline bool CanListVertices(const TScene& scene) { return scene.VertexCount > 1; }

// Needs at least one vertex (the mean divides by the count).
TVertexListing ListVertices(const TScene& scene);

}  // namespace tramelo
