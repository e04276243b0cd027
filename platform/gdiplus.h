// The flat anti-aliased drawing interface (the platform's GDI+ subset the
// widgets and the display use), drawn with cairo and pango.
#pragma once

#include "platform/gdiplus_drawing.h"
#include "platform/gdiplus_graphics.h"
#include "platform/gdiplus_image.h"
#include "platform/gdiplus_matrix.h"
#include "platform/gdiplus_objects.h"
#include "platform/gdiplus_startup.h"
#include "platform/gdiplus_text.h"
#include "platform/gdiplus_types.h"
