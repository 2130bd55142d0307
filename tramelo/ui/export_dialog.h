#pragma once
// The export dialog: the format, the two iteration counts of the point
// formats and what the data formats write.  Its controls keep their settings
// from one export to the next.
#include <QDialog>

#include "files/export_options.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSlider;

namespace tramelo {

class RadioGroup;

class ExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExportDialog(QWidget* parent);

    // The two count boxes from the track bars' current positions.
    void FillThisDialog();
    // What the controls choose now.
    TExportOptions Options() const;
    // Fill, show modally, and hand back what was chosen; true on OK.
    bool Execute(TExportOptions& options);

    RadioGroup* TypSouboru;
    QSlider* StartovnichIteraci;
    QLineEdit* EditStartovnichIteraci;
    QSlider* VsechIteraci;
    QLineEdit* EditIteraci;
    QCheckBox* optionChecks[6];  // vertices, maps, matrix A, translation B, colour, probability
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* helpButton;

signals:
    void HelpRequested(const QString& title);

private:
    // The re-check rules of the two groups of boxes.
    void CheckBox1Click();
    void CheckBox3Click();
    void SetChecks(const TExportOptions& options);
};

}  // namespace tramelo
