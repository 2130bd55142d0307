#include "ui/picture_size_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace orbelin {

PictureSizeDialog::PictureSizeDialog(PictureSize suggested, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Velikost obrázku"));
    auto spin = [this](int value) {
        auto* box = new QSpinBox(this);
        box->setRange(kLargePictureMin, kLargePictureMax);
        box->setSuffix(QStringLiteral(" px"));
        box->setValue(value);
        return box;
    };
    WidthEdit = spin(suggested.width);
    HeightEdit = spin(suggested.height);
    NoteLabel = new QLabel(QStringLiteral("Fraktál se spočítá znovu v této velikosti. Oblast vyplní kratší "
                                          "stranu obrázku, na delší straně přibude okolí."),
                           this);
    NoteLabel->setWordWrap(true);
    Ok = new QPushButton(QStringLiteral("OK"), this);
    Ok->setDefault(true);
    Cancel = new QPushButton(QStringLiteral("Zrušit"), this);
    connect(Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Šířka:"), WidthEdit);
    form->addRow(QStringLiteral("Výška:"), HeightEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Ok);
    buttons->addWidget(Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(NoteLabel);
    layout->addLayout(buttons);
    setFixedWidth(320);
}

PictureSize PictureSizeDialog::Chosen() const { return {WidthEdit->value(), HeightEdit->value()}; }

}  // namespace orbelin
