// The X11 backend: each shown top-level window is an undecorated X window of
// its outer size (the layer draws the caption itself); X pointer, button,
// wheel, key and expose events become the layer's input and paints. A
// top-level window may instead live inside another program's X window (a
// plug-in editor in its host): its X window is then a child of that one, at
// its top-left corner, and pointer positions are taken relative to it.
#include "platform/imports/x11_imports.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "platform/backends/compositor.h"
#include "platform/backends/presentation_backend.h"
#include "platform/backends/x11_keymap.h"
#include "platform/windows/input_state.h"
#include "platform/windows/window_object.h"

namespace platform {
namespace {

struct XWindowState {
  Window window = 0;
  bool mapped = false;
  RECT geometry{};
  std::string title;
  Window foreignParent = 0;
};

// Errors on the backend's own connection are not the host program's: a
// request on a window that its foreign parent took with it is dropped
// instead of ending the process (Xlib's default). Errors on other
// connections go to the handler that was there before.
Display* g_ownDisplay = nullptr;
XErrorHandler g_previousHandler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
  if (display == g_ownDisplay) return 0;
  return g_previousHandler != nullptr ? g_previousHandler(display, error) : 0;
}

class X11Backend : public PresentationBackend {
 public:
  explicit X11Backend(Display* display) : display_(display) {
    screen_ = DefaultScreen(display_);
    visual_ = DefaultVisual(display_, screen_);
    depth_ = DefaultDepth(display_, screen_);
    deleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    protocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
    motifHints_ = XInternAtom(display_, "_MOTIF_WM_HINTS", False);
    if (pipe(wakePipe_) == 0) {
      fcntl(wakePipe_[0], F_SETFL, O_NONBLOCK);
      fcntl(wakePipe_[1], F_SETFL, O_NONBLOCK);
    }
    g_ownDisplay = display_;
    g_previousHandler = XSetErrorHandler(&OnXError);
    canPutImage_ = visual_->c_class == TrueColor && (depth_ == 24 || depth_ == 32) && visual_->red_mask == 0xFF0000 &&
                   visual_->green_mask == 0xFF00 && visual_->blue_mask == 0xFF;
  }

  ~X11Backend() override {
    for (auto& entry : windows_) XDestroyWindow(display_, entry.second.window);
    XSync(display_, False);
    XCloseDisplay(display_);
    if (g_ownDisplay == display_) g_ownDisplay = nullptr;
    close(wakePipe_[0]);
    close(wakePipe_[1]);
  }

  const char* Name() const override { return "x11"; }
  bool UsesManualClock() const override { return false; }

  void TopLevelChanged(HWND top) override {
    WindowPtr w = FindWindowObject(top);
    if (!w) return;
    const bool shown = (w->style & WS_VISIBLE) != 0;
    auto it = windows_.find(top);
    if (!shown) {
      if (it != windows_.end() && it->second.mapped) {
        XUnmapWindow(display_, it->second.window);
        it->second.mapped = false;
        XFlush(display_);
      }
      return;
    }
    if (it == windows_.end()) it = windows_.emplace(top, Create(*w, ForeignParentOf(top))).first;
    XWindowState& x = it->second;
    const RECT g = Geometry(*w, x.foreignParent);
    if (g.left != x.geometry.left || g.top != x.geometry.top || g.right != x.geometry.right ||
        g.bottom != x.geometry.bottom) {
      XMoveResizeWindow(display_, x.window, g.left, g.top, static_cast<unsigned>(g.right - g.left),
                        static_cast<unsigned>(g.bottom - g.top));
      x.geometry = g;
    }
    if (x.title != w->text) {
      XStoreName(display_, x.window, w->text.c_str());
      x.title = w->text;
    }
    if (!x.mapped) {
      XMapRaised(display_, x.window);
      x.mapped = true;
    }
    w->presentPending = true;
    XFlush(display_);
  }

  void TopLevelDestroyed(HWND top) override {
    DestroyXWindow(top);
    foreignParents_.erase(top);
  }

  void SetForeignParent(HWND top, std::uintptr_t parent) override {
    const auto wanted = static_cast<Window>(parent);
    if (ForeignParentOf(top) == wanted) return;
    DestroyXWindow(top);
    if (wanted != 0) {
      foreignParents_[top] = wanted;
    } else {
      foreignParents_.erase(top);
    }
    TopLevelChanged(top);  // made anew when shown
  }

  std::uintptr_t NativeWindow(HWND top) override {
    auto it = windows_.find(top);
    return it == windows_.end() ? 0 : static_cast<std::uintptr_t>(it->second.window);
  }

