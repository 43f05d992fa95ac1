/*
 * Asks a Wayland compositor to draw attention to a window, speaking the activation protocol
 * directly through libwayland. The first request looks for the protocol among the compositor's
 * globals and keeps the result; each request then obtains a new token for the window's surface and
 * spends it on that surface. This uses the toolkit's connection with a separate event queue, and
 * the caller waits for the round trips.
 */
#include "platform/qt/WaylandAttention.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstring>

namespace zelmo::qt {

namespace {

// The two interfaces of the activation protocol (xdg-activation-v1, version 1), as its
// description gives their requests and events.
const wl_interface* const kNoTypes[] = {nullptr, nullptr};
const wl_interface* const kSurfaceTypes[] = {&wl_surface_interface};
// One entry per argument of the signature, null where it is not an object: "uo" is a number and
// then a seat.
const wl_interface* const kSerialTypes[] = {nullptr, &wl_seat_interface};
const wl_interface* const kActivateTypes[] = {nullptr, &wl_surface_interface};

// A request's position is its opcode, so this order and the enums below must agree: commit stands
// fourth, hence kCommit is 3.
const wl_message kTokenRequests[] = {
    {"set_serial", "uo", const_cast<const wl_interface**>(kSerialTypes)},
    {"set_app_id", "s", const_cast<const wl_interface**>(kNoTypes)},
    {"set_surface", "o", const_cast<const wl_interface**>(kSurfaceTypes)},
    {"commit", "", const_cast<const wl_interface**>(kNoTypes)},
    {"destroy", "", const_cast<const wl_interface**>(kNoTypes)},
};
const wl_message kTokenEvents[] = {{"done", "s", const_cast<const wl_interface**>(kNoTypes)}};
const wl_interface kTokenInterface = {
    "xdg_activation_token_v1", 1, 5, kTokenRequests, 1, kTokenEvents};

const wl_interface* const kTokenTypes[] = {&kTokenInterface};
const wl_message kActivationRequests[] = {
    {"destroy", "", const_cast<const wl_interface**>(kNoTypes)},
    {"get_activation_token", "n", const_cast<const wl_interface**>(kTokenTypes)},
    {"activate", "so", const_cast<const wl_interface**>(kActivateTypes)},
};
const wl_interface kActivationInterface = {"xdg_activation_v1", 1, 3,
                                           kActivationRequests, 0, nullptr};

enum : uint32_t { kDestroyActivation = 0, kGetToken = 1, kActivate = 2 };
enum : uint32_t { kSetSurface = 2, kCommit = 3, kDestroyToken = 4 };

void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t version) {
  static_cast<WaylandAttention*>(data)->found(reinterpret_cast<wl_proxy*>(registry), name,
                                              interface, version);
}
void onGlobalRemoved(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {onGlobal, onGlobalRemoved};

// The token the compositor made, and what it is for.
struct PendingToken {
  wl_proxy* activation;
  wl_surface* surface;
  bool done = false;
};

void onTokenDone(void* data, wl_proxy* token, const char* text) {
  auto* pending = static_cast<PendingToken*>(data);
  // The text lives only as long as this callback, so the token is spent here and not stored.
  wl_proxy_marshal_flags(pending->activation, kActivate, nullptr,
                         wl_proxy_get_version(pending->activation), 0, text, pending->surface);
  wl_proxy_marshal_flags(token, kDestroyToken, nullptr, wl_proxy_get_version(token),
                         WL_MARSHAL_FLAG_DESTROY);
  pending->done = true;
}
// libwayland takes a listener as an array of function pointers, one per event in order; the token
// has one event.
struct TokenListener {
  void (*done)(void*, wl_proxy*, const char*);
};
const TokenListener kTokenListener = {onTokenDone};

}  // namespace

// The proxies go before the queue they are attached to. The registry has no destroy request, so
// only its client side is freed; the display remains the toolkit's.
WaylandAttention::~WaylandAttention() {
  if (activation_)
    wl_proxy_marshal_flags(activation_, kDestroyActivation, nullptr,
                           wl_proxy_get_version(activation_), WL_MARSHAL_FLAG_DESTROY);
  if (registry_) wl_proxy_destroy(registry_);
  if (wrapper_) wl_proxy_wrapper_destroy(wrapper_);
  if (queue_) wl_event_queue_destroy(queue_);
}

void WaylandAttention::found(wl_proxy* registry, unsigned name, const char* interface,
                             unsigned /*version*/) {
  // The first match is kept, bound at version 1, which the tables above describe.
  if (activation_ || std::strcmp(interface, kActivationInterface.name) != 0) return;
  activation_ = static_cast<wl_proxy*>(
      wl_registry_bind(reinterpret_cast<wl_registry*>(registry), name, &kActivationInterface, 1));
}

// Once: the compositor's globals listed on a queue of the program's own, so that the
// toolkit's events are neither taken nor kept waiting.
bool WaylandAttention::connect() {
  if (tried_) return activation_ != nullptr;
  // Set before the attempt, so that a failure is final and later requests return at once.
  tried_ = true;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (!native || !QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
    return false;
  display_ = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
  if (!display_) return false;
  queue_ = wl_display_create_queue(display_);
  // Through the wrapper the registry is on this queue from its creation, while the toolkit's
  // display keeps its own; the activation object and its tokens inherit the queue.
  wrapper_ = static_cast<wl_proxy*>(wl_proxy_create_wrapper(display_));
  wl_proxy_set_queue(wrapper_, queue_);
  registry_ =
      reinterpret_cast<wl_proxy*>(wl_display_get_registry(reinterpret_cast<wl_display*>(wrapper_)));
  wl_registry_add_listener(reinterpret_cast<wl_registry*>(registry_), &kRegistryListener, this);
  wl_display_roundtrip_queue(display_, queue_);
  return activation_ != nullptr;
}

bool WaylandAttention::ask(QWindow& window) {
  if (!connect()) return false;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", &window));
  if (!surface) return false;
  // The listener points to this local, so the token must be gone on every way out of the function.
  PendingToken pending{activation_, surface};
  auto* token = wl_proxy_marshal_flags(activation_, kGetToken, &kTokenInterface,
                                       wl_proxy_get_version(activation_), 0, nullptr);
  wl_proxy_add_listener(
      token, reinterpret_cast<void (**)(void)>(const_cast<TokenListener*>(&kTokenListener)),
      &pending);
  wl_proxy_marshal_flags(token, kSetSurface, nullptr, wl_proxy_get_version(token), 0, surface);
  wl_proxy_marshal_flags(token, kCommit, nullptr, wl_proxy_get_version(token), 0);
  // The token comes back in the next round trip; one that does not come is no attention.
  if (wl_display_roundtrip_queue(display_, queue_) < 0 || !pending.done) {
    // With done set, onTokenDone has destroyed the token already, and a second destroy would free
    // it twice.
    if (!pending.done) wl_proxy_destroy(token);
    return false;
  }
  // The activation was written during dispatch and may still wait in the outgoing buffer. True
  // means that it was sent, not that the compositor acted on it.
  wl_display_flush(display_);
  return true;
}

}  // namespace zelmo::qt
