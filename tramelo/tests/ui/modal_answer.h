#pragma once
// Answers modal windows from a test: the window that opens next with the
// given object name gets the action, which must close it.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tramelo::test {

inline void WhenModal(const QString& name, std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != name || !modal->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

}  // namespace tramelo::test
