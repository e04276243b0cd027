// Xlib's functions, loaded with the library on first use (system_library.h).
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/imports/system_library.h"

#define XChangeProperty TRIVO_IMPORTED(kX11, XChangeProperty)
#define XCloseDisplay TRIVO_IMPORTED(kX11, XCloseDisplay)
// The image carries its own function pointers, and XDestroyImage in Xutil.h is a macro that calls
// through them, so it needs no entry here.
#define XCreateImage TRIVO_IMPORTED(kX11, XCreateImage)
#define XCreateWindow TRIVO_IMPORTED(kX11, XCreateWindow)
#define XDestroyWindow TRIVO_IMPORTED(kX11, XDestroyWindow)
#define XFlush TRIVO_IMPORTED(kX11, XFlush)
#define XInternAtom TRIVO_IMPORTED(kX11, XInternAtom)
#define XLookupKeysym TRIVO_IMPORTED(kX11, XLookupKeysym)
#define XLookupString TRIVO_IMPORTED(kX11, XLookupString)
#define XMapRaised TRIVO_IMPORTED(kX11, XMapRaised)
#define XMoveResizeWindow TRIVO_IMPORTED(kX11, XMoveResizeWindow)
#define XNextEvent TRIVO_IMPORTED(kX11, XNextEvent)
#define XOpenDisplay TRIVO_IMPORTED(kX11, XOpenDisplay)
#define XPending TRIVO_IMPORTED(kX11, XPending)
#define XPutImage TRIVO_IMPORTED(kX11, XPutImage)
// The handler is one for the whole process, not one for each display; the call returns the
// previous handler, which allows restoring it.
#define XSetErrorHandler TRIVO_IMPORTED(kX11, XSetErrorHandler)
#define XSetWMNormalHints TRIVO_IMPORTED(kX11, XSetWMNormalHints)
#define XSetWMProtocols TRIVO_IMPORTED(kX11, XSetWMProtocols)
#define XStoreName TRIVO_IMPORTED(kX11, XStoreName)
// Waits until the server has processed the requests sent so far, so their errors have arrived by
// then; XFlush only sends them.
#define XSync TRIVO_IMPORTED(kX11, XSync)
#define XUnmapWindow TRIVO_IMPORTED(kX11, XUnmapWindow)
