/*
 * Asks for a large picture's width and height with two spin boxes bounded by kLargePictureMin and
 * kLargePictureMax. Chosen reads both back once the dialog has been accepted.
 */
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
    // The range is set before the value, so QSpinBox clamps a suggested size that lies outside the
    // range into it.
    auto spin = [this](int value) {
        auto* box = new QSpinBox(this);
        box->setRange(kLargePictureMin, kLargePictureMax);
        box->setSuffix(QStringLiteral(" px"));
        box->setValue(value);
        return box;
    };
    widthSpinBox = spin(suggested.width);
    heightSpinBox = spin(suggested.height);
    noteLabel = new QLabel(QStringLiteral("Fraktál se spočítá znovu v této velikosti. Oblast vyplní kratší "
                                          "stranu obrázku, na delší straně přibude okolí."),
                           this);
    noteLabel->setWordWrap(true);
    acceptButton = new QPushButton(QStringLiteral("OK"), this);
    acceptButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("Zrušit"), this);
    // The buttons only end exec. The values stay in the boxes for Chosen to read.
    connect(acceptButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Šířka:"), widthSpinBox);
    form->addRow(QStringLiteral("Výška:"), heightSpinBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(acceptButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(noteLabel);
    layout->addLayout(buttons);
    // The fixed width makes the note wrap instead of widening the dialog.
    setFixedWidth(320);
}

PictureSize PictureSizeDialog::Chosen() const { return {widthSpinBox->value(), heightSpinBox->value()}; }

}  // namespace orbelin
