#pragma once
// The commands that print what a listing window shows share one shape:
// IN.trm (with --method M where the window computes probabilities) in, one
// line per box and one per grid row out.
#include <string>
#include <vector>

#include "cli/command.h"
#include "model/scene.h"
#include "model/transformation_listing.h"

namespace tramelo::cli {

struct TListingRequest {
    std::string Path;
    int Method = 0;
    bool MessagesShown = false;  // the document opened with a message; the exit code says so
};

// False, with the reason and the usage on standard error, for a wrong line.
bool ParseListingRequest(const Args& args, const char* command, bool withMethod, TListingRequest& request);

// Reads the document and sets the method; 0 when the scene is ready, else
// the exit code, with the reader's messages on standard error.
int LoadListingScene(TListingRequest& request, TScene& scene);

// Writes the listing to standard output; the exit code: 2 when the document
// opened with a message, else 0.
int PrintListing(const std::string& text, const TListingRequest& request);

// "label<TAB>text" per box, then the grid rows up to the last that holds
// anything, cells joined by TAB as the grid shows them.
std::string ListingReport(const std::vector<TListingBox>& boxes, const std::vector<std::vector<std::string>>& grid);

}  // namespace tramelo::cli
