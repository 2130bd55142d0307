#include "ui/step_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QKeyEvent>
#include <optional>
#include <QPushButton>
#include <QSpinBox>

#include "model/view_commands.h"
#include "ui/main_window.h"

namespace tramelo {

namespace {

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
    void Forget() { left_.reset(); }

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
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
    setCursor(Qt::ForbiddenCursor);

    Label1 = new QLabel(QStringLiteral("Zadejte hodnotu rozteče "), this);
    Label2 = new QLabel(QStringLiteral("pro zobrazení bodové mřížky"), this);
    SpinEdit1 = new StepBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(kGridStepMin, kGridStepMax);
    SpinEdit1->setValue(kGridStepDialogStart);
    SpinEdit1->setToolTip(QStringLiteral("Změna hodnoty kroku"));
    SpinEdit1->setCursor(Qt::IBeamCursor);
    Button1 = Button(this, "Button1", "-10", "Snížení hodnoty kroku o deset", Qt::SizeHorCursor);
    Button2 = Button(this, "Button2", "+10", "Zvýšení hodnoty kroku o deset", Qt::SizeHorCursor);
    BitBtn1 = Button(this, "BitBtn1", "&OK", "Uzavření dialogu", Qt::PointingHandCursor);
    BitBtn2 = Button(this, "BitBtn2", "&Pomoc", "Pomocné informace o tomto dialogu", Qt::WhatsThisCursor);
    BitBtn1->setDefault(true);

    connect(Button1, &QPushButton::clicked, this, [this] { SpinEdit1->setValue(GridStepMinusTen(SpinEdit1->value())); });
    connect(Button2, &QPushButton::clicked, this, [this] { SpinEdit1->setValue(GridStepPlusTen(SpinEdit1->value())); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, [&main] { main.ShowHelpPage(QStringLiteral("Nastavení kroku mřížky")); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 3);
    grid->addWidget(Label2, 1, 0, 1, 3);
    grid->addWidget(Button1, 2, 0);
    grid->addWidget(SpinEdit1, 2, 1);
    grid->addWidget(Button2, 2, 2);
    grid->addWidget(BitBtn1, 3, 0, 1, 2);
    grid->addWidget(BitBtn2, 3, 2);
}

int StepDialog::Run()
{
    auto* box = static_cast<StepBox*>(SpinEdit1);
    box->Forget();
    exec();
    // the text as typed counts, even if the box never accepted it
    const int step = GridStepFromText(box->TextAsLeft().toStdString());
    SpinEdit1->setValue(step);  // and the box shows the step the grid now has
    return step;
}

}  // namespace tramelo
