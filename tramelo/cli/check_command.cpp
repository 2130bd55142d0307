// tramelo-cli check IN.trm [--method M]: the check of the transformation set as text.
#include <cstdio>

#include "cli/listing_report.h"
#include "model/transformation_check.h"

namespace tramelo::cli {

namespace {

int RunCheck(const Args& args)
{
    TListingRequest request;
    if (!ParseListingRequest(args, "check", true, request)) return 1;
    TScene scene;
    if (const int code = LoadListingScene(request, scene)) return code;
    // the check command refuses the same scenes as the listing, with the same words
    if (!CanListTransformations(scene)) {
        std::fprintf(stderr, "%s\n", kNoTransformationsGiven);
        return 2;
    }
    const TTransformationCheck check = FillTransformationCheck(scene);
    const std::string out = ListingReport(check.Boxes, check.Grid);
    return PrintListing(out, request);
}

const RegisterCommand kCheck({"check", "IN.trm [--method M]", RunCheck});

}  // namespace

}  // namespace tramelo::cli
