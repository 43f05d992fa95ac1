/*
 * Wraps the xcb calls that the other X11 code shares: looking up atoms, the root window and
 * properties, and sending a state request. Each lookup waits for its reply and turns a failure
 * into none or an empty list, so callers test values instead of handling errors. askWindowState
 * builds on two of the lookups and only queues its message; the caller flushes.
 */
#include "platform/qt/X11WindowState.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace zelmo::qt {

namespace {

constexpr uint32_t kRemove = 0;
constexpr uint32_t kAdd = 1;
constexpr uint32_t kFromApplication = 1;

// xcb hands over replies allocated with malloc, which the receiver must free.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Enough for any list of window states or of what a window manager supports.
constexpr uint32_t kMostItems = 1024;

}  // namespace

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
  // With no place given for an error, xcb drops it and returns a null reply, as happens when the
  // window is gone.
  Reply<xcb_get_geometry_reply_t> reply(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
      &std::free);
  return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

std::vector<uint32_t> propertyOf(xcb_connection_t* connection, xcb_window_t window,
                                 const char* propertyName, xcb_atom_t type) {
  const xcb_atom_t property = internAtom(connection, propertyName);
  if (property == XCB_ATOM_NONE) return {};
  Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, window, property, type, 0, kMostItems),
                             nullptr),
      &std::free);
  // A property that is absent has format 0, and one of another type comes back without its value.
  if (!reply || reply->format != 32) return {};
  const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes, so 12 bytes are three items; the request's limit of 1024 items caps it
  // at 4096 bytes.
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  return std::vector<uint32_t>(items, items + count);
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
  // The 0 lets the server create an atom it does not know yet, so a new name is no failure.
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr),
                                       &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool askWindowState(xcb_connection_t* connection, xcb_window_t window, const char* stateName,
                    bool add) {
  const xcb_window_t root = rootOf(connection, window);
  const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
  const xcb_atom_t wanted = internAtom(connection, stateName);
  if (root == XCB_WINDOW_NONE || state == XCB_ATOM_NONE || wanted == XCB_ATOM_NONE) return false;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = state;
  message.data.data32[0] = add ? kAdd : kRemove;
  message.data.data32[1] = wanted;
  // The message has room for a second state to change together with the first; none leaves it at
  // one.
  message.data.data32[2] = XCB_ATOM_NONE;
  message.data.data32[3] = kFromApplication;
  // The event goes to the root under the masks by which a window manager listens there, not to the
  // window itself.
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  return true;
}

}  // namespace zelmo::qt
