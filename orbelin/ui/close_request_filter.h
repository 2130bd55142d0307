#pragma once
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <functional>

class QWidget;

namespace orbelin {

// While a modal window is up, Qt drops the window manager's request to close
// any other window before a widget could hear of it. This filter hears the
// request for `window` on X11 and asks `take` whether to take it (true) or to
// let it go its usual way (false). Other platforms hear nothing here.
class CloseRequestFilter : public QObject, public QAbstractNativeEventFilter {
public:
    CloseRequestFilter(QWidget* window, std::function<bool()> take);
    ~CloseRequestFilter() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget* window_;
    std::function<bool()> take_;
    quint32 protocols_ = 0;     // WM_PROTOCOLS
    quint32 deleteWindow_ = 0;  // WM_DELETE_WINDOW
};

}  // namespace orbelin
