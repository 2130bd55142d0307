#pragma once
#include <QDialog>
#include <functional>

#include "ui/option_lists.h"

class QComboBox;
class QPushButton;
class QTabWidget;

namespace orbelin {

// "Nastavení": the seven viewer settings on three pages.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    // Takes the chosen settings; `save` asks for the settings file as well.
    using Apply = std::function<void(const SettingsRecord& settings, bool save)>;

    OptionsDialog(Apply apply, QWidget* parent = nullptr);

    // Selects the items of the current values and shows the dialog modally.
    int Open(const SettingsRecord& current);
    SettingsRecord Chosen() const;

    QTabWidget* pageTabs;
    QComboBox* iterationsCombo;
    QComboBox* limitCombo;
    QComboBox* accuracyCombo;
    QComboBox* styleCombo;
    QComboBox* zRatioCombo;
    QComboBox* panStepCombo;
    QComboBox* zoomRatioCombo;
    QPushButton* acceptButton;
    QPushButton* cancelButton;
    QPushButton* saveButton;

private:
    Apply apply_;
    OptionIndices opened_;  // what a list left with unknown typed text falls back to
};

}  // namespace orbelin
