/*
 * Builds the About dialog: a 64 by 64 emblem computed at run time, shown beside the name, version
 * and description labels, with an OK button that accepts the dialog. The widgets are children of
 * the dialog, laid out on a grid whose size is then fixed.
 */
#include "ui/about_dialog.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace orbelin {

namespace {

// A small emblem: the escape bands of the classic set, drawn here so no
// picture file has to travel with the program.
QPixmap Emblem()
{
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Column 0 maps to -2.0 and column 63 to 0.5, and rows span -1.25 to 1.25, so the
            // square of side 2.5 covers the whole set.
            const double cr = -2.0 + 2.5 * x / 63.0;
            const double ci = -1.25 + 2.5 * y / 63.0;
            double zr = 0.0;
            double zi = 0.0;
            int n = 0;
            while (n < 32 && zr * zr + zi * zi < 4.0) {
                const double t = zr * zr - zi * zi + cr;
                zi = 2.0 * zr * zi + ci;
                zr = t;
                ++n;
            }
            // Points that stay bounded for 32 steps get v = 0 and so pure blue; a point escaping
            // after 3 steps gets v = 231, giving red 231, green 115 and blue 24.
            const int v = n >= 32 ? 0 : 255 - n * 8;
            image.setPixel(x, y, qRgb(v, v / 2, 255 - v));
        }
    }
    return QPixmap::fromImage(image);
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("O programu"));
    emblemLabel = new QLabel(this);
    emblemLabel->setPixmap(Emblem());
    productNameLabel = new QLabel(QStringLiteral("<b>Orbelin</b>"), this);
    versionLabel = new QLabel(QStringLiteral("verze 0.4"), this);
    commentsLabel = new QLabel(QStringLiteral("Prohlížeč fraktálů s únikovým časem:\n"
                                              "Mandelbrotova množina a Juliovy množiny\n"
                                              "devíti vzorců jako plošný obrázek\n"
                                              "i jako otáčivý prostorový reliéf."),
                               this);
    acceptButton = new QPushButton(QStringLiteral("OK"), this);
    acceptButton->setDefault(true);
    connect(acceptButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QGridLayout(this);
    layout->addWidget(emblemLabel, 0, 0, 3, 1);
    layout->addWidget(productNameLabel, 0, 1);
    layout->addWidget(versionLabel, 1, 1);
    layout->addWidget(commentsLabel, 2, 1);
    layout->addWidget(acceptButton, 3, 0, 1, 2, Qt::AlignHCenter);
    // Fixing the size at the layout's hint keeps the dialog from being resized.
    setFixedSize(sizeHint());
}

}  // namespace orbelin
