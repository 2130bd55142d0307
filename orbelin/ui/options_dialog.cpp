/*
 * Builds the options dialog from seven read-only lists on three tabs. Open selects each list's
 * item from the current settings and runs the dialog modally. Chosen reads the items back into a
 * settings record. Ok and Uložit both pass that record to the apply callback: Ok then closes the
 * dialog, while Uložit sets the save flag and leaves it open. The indices kept at opening stand in
 * for any list whose text matches no item.
 */
#include "ui/options_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orbelin {

namespace {

QComboBox* List(QWidget* parent, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    // choose only: a typed value outside the list would be taken for nothing
    box->setEditable(false);
    box->addItems(items);
    return box;
}

// The item the list shows; a list without a selected item keeps `fallback`.
int IndexOf(const QComboBox* box, int fallback)
{
    // The shown text, trimmed, is looked up among the items. If it names none, findText gives -1
    // and the fallback is used.
    const int typed = box->findText(box->currentText().trimmed());
    return typed >= 0 ? typed : fallback;
}

// The boxes are made with the dialog as parent and are moved onto their page here, so the page,
// owned by the tab widget, deletes them.
QWidget* Page(QTabWidget* pages, const QString& title, std::initializer_list<std::pair<QString, QComboBox*>> rows)
{
    auto* page = new QWidget(pages);
    auto* form = new QFormLayout(page);
    for (const auto& [label, box] : rows) {
        box->setParent(page);
        form->addRow(label, box);
    }
    pages->addTab(page, title);
    return page;
}

}  // namespace

OptionsDialog::OptionsDialog(Apply apply, QWidget* parent) : QDialog(parent), apply_(std::move(apply))
{
    setWindowTitle(QStringLiteral("Nastavení"));
    // Iterations and Limit share one list, where item i stands for 32 << i, as in
    // SettingsOfIndices.
    const QStringList limits = {"32", "64", "128", "256"};
    iterationsCombo = List(this, limits);
    limitCombo = List(this, limits);
    // Item i stands for precision step i + 1, so "50%" is step 2.
    accuracyCombo = List(this, {"100%", "50%", "33%", "25%", "20%", "10%"});
    styleCombo = List(this, {QStringLiteral("Ohnivé prostředí"), QStringLiteral("Vodní prostředí"),
                             QStringLiteral("Ledové prostředí"), QStringLiteral("Lesní prostředí"),
                             QStringLiteral("Sluneční prostředí"), QStringLiteral("Černobíle")});
    QStringList ratios;
    // Ten ratios from 1:1 to 1:10, where item i stands for a Z ratio of i + 1.
    for (int z = 1; z <= 10; ++z) ratios << QStringLiteral("1:%1").arg(z);
    zRatioCombo = List(this, ratios);
    // Pan steps and zoom factors are 2 << i, so item 3 gives 16 and "16x".
    panStepCombo = List(this, {"2", "4", "8", "16", "32"});
    zoomRatioCombo = List(this, {"2x", "4x", "8x", "16x"});

    pageTabs = new QTabWidget(this);
    Page(pageTabs, QStringLiteral("Výpočet"),
         {{QStringLiteral("Počet iterací:"), iterationsCombo}, {QStringLiteral("Limit výpočtu funkce:"), limitCombo}});
    Page(pageTabs, QStringLiteral("Zobrazení"),
         {{QStringLiteral("Přesnost vykreslení:"), accuracyCombo},
          {QStringLiteral("Styl fraktálu:"), styleCombo},
          {QStringLiteral("Poměr zmenšení osy Z: "), zRatioCombo}});
    Page(pageTabs, QStringLiteral("Posun/Přiblížení"),
         {{QStringLiteral("Velikost kroku při posunu:"), panStepCombo},
          {QStringLiteral("Velikost zvětšení/zmenšení: "), zoomRatioCombo}});

    acceptButton = new QPushButton(QStringLiteral("Ok"), this);
    acceptButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    saveButton = new QPushButton(QStringLiteral("Uložit"), this);
    // Ok hands the settings over without saving and then closes. An empty callback is skipped.
    connect(acceptButton, &QPushButton::clicked, this, [this] {
        if (apply_) apply_(Chosen(), false);
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Uložit applies with the save flag and keeps the dialog open, so a later Cancel does not undo
    // what was applied.
    connect(saveButton, &QPushButton::clicked, this, [this] {
        if (apply_) apply_(Chosen(), true);
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(acceptButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(saveButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pageTabs);
    layout->addLayout(buttons);
}

int OptionsDialog::Open(const SettingsRecord& current)
{
    opened_ = IndicesOf(current);
    iterationsCombo->setCurrentIndex(opened_.Iterations);
    limitCombo->setCurrentIndex(opened_.Limit);
    accuracyCombo->setCurrentIndex(opened_.Acc);
    styleCombo->setCurrentIndex(opened_.Sty);
    zRatioCombo->setCurrentIndex(opened_.Size1);
    panStepCombo->setCurrentIndex(opened_.Step1);
    zoomRatioCombo->setCurrentIndex(opened_.Ratio1);
    // Returns exec's result, which is Accepted only after Ok.
    return exec();
}

SettingsRecord OptionsDialog::Chosen() const
{
    OptionIndices i;
    i.Iterations = IndexOf(iterationsCombo, opened_.Iterations);
    i.Limit = IndexOf(limitCombo, opened_.Limit);
    i.Acc = IndexOf(accuracyCombo, opened_.Acc);
    i.Sty = IndexOf(styleCombo, opened_.Sty);
    i.Size1 = IndexOf(zRatioCombo, opened_.Size1);
    i.Step1 = IndexOf(panStepCombo, opened_.Step1);
    i.Ratio1 = IndexOf(zoomRatioCombo, opened_.Ratio1);
    return SettingsOfIndices(i);
}

}  // namespace orbelin