  void Present(HWND top) override {
    auto it = windows_.find(top);
    WindowPtr w = FindWindowObject(top);
    if (it == windows_.end() || !w || !canPutImage_) return;
    const int width = std::max<LONG>(w->rect.right - w->rect.left, 1);
    const int height = std::max<LONG>(w->rect.bottom - w->rect.top, 1);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(image);
    ComposeWindowInto(cr, top, 0, 0);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    XImage* ximage = XCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0,
                                  reinterpret_cast<char*>(cairo_image_surface_get_data(image)),
                                  static_cast<unsigned>(width), static_cast<unsigned>(height), 32,
                                  cairo_image_surface_get_stride(image));
    if (ximage) {
      XPutImage(display_, it->second.window, DefaultGC(display_, screen_), ximage, 0, 0, 0, 0,
                static_cast<unsigned>(width), static_cast<unsigned>(height));
      ximage->data = nullptr;  // owned by the cairo surface
      XDestroyImage(ximage);
    }
    cairo_surface_destroy(image);
    XFlush(display_);
  }

  void PumpEvents() override {
    while (XPending(display_)) {
      XEvent event;
      XNextEvent(display_, &event);
      Handle(event);
    }
  }

  void WaitForEvents(std::int64_t timeoutMs) override {
    XFlush(display_);
    if (XPending(display_)) return;
    pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
    const int timeout = timeoutMs < 0 ? -1 : static_cast<int>(std::min<std::int64_t>(timeoutMs, 1 << 30));
    poll(fds, 2, timeout);
    char drain[64];
    while (read(wakePipe_[0], drain, sizeof drain) > 0) {
    }
  }

  void Wake() override {
    const char byte = 1;
    if (write(wakePipe_[1], &byte, 1) < 0) {
      // A full pipe already wakes the waiter.
    }
  }

 private:
  Window ForeignParentOf(HWND top) const {
    auto it = foreignParents_.find(top);
    return it == foreignParents_.end() ? 0 : it->second;
  }

  void DestroyXWindow(HWND top) {
    auto it = windows_.find(top);
    if (it == windows_.end()) return;
    reverse_.erase(it->second.window);
    XDestroyWindow(display_, it->second.window);
    windows_.erase(it);
    // Any error about it (its foreign parent may have gone first) arrives now.
    XSync(display_, False);
  }

  // The X window's place: on the screen where the layer has the window, or
  // the top-left corner of a foreign parent.
  static RECT Geometry(const WindowObject& w, Window foreignParent) {
    const POINT o = foreignParent != 0 ? POINT{0, 0} : WindowOriginOnScreen(w);
    return RECT{o.x, o.y, o.x + std::max<LONG>(w.rect.right - w.rect.left, 1),
                o.y + std::max<LONG>(w.rect.bottom - w.rect.top, 1)};
  }

  XWindowState Create(const WindowObject& w, Window foreignParent) {
    XWindowState x;
    x.foreignParent = foreignParent;
    x.geometry = Geometry(w, foreignParent);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = BlackPixel(display_, screen_);
    attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                            KeyReleaseMask | LeaveWindowMask | EnterWindowMask | StructureNotifyMask;
    const Window parent = foreignParent != 0 ? foreignParent : RootWindow(display_, screen_);
    x.window = XCreateWindow(display_, parent, x.geometry.left, x.geometry.top,
                             static_cast<unsigned>(x.geometry.right - x.geometry.left),
                             static_cast<unsigned>(x.geometry.bottom - x.geometry.top), 0, CopyFromParent,
                             InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    reverse_[x.window] = w.handle;
    if (foreignParent != 0) return x;  // the foreign program's window manages it
    XSetWMProtocols(display_, x.window, &deleteWindow_, 1);
    // No window-manager decoration: the layer draws its own caption.
    const long hints[5] = {2, 0, 0, 0, 0};
    XChangeProperty(display_, x.window, motifHints_, motifHints_, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints), 5);
    XSizeHints size{};
    size.flags = PPosition | USPosition;
    size.x = x.geometry.left;
    size.y = x.geometry.top;
    XSetWMNormalHints(display_, x.window, &size);
    XStoreName(display_, x.window, w.text.c_str());
    x.title = w.text;
    return x;
  }

  HWND WindowOf(Window window) const {
    auto it = reverse_.find(window);
    return it == reverse_.end() ? nullptr : it->second;
  }

