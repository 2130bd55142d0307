#pragma once
// A captioned group of radio buttons with one selected item index.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace tramelo {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns, int start,
               QWidget* parent);

    int ItemIndex() const;  // -1 when nothing is selected
    // Selecting from code emits Changed as a click would.
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const;
    int Count() const;

signals:
    void Changed(int index);

private:
    QButtonGroup* group_;
};

}  // namespace tramelo
