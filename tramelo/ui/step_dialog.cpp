/*
 * Builds the modal grid-step dialog: a spin box bounded by the grid step limits, buttons that move
 * it by ten through GridStepMinusTen and GridStepPlusTen, and OK and help buttons. Run clears what
 * the StepBox remembered, runs the dialog, and takes the step from the text the person left, even
 * when the spin box replaced that text with its last value. The spin box then shows the resulting
 * step.
 */
#include "ui/step_dialog.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <optional>

#include "model/view_commands.h"
#include "ui/main_window.h"

namespace tramelo {

namespace {

// autoDefault is off, so Enter presses only the button set as default, not whichever button has
// focus.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint, Qt::CursorShape cursor)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromUtf8(hint));
    b->setCursor(cursor);
    b->setAutoDefault(false);
    return b;
}

// Left by Enter, by moving away or by closing, the spin box puts its last value back
// over an empty or wrong text; the grid step counts the text as it was left.
class StepBox final : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    // The text the person left, while nothing has changed the box since.
    QString TextAsLeft() const { return left_ && text() == restored_ ? *left_ : text(); }
    // After this, TextAsLeft returns the box's current text until the text is next put back.
    void Forget() { left_.reset(); }

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        // Focus-out, hiding and Enter are where the spin box fixes up its text, so each of them is
        // wrapped in Remember.
        Remember([&] { QSpinBox::focusOutEvent(event); });
    }
    void hideEvent(QHideEvent* event) override
    {
        Remember([&] { QSpinBox::hideEvent(event); });
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            Remember([&] { QSpinBox::keyPressEvent(event); });
        else
            QSpinBox::keyPressEvent(event);
    }

private:
    // Compares the text before and after the base handler, and keeps the typed text and its
    // replacement only if the handler replaced it. E.g. if an empty text is left and 20 is put
    // back, left_ holds the empty text and restored_ holds "20". TextAsLeft then returns the empty
    // text until the box shows something other than "20".
    template <typename F>
    void Remember(F&& handle)
    {
        const QString typed = text();
        handle();
        if (text() == typed) return;  // nothing was put back
        left_ = typed;
        restored_ = text();
    }

    std::optional<QString> left_;
    QString restored_;
};

}  // namespace

StepDialog::StepDialog(MainWindow& main) : QDialog(&main)
{
    setObjectName(QStringLiteral("StepDialog"));
    setWindowTitle(QStringLiteral("Změna kroku"));
    // The dialog shows the forbidden cursor; the spin box and the buttons set their own.
    setCursor(Qt::ForbiddenCursor);

    promptLabel = new QLabel(QStringLiteral("Zadejte hodnotu rozteče "), this);
    promptTailLabel = new QLabel(QStringLiteral("pro zobrazení bodové mřížky"), this);
    stepSpinBox = new StepBox(this);
    stepSpinBox->setObjectName(QStringLiteral("stepSpinBox"));
    stepSpinBox->setRange(kGridStepMin, kGridStepMax);
    stepSpinBox->setValue(kGridStepDialogStart);
    stepSpinBox->setToolTip(QStringLiteral("Změna hodnoty kroku"));
    stepSpinBox->setCursor(Qt::IBeamCursor);
    minusTenButton = Button(this, "minusTenButton", "-10", "Snížení hodnoty kroku o deset", Qt::SizeHorCursor);
    plusTenButton = Button(this, "plusTenButton", "+10", "Zvýšení hodnoty kroku o deset", Qt::SizeHorCursor);
    okButton = Button(this, "okButton", "&OK", "Uzavření dialogu", Qt::PointingHandCursor);
    helpButton = Button(this, "helpButton", "&Pomoc", "Pomocné informace o tomto dialogu", Qt::WhatsThisCursor);
    okButton->setDefault(true);

    // GridStepMinusTen and GridStepPlusTen compute the new value, and setValue keeps it within the
    // box's range.
    connect(minusTenButton, &QPushButton::clicked, this,
            [this] { stepSpinBox->setValue(GridStepMinusTen(stepSpinBox->value())); });
    connect(plusTenButton, &QPushButton::clicked, this,
            [this] { stepSpinBox->setValue(GridStepPlusTen(stepSpinBox->value())); });
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(helpButton, &QPushButton::clicked, this,
            [&main] { main.ShowHelpPage(QStringLiteral("Nastavení kroku mřížky")); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(promptLabel, 0, 0, 1, 3);
    grid->addWidget(promptTailLabel, 1, 0, 1, 3);
    grid->addWidget(minusTenButton, 2, 0);
    grid->addWidget(stepSpinBox, 2, 1);
    grid->addWidget(plusTenButton, 2, 2);
    grid->addWidget(okButton, 3, 0, 1, 2);
    grid->addWidget(helpButton, 3, 2);
}

int StepDialog::Run()
{
    // stepSpinBox is always created as a StepBox in the constructor, so the cast holds.
    auto* box = static_cast<StepBox*>(stepSpinBox);
    box->Forget();
    // The result of exec is not used: OK, Escape and closing all lead to the same step.
    exec();
    // the text as typed counts, even if the box never accepted it
    const int step = GridStepFromText(box->TextAsLeft().toStdString());
    stepSpinBox->setValue(step);  // and the box shows the step the grid now has
    return step;
}

}  // namespace tramelo
