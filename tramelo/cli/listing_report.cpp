/*
 * Holds the steps the listing commands share, called in order. ParseListingRequest fills the
 * request, and LoadListingScene reads the document and records in the request whether messages
 * appeared. ListingReport builds the text, and PrintListing writes it and turns that record into
 * the exit code.
 */
#include "cli/listing_report.h"

#include <cstdio>

#include "files/document_file.h"

namespace tramelo::cli {

bool ParseListingRequest(const Args& args, const char* command, bool withMethod, TListingRequest& request)
{
    auto usage = [command, withMethod] {
        std::fprintf(stderr, "usage: tramelo-cli %s IN.trm%s\n", command, withMethod ? " [--method M]" : "");
        return false;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        if (withMethod && args[i] == "--method" && i + 1 < args.size()) {
            const std::string& m = args[++i];
            // Only one digit is allowed, so "7", "10" and "-1" are refused.
            if (m.size() != 1 || m[0] < '0' || m[0] > '6') {
                std::fprintf(stderr, "--method: expected 0 to 6, got '%s'\n", m.c_str());
                return false;
            }
            request.Method = m[0] - '0';
        } else if (request.Path.empty() && args[i].rfind("--", 0) != 0) {
            request.Path = args[i];
        } else {
            return usage();
        }
    }
    // Giving no path at all, such as "--method 2" alone, is a usage error.
    return request.Path.empty() ? usage() : true;
}

int LoadListingScene(TListingRequest& request, TScene& scene)
{
    const TDocumentReadResult read = ReadDocumentFile(request.Path, scene);
    for (const std::string& m : read.Messages) std::fprintf(stderr, "%s\n", m.c_str());
    if (!read.Opened) return 1;
    if (read.Rejected) return 2;
    // Set only for a document that opened and was not rejected; the earlier returns leave it
    // false.
    request.MessagesShown = !read.Messages.empty();
    scene.Settings.ProbabilityMethod = static_cast<std::uint8_t>(request.Method);
    return 0;
}

int PrintListing(const std::string& text, const TListingRequest& request)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    return request.MessagesShown ? 2 : 0;
}

std::string ListingReport(const std::vector<TListingBox>& boxes, const std::vector<std::vector<std::string>>& grid)
{
    std::string out;
    for (const TListingBox& box : boxes) out += box.Label + '\t' + box.Text + '\n';
    auto empty = [](const std::vector<std::string>& row) {
        for (const std::string& cell : row)
            if (!cell.empty()) return false;
        return true;
    };
    // Only trailing empty rows are dropped: rows [a], [], [b], [] give three output lines, the
    // middle one empty.
    size_t rows = grid.size();
    while (rows > 0 && empty(grid[rows - 1])) --rows;
    for (size_t r = 0; r < rows; ++r) {
        // Empty cells keep their tabs, so the row ["x", "", ""] prints "x" followed by two tabs.
        for (size_t c = 0; c < grid[r].size(); ++c) out += (c ? "\t" : "") + grid[r][c];
        out += '\n';
    }
    return out;
}

}  // namespace tramelo::cli
