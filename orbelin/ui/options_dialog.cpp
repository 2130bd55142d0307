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
    const int typed = box->findText(box->currentText().trimmed());
    return typed >= 0 ? typed : fallback;
}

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
    const QStringList limits = {"32", "64", "128", "256"};
    Iterations = List(this, limits);
    Limit = List(this, limits);
    Acc = List(this, {"100%", "50%", "33%", "25%", "20%", "10%"});
    Sty = List(this, {QStringLiteral("Ohnivé prostředí"), QStringLiteral("Vodní prostředí"),
                      QStringLiteral("Ledové prostředí"), QStringLiteral("Lesní prostředí"),
                      QStringLiteral("Sluneční prostředí"), QStringLiteral("Černobíle")});
    QStringList ratios;
    for (int z = 1; z <= 10; ++z) ratios << QStringLiteral("1:%1").arg(z);
    Size1 = List(this, ratios);
    Step1 = List(this, {"2", "4", "8", "16", "32"});
    Ratio1 = List(this, {"2x", "4x", "8x", "16x"});

    PageControl1 = new QTabWidget(this);
    Page(PageControl1, QStringLiteral("Výpočet"),
         {{QStringLiteral("Počet iterací:"), Iterations}, {QStringLiteral("Limit výpočtu funkce:"), Limit}});
    Page(PageControl1, QStringLiteral("Zobrazení"),
         {{QStringLiteral("Přesnost vykreslení:"), Acc},
          {QStringLiteral("Styl fraktálu:"), Sty},
          {QStringLiteral("Poměr zmenšení osy Z: "), Size1}});
    Page(PageControl1, QStringLiteral("Posun/Přiblížení"),
         {{QStringLiteral("Velikost kroku při posunu:"), Step1},
          {QStringLiteral("Velikost zvětšení/zmenšení: "), Ratio1}});

    Ok = new QPushButton(QStringLiteral("Ok"), this);
    Ok->setDefault(true);
    Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Save = new QPushButton(QStringLiteral("Uložit"), this);
    connect(Ok, &QPushButton::clicked, this, [this] {
        if (apply_) apply_(Chosen(), false);
        accept();
    });
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Save, &QPushButton::clicked, this, [this] {
        if (apply_) apply_(Chosen(), true);
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Ok);
    buttons->addWidget(Cancel);
    buttons->addWidget(Save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(buttons);
}

int OptionsDialog::Open(const SettingsRecord& current)
{
    opened_ = IndicesOf(current);
    Iterations->setCurrentIndex(opened_.Iterations);
    Limit->setCurrentIndex(opened_.Limit);
    Acc->setCurrentIndex(opened_.Acc);
    Sty->setCurrentIndex(opened_.Sty);
    Size1->setCurrentIndex(opened_.Size1);
    Step1->setCurrentIndex(opened_.Step1);
    Ratio1->setCurrentIndex(opened_.Ratio1);
    return exec();
}

SettingsRecord OptionsDialog::Chosen() const
{
    OptionIndices i;
    i.Iterations = IndexOf(Iterations, opened_.Iterations);
    i.Limit = IndexOf(Limit, opened_.Limit);
    i.Acc = IndexOf(Acc, opened_.Acc);
    i.Sty = IndexOf(Sty, opened_.Sty);
    i.Size1 = IndexOf(Size1, opened_.Size1);
    i.Step1 = IndexOf(Step1, opened_.Step1);
    i.Ratio1 = IndexOf(Ratio1, opened_.Ratio1);
    return SettingsOfIndices(i);
}

}  // namespace orbelin
