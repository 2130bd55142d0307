#pragma once
// Looks at a modal window while its exec() runs: the probe runs once the
// window is up, and whatever it leaves open is closed afterwards.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tramelo::test {

inline void WhenModal(std::function<void(QWidget* modal)> probe)
{
    QTimer::singleShot(0, [probe = std::move(probe)] {
        QWidget* modal = QApplication::activeModalWidget();
        probe(modal);
        if (modal && modal->isVisible()) modal->close();
    });
}

}  // namespace tramelo::test
