// tramelo-cli listing IN.trm [--method M]: the transformation listing as text.
#include <cstdio>

#include "cli/listing_report.h"
#include "model/transformation_listing.h"

namespace tramelo::cli {

namespace {

// Exits with the parser's 1, or passes on LoadListingScene's nonzero code. A scene that
// CanListTransformations rejects gives 2; otherwise the boxes and grid are printed. PrintListing
// still returns 2 when the document opened with messages.
int RunListing(const Args& args)
{
    TListingRequest request;
    if (!ParseListingRequest(args, "listing", true, request)) return 1;
    TScene scene;
    if (const int code = LoadListingScene(request, scene)) return code;
    if (!CanListTransformations(scene)) {
        std::fprintf(stderr, "%s\n", kNoTransformationsGiven);
        return 2;
    }
    const TTransformationListing listing = FillTransformationListing(scene);
    const std::string out = ListingReport(listing.Boxes, listing.Grid);
    return PrintListing(out, request);
}

const RegisterCommand kListing({"listing", "IN.trm [--method M]", RunListing});

}  // namespace

}  // namespace tramelo::cli
