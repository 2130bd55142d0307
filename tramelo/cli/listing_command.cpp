// tramelo-cli listing IN.trm [--method M]: the transformation listing as text.
#include <cstdio>
#include <string>

#include "cli/command.h"
#include "files/document_file.h"
#include "model/transformation_listing.h"

namespace tramelo::cli {

namespace {

bool ParseMethod(const std::string& text, int& method)
{
    if (text.size() != 1 || text[0] < '0' || text[0] > '6') return false;
    method = text[0] - '0';
    return true;
}

int RunListing(const Args& args)
{
    std::string path;
    int method = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--method" && i + 1 < args.size()) {
            if (!ParseMethod(args[++i], method)) {
                std::fprintf(stderr, "--method: expected 0 to 6, got '%s'\n", args[i].c_str());
                return 1;
            }
        } else if (path.empty() && args[i].rfind("--", 0) != 0) {
            path = args[i];
        } else {
            std::fprintf(stderr, "usage: tramelo-cli listing IN.trm [--method M]\n");
            return 1;
        }
    }
    if (path.empty()) {
        std::fprintf(stderr, "usage: tramelo-cli listing IN.trm [--method M]\n");
        return 1;
    }

    TScene scene;
    const TDocumentReadResult read = ReadDocumentFile(path, scene);
    for (const std::string& m : read.Messages) std::fprintf(stderr, "%s\n", m.c_str());
    if (!read.Opened) return 1;
    if (read.Rejected) return 2;

    scene.Settings.ProbabilityMethod = static_cast<std::uint8_t>(method);
    if (!CanListTransformations(scene)) {
        std::fprintf(stderr, "%s\n", kNoTransformationsGiven);
        return 2;
    }
    const TTransformationListing listing = FillTransformationListing(scene);
    std::string out;
    for (const TListingBox& box : listing.Boxes) out += box.Label + '\t' + box.Text + '\n';
    size_t rows = listing.Grid.size();
    auto empty = [](const std::vector<std::string>& row) {
        for (const std::string& cell : row)
            if (!cell.empty()) return false;
        return true;
    };
    while (rows > 0 && empty(listing.Grid[rows - 1])) --rows;
    for (size_t r = 0; r < rows; ++r) {
        for (size_t c = 0; c < listing.Grid[r].size(); ++c) out += (c ? "\t" : "") + listing.Grid[r][c];
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

const RegisterCommand kListing({"listing", "IN.trm [--method M]", RunListing});

}  // namespace

}  // namespace tramelo::cli
