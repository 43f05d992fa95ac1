#include "components/platform/qt/X11Attention.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zelmo::qt {

namespace {

// ICCCM 4.1.2.4: WM_HINTS is nine 32-bit fields, the first one the flags.
constexpr uint32_t kUrgencyHint = 1u << 8;
constexpr size_t kHintFields = 9;
constexpr uint32_t kRemove = 0;
constexpr uint32_t kAdd = 1;
constexpr uint32_t kFromApplication = 1;

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
  Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The hints as they are, with the urgency flag set or cleared; the other fields kept.
void setUrgencyHint(xcb_connection_t* connection, xcb_window_t window, bool urgent) {
  std::array<uint32_t, kHintFields> hints{};
  Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, window, XCB_ATOM_WM_HINTS,
                                              XCB_ATOM_WM_HINTS, 0, kHintFields),
                             nullptr),
      &std::free);
  if (reply && reply->format == 32) {
    const auto count =
        std::min<size_t>(size_t(xcb_get_property_value_length(reply.get())) / 4, kHintFields);
    std::memcpy(hints.data(), xcb_get_property_value(reply.get()), count * 4);
  }
  hints[0] = urgent ? hints[0] | kUrgencyHint : hints[0] & ~kUrgencyHint;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS,
                      XCB_ATOM_WM_HINTS, 32, kHintFields, hints.data());
}

// A request to the window manager; without one, none answers, and that is no failure.
void askDemandsAttention(xcb_connection_t* connection, xcb_window_t window, bool wanted) {
  Reply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
  const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
  const xcb_atom_t demands = internAtom(connection, "_NET_WM_STATE_DEMANDS_ATTENTION");
  if (!tree || state == XCB_ATOM_NONE || demands == XCB_ATOM_NONE) return;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = state;
  message.data.data32[0] = wanted ? kAdd : kRemove;
  message.data.data32[1] = demands;
  message.data.data32[3] = kFromApplication;
  xcb_send_event(connection, 0, tree->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
}

}  // namespace

bool askX11Attention(WId window, bool wanted) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return false;
  const auto target = static_cast<xcb_window_t>(window);
  setUrgencyHint(connection, target, wanted);
  askDemandsAttention(connection, target, wanted);
  xcb_flush(connection);
  return true;
}

}  // namespace zelmo::qt
