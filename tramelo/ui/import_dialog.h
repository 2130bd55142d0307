#pragma once
// The import dialog: the entry to load, the shape of the main object and
// whether the file's probabilities become the entered ones too.  OK waits
// until an entry is chosen.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "files/fractint_import.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tramelo {

class RadioGroup;

class ImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ImportDialog(QWidget* parent);

    // Lists the names, shows the dialog modally; what to load on OK.
    std::optional<TImportOptions> Choose(const std::vector<std::string>& names);
    void SetNames(const std::vector<std::string>& names);
    // What the controls choose now.
    TImportOptions Options() const;

    QLabel* promptLabel;
    QListWidget* nameList;
    RadioGroup* shapeGroup;            // shape of the main object
    RadioGroup* userProbabilityGroup;  // entered probabilities: yes / no
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* helpButton;

signals:
    void HelpRequested(const QString& title);
};

}  // namespace tramelo
