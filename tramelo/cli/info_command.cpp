// tramelo-cli info IN.trm: the information listing as the help window shows it.
#include <cstdio>
#include <ctime>

#include "cli/listing_report.h"
#include "model/info_listing.h"

namespace tramelo::cli {

namespace {

std::string Now()
{
    const std::time_t t = std::time(nullptr);
    char text[64];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", std::localtime(&t));
    return text;
}

int RunInfo(const Args& args)
{
    TListingRequest request;
    if (!ParseListingRequest(args, "info", false, request)) return 1;
    TScene scene;
    if (const int code = LoadListingScene(request, scene)) return code;
    // one line per line of the window, without the carriage returns
    std::string out;
    for (const char c : InfoListing(scene, Now()))
        if (c != '\r') out += c;
    out += '\n';
    return PrintListing(out, request);
}

const RegisterCommand kInfo({"info", "IN.trm", RunInfo});

}  // namespace

}  // namespace tramelo::cli
