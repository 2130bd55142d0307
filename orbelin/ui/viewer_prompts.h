#pragma once
// Everything Orbelin's windows ask of the person goes through this interface:
// the real windows answer with dialogs, tests answer with scripts.
#include <optional>
#include <string>

#include "view/picture_grid.h"

namespace orbelin {

struct FileChoice {
    std::string Filter;      // e.g. "Fraktálová grafika (*.grf)|*.grf"
    std::string DefaultExt;  // without the dot, added when the name has no extension
};

class ViewerPrompts {
public:
    virtual ~ViewerPrompts() = default;
    virtual void Message(const std::string& text) = 0;  // plain box, caption "Orbelin"
    virtual void Error(const std::string& text) = 0;    // "Error"
    // "Confirm" box with "&Yes" / "&No"; true on yes.
    virtual bool Confirm(const std::string& text) = 0;
    // File dialogs; nothing when cancelled.
    virtual std::optional<std::string> ChooseOpenFile(const FileChoice& choice) = 0;
    virtual std::optional<std::string> ChooseSaveFile(const FileChoice& choice) = 0;
    // The size of a large 2D picture, starting from the suggested one;
    // nothing when cancelled.  Without a dialog the suggestion is taken.
    virtual std::optional<PictureSize> ChoosePictureSize(PictureSize suggested) { return suggested; }
};

// The name with ".ext" appended when its last path component has no extension.
std::string WithDefaultExtension(const std::string& name, const std::string& ext);

}  // namespace orbelin
