/*
 * On builds with XCB, looks up the two atoms of the window manager's close protocol once. It then
 * watches every native event of the application and hands a close request aimed at the watched
 * window to the take callback; a true answer swallows the request. Without XCB, or without an X11
 * connection, the filter is never installed and lets everything through.
 */
#include "ui/close_request_filter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#if defined(ORBELIN_WITH_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#define ORBELIN_HEARS_XCB 1
#endif

namespace orbelin {

namespace {

#ifdef ORBELIN_HEARS_XCB
quint32 Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    // A null reply leaves the atom 0, which makes the filter ignore every event; the reply is
    // freed with free, as XCB requires.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const quint32 atom = reply != nullptr ? reply->atom : 0;
    std::free(reply);
    return atom;
}
#endif

}  // namespace

CloseRequestFilter::CloseRequestFilter(QWidget* window, std::function<bool()> take)
    : QObject(window), window_(window), take_(std::move(take))
{
#ifdef ORBELIN_HEARS_XCB
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr) return;
    protocols_ = Atom(x11->connection(), "WM_PROTOCOLS");
    deleteWindow_ = Atom(x11->connection(), "WM_DELETE_WINDOW");
    QCoreApplication::instance()->installNativeEventFilter(this);
#endif
}

CloseRequestFilter::~CloseRequestFilter()
{
    if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool CloseRequestFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
#ifdef ORBELIN_HEARS_XCB
    if (protocols_ == 0 || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks an event sent by another client, which is how window managers send close
    // requests, so it is masked off.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* request = reinterpret_cast<const xcb_client_message_event_t*>(event);
    if (request->format != 32 || request->type != protocols_ || request->data.data32[0] != deleteWindow_) return false;
    // Checking the created attribute first keeps winId from creating a native window for a widget
    // that has none yet.
    if (!window_->testAttribute(Qt::WA_WState_Created) || request->window != window_->winId()) return false;
    return take_ && take_();
#else
    (void)eventType;
    (void)message;
    return false;
#endif
}

}  // namespace orbelin
