#pragma once
// The real dialogs behind TPrompts: the four message boxes with their
// framework captions, the plain box, the colour and file choosers.
#include <QString>

#include "model/prompts.h"

class QWidget;

namespace tramelo {

class QtPrompts : public TPrompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    bool Confirm(const std::string& text) override;
    TSaveAnswer AskSaveChanges(const std::string& text) override;
    void Error(const std::string& text) override;
    void Information(const std::string& text) override;
    void Warning(const std::string& text) override;
    void Message(const std::string& text) override;
    void DefaultError(const std::string& text) override;
    std::optional<std::uint32_t> ChooseColour(std::uint32_t initial) override;
    std::optional<std::string> ChooseOpenFile(const TFileChoice& choice) override;
    std::optional<std::string> ChooseSaveFile(const TFileChoice& choice) override;

private:
    QWidget* parent_;
};

// "Name|*.ext|Other|*.a;*.b" to the Qt form "Name (*.ext);;Other (*.a *.b)".
QString QtFileFilter(const std::string& filter);

// The application's default error box: caption "Tramelo", stop icon, OK.
void ShowDefaultError(QWidget* parent, const QString& text);

}  // namespace tramelo
