#pragma once
// The name of the FractInt entry to write, picked from the names already in
// the file or typed; the typed text stays for the next export.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tramelo {

class FractIntNameDialog : public QDialog {
    Q_OBJECT
public:
    explicit FractIntNameDialog(QWidget* parent);

    // Lists the names, shows the dialog modally; the name on OK.
    std::optional<std::string> ChooseName(const std::vector<std::string>& names);
    void SetNames(const std::vector<std::string>& names);

    QLabel* promptLabel;
    QListWidget* nameList;
    QLineEdit* nameEdit;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* helpButton;

signals:
    void HelpRequested(const QString& title);

private:
    void NameEditChange();
};

}  // namespace tramelo
