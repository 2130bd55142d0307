// tramelo-cli vertices IN.trm: the vertex listing as text.
#include <cstdio>

#include "cli/listing_report.h"
#include "model/vertex_listing.h"

namespace tramelo::cli {

namespace {

int RunVertices(const Args& args)
{
    TListingRequest request;
    if (!ParseListingRequest(args, "vertices", false, request)) return 1;
    TScene scene;
    if (const int code = LoadListingScene(request, scene)) return code;
    if (!CanListVertices(scene)) {
        std::fprintf(stderr, "%s\n", kNoMainObjectGiven);
        return 2;
    }
    const TVertexListing l = ListVertices(scene);
    // every box has its own label; the summary labels repeat as the window shows them
    const std::vector<TListingBox> boxes = {
        {"Počet vrcholů:", l.Count},
        {"X:", l.MeanX},
        {"Y:", l.MeanY},
        {"X:", l.MinX},
        {"Y:", l.MinY},
        {"X:", l.MaxX},
        {"Y:", l.MaxY},
    };
    std::vector<std::vector<std::string>> grid;
    for (const auto& row : l.Rows) grid.emplace_back(row.begin(), row.end());
    const std::string out = ListingReport(boxes, grid);
    return PrintListing(out, request);
}

const RegisterCommand kVertices({"vertices", "IN.trm", RunVertices});

}  // namespace

}  // namespace tramelo::cli
