#pragma once
// The program's own help: eighteen fixed pages, each reachable from its item
// under "Nápověda k jednotlivým oknům" and from the help button of the window
// it describes.
#include <optional>
#include <string>
#include <string_view>

namespace tramelo {

enum class THelpPage {
    MainWindow,
    EditWindow,
    OutputWindow,
    EditMenu,
    ViewChange,
    Export,
    FractIntExport,
    Import,
    Probabilities,
    Check,
    TransformationListing,
    VertexListing,
    GridStep,
    CalculationOptions,
    OutputTransformations,
    UniversalTransformation,
    CheckPicture,
    Author,
};
inline constexpr int kHelpPageCount = 18;

struct THelpPageInfo {
    const char* Title;        // the first line of the page
    const char* MenuCaption;  // item under "Nápověda k jednotlivým oknům"; nullptr for the author page
    bool Centred;             // the author page only
    const char* Body;         // paragraphs separated by empty lines
};

const THelpPageInfo& HelpPageInfo(THelpPage page);
// The page whose title is exactly `title`.
std::optional<THelpPage> HelpPageByTitle(std::string_view title);

// The page as the help window shows it: an empty line, the title, an empty
// line, then the paragraphs.
std::string HelpPageText(THelpPage page);

}  // namespace tramelo
