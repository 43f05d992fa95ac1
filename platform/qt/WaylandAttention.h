#pragma once
// A window asking for the user's attention on a native Wayland desktop, where the toolkit's
// alert marks nothing: an activation token for the window's surface (xdg_activation_v1),
// handed back to the compositor with the request to activate that surface. The token carries
// no input of the user's, so the compositor does not move the focus to the window; it shows
// that the window wants attention (sway marks it urgent, GNOME says it is ready).

class QWindow;
struct wl_display;
struct wl_event_queue;
struct wl_proxy;

namespace zelmo::qt {

class WaylandAttention {
 public:
  WaylandAttention() = default;
  ~WaylandAttention();
  WaylandAttention(const WaylandAttention&) = delete;
  WaylandAttention& operator=(const WaylandAttention&) = delete;

  // False where the display is not Wayland or the compositor has no xdg_activation_v1, so
  // that the caller takes another way.
  bool ask(QWindow& window);

  // For the registry's listener.
  void found(wl_proxy* registry, unsigned name, const char* interface, unsigned version);

 private:
  bool connect();

  bool tried_ = false;
  wl_display* display_ = nullptr;
  wl_event_queue* queue_ = nullptr;  // the program's own, apart from the toolkit's
  wl_proxy* wrapper_ = nullptr;      // the display, on that queue
  wl_proxy* registry_ = nullptr;
  wl_proxy* activation_ = nullptr;
};

}  // namespace zelmo::qt
