// The flat anti-aliased drawing interface (the platform's GDI+ subset the
// widgets and the display use), drawn with cairo and pango.
#pragma once

#include "platform/gdiplus/gdiplus_drawing.h"
#include "platform/gdiplus/gdiplus_graphics.h"
#include "platform/gdiplus/gdiplus_image.h"
#include "platform/gdiplus/gdiplus_matrix.h"
#include "platform/gdiplus/gdiplus_objects.h"
#include "platform/gdiplus/gdiplus_startup.h"
#include "platform/gdiplus/gdiplus_text.h"
#include "platform/gdiplus/gdiplus_types.h"
