#pragma once
#include "ui/viewer_prompts.h"

class QWidget;

namespace orbelin {

// The prompts answered by the real message boxes and file dialogs.
class QtViewerPrompts final : public ViewerPrompts {
public:
    explicit QtViewerPrompts(QWidget* parent) : parent_(parent) {}
    void Message(const std::string& text) override;
    void Error(const std::string& text) override;
    bool Confirm(const std::string& text) override;
    std::optional<std::string> ChooseOpenFile(const FileChoice& choice) override;
    std::optional<std::string> ChooseSaveFile(const FileChoice& choice) override;
    std::optional<PictureSize> ChoosePictureSize(PictureSize suggested) override;

private:
    QWidget* parent_;
};

}  // namespace orbelin
