/*
 * Builds a captioned group box of radio buttons held in a QButtonGroup, with ids equal to their
 * item index, and forwards each newly checked id as Changed.
 */
#include "ui/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace tramelo {

RadioGroup::RadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns, int start,
                       QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this))
{
    setObjectName(name);
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(2);
    // Rows are the item count divided by columns, rounded up: 5 items in 2 columns give 3 rows, so
    // item 3 lands at row 0, column 1.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        group_->addButton(button, i);
        // items run down the first column, then the next, as in a classic radio group
        grid->addWidget(button, i % rows, i / rows);
    }
    if (start >= 0) group_->button(start)->setChecked(true);
    // idToggled fires for the button turned off as well as for the one turned on. Only the checked
    // one emits, so each change gives one Changed.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) emit Changed(id);
    });
}

int RadioGroup::ItemIndex() const { return group_->checkedId(); }

void RadioGroup::SetItemIndex(int index)
{
    // An index with no button changes nothing.
    if (QAbstractButton* b = group_->button(index)) b->setChecked(true);
}

QRadioButton* RadioGroup::Item(int index) const { return static_cast<QRadioButton*>(group_->button(index)); }

int RadioGroup::Count() const { return static_cast<int>(group_->buttons().size()); }

}  // namespace tramelo