  // The layer's screen position of a pointer event: the root position, or
  // for an embedded window its position in the X window placed where the
  // layer has the window (the foreign parent's place on the screen is not
  // the layer's).
  POINT ScreenPoint(Window window, int x, int y, int xRoot, int yRoot) const {
    const HWND hwnd = WindowOf(window);
    auto it = hwnd != nullptr ? windows_.find(hwnd) : windows_.end();
    if (it == windows_.end() || it->second.foreignParent == 0) return POINT{xRoot, yRoot};
    WindowPtr w = FindWindowObject(hwnd);
    if (!w) return POINT{xRoot, yRoot};
    const POINT o = WindowOriginOnScreen(*w);
    return POINT{o.x + x, o.y + y};
  }

  void InvalidateArea(HWND hwnd, RECT area) {  // area in the window's outer coordinates
    WindowPtr w = FindWindowObject(hwnd);
    if (!w || !(w->style & WS_VISIBLE)) return;
    RECT client = area;
    client.top -= CaptionHeight(*w);
    client.bottom -= CaptionHeight(*w);
    InvalidateRect(hwnd, &client, FALSE);
    for (HWND c : w->children) {
      WindowPtr child = FindWindowObject(c);
      if (!child) continue;
      RECT r = client;
      r.left -= child->rect.left, r.right -= child->rect.left;
      r.top -= child->rect.top, r.bottom -= child->rect.top;
      if (r.right > 0 && r.bottom > 0 && r.left < child->rect.right - child->rect.left &&
          r.top < child->rect.bottom - child->rect.top)
        InvalidateArea(c, r);
    }
  }

  void Handle(const XEvent& event) {
    switch (event.type) {
      case Expose: {
        const HWND hwnd = WindowOf(event.xexpose.window);
        if (!hwnd) return;
        InvalidateArea(hwnd, RECT{event.xexpose.x, event.xexpose.y, event.xexpose.x + event.xexpose.width,
                                  event.xexpose.y + event.xexpose.height});
        MarkForPresent(hwnd);
        return;
      }
      case MotionNotify:
        RoutePointerMove(ScreenPoint(event.xmotion.window, event.xmotion.x, event.xmotion.y,
                                     event.xmotion.x_root, event.xmotion.y_root));
        return;
      case LeaveNotify:
      case EnterNotify:
        RoutePointerMove(ScreenPoint(event.xcrossing.window, event.xcrossing.x, event.xcrossing.y,
                                     event.xcrossing.x_root, event.xcrossing.y_root));
        return;
      case ButtonPress:
      case ButtonRelease: {
        const bool down = event.type == ButtonPress;
        RoutePointerMove(ScreenPoint(event.xbutton.window, event.xbutton.x, event.xbutton.y,
                                     event.xbutton.x_root, event.xbutton.y_root));
        switch (event.xbutton.button) {
          case Button1: RouteButton(0, down); return;
          case Button2: RouteButton(2, down); return;
          case Button3: RouteButton(1, down); return;
          case Button4: if (down) RouteWheel(120); return;
          case Button5: if (down) RouteWheel(-120); return;
          default: return;
        }
      }
      case KeyPress:
      case KeyRelease: {
        XKeyEvent key = event.xkey;
        char text[8] = {};
        KeySym typed = 0;
        const int n = XLookupString(&key, text, sizeof text, &typed, nullptr);
        const int vk = VirtualKeyOfKeysym(XLookupKeysym(&key, 0));
        if (vk) RouteKey(vk, event.type == KeyPress, n == 1 ? text[0] : 0);
        return;
      }
      case DestroyNotify: {
        // A foreign parent that went took the window with it.
        const HWND hwnd = WindowOf(event.xdestroywindow.window);
        if (!hwnd) return;
        reverse_.erase(event.xdestroywindow.window);
        windows_.erase(hwnd);
        return;
      }
      case ClientMessage:
        if (static_cast<Atom>(event.xclient.message_type) == protocols_ &&
            static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow_)
          if (HWND hwnd = WindowOf(event.xclient.window)) PostMessageA(hwnd, WM_CLOSE, 0, 0);
        return;
      default: return;
    }
  }

  Display* display_;
  int screen_ = 0;
  Visual* visual_ = nullptr;
  int depth_ = 24;
  bool canPutImage_ = false;
  Atom deleteWindow_ = 0, protocols_ = 0, motifHints_ = 0;
  int wakePipe_[2] = {-1, -1};
  std::map<HWND, XWindowState> windows_;
  std::map<Window, HWND> reverse_;
  std::map<HWND, Window> foreignParents_;
};

}  // namespace

std::unique_ptr<PresentationBackend> CreateX11Backend(const char* display) {
  Display* d = XOpenDisplay(display);
  if (!d) return nullptr;
  return std::make_unique<X11Backend>(d);
}

}  // namespace platform
