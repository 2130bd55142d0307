/*
 * Builds the output-transformation dialog as a child of the main form and keeps a reference to
 * that form. The constructor creates three radio groups, for the transformation type, for
 * switching transformations on or off, and for the direction, and stacks them in one vertical
 * layout.
 */
#include "ui/frm_tr1.h"

#include <QVBoxLayout>

#include "ui/main_form.h"
#include "ui/radio_group.h"

namespace tramelo {

// The main form is also the Qt parent, so the dialog is destroyed with it and main_ stays valid
// for the dialog's whole life.
TFrmTr1::TFrmTr1(TMainForm& main) : QDialog(&main), main_(main)
{
    setObjectName(QStringLiteral("TFrmTr1"));
    setWindowTitle(QStringLiteral("Volby pro výstupní transformaci"));
    // Eighteen captions, ending with the universal transformation. Their order fixes which button
    // each caption gets, so inserting a caption moves every caption that follows it.
    TypTransformaci = new TRadioGroup(
        QStringLiteral("TypTransformaci"), QStringLiteral("Typ výstupní transformace"),
        {QStringLiteral("Magnet"), QStringLiteral("Lineární zůžení"), QStringLiteral("Sinusové zůžení"),
         QStringLiteral("Kvadratické zůžení"), QStringLiteral("Ohyb"), QStringLiteral("Zkrut"),
         QStringLiteral("Kolmý zkrut"), QStringLiteral("Spirální zkrut"), QStringLiteral("Kruhová inverze"),
         QStringLiteral("Černá díra"), QStringLiteral("Inverzní černá díra"), QStringLiteral("Inverzní Juliova množina"),
         QStringLiteral("z->z^2"), QStringLiteral("z->z^3"), QStringLiteral("z->z^4"), QStringLiteral("z->z^5"),
         QStringLiteral("z->z^6"), QStringLiteral("Univerzální transformace")},
        2, 0, this);
    // Only two choices, yes and no.
    PovolitTransformace = new TRadioGroup(QStringLiteral("PovolitTransformace"), QStringLiteral("Povolit transformace"),
                                          {QStringLiteral("Ano"), QStringLiteral("Ne")}, 2, 1, this);
    SmerTransformace = new TRadioGroup(QStringLiteral("SmerTransformace"), QStringLiteral("Směr transformace"),
                                       {QStringLiteral("Horizontální"), QStringLiteral("Vertikální")}, 2, 0, this);
    // The groups appear from top to bottom in the order they are added.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TypTransformaci);
    layout->addWidget(PovolitTransformace);
    layout->addWidget(SmerTransformace);
}

}  // namespace tramelo
