// Text of the anti-aliased drawing interface: font families by name, fonts,
// string formats, and drawing and measuring strings (laid out by pango).
// Strings are UTF-16; a length of -1 means up to the terminator.
#pragma once

#include "platform/gdiplus/gdiplus_types.h"

namespace platform {

// FontFamilyNotFound (and a null family) when no installed family draws the
// name; `collection` must be null (the installed fonts).
PLATFORM_API Status GdipCreateFontFamilyFromName(const WCHAR* name, GpFontCollection* collection,
                                              GpFontFamily** family);
PLATFORM_API Status GdipGetGenericFontFamilySansSerif(GpFontFamily** family);
PLATFORM_API Status GdipGetGenericFontFamilySerif(GpFontFamily** family);
PLATFORM_API Status GdipGetGenericFontFamilyMonospace(GpFontFamily** family);
PLATFORM_API Status GdipDeleteFontFamily(GpFontFamily* family);
// The family's name into a buffer of 32 units (LF_FACESIZE): at most 31
// units and a terminator.
PLATFORM_API Status GdipGetFamilyName(const GpFontFamily* family, WCHAR* name, LANGID language);

// A font of `family` with an em size in `unit` (UnitWorld and UnitPixel: world
// units; points and the others at 96 dots per inch) and a FontStyle
// combination. InvalidParameter for a size that is not positive, UnitDisplay
// or unknown style bits.
PLATFORM_API Status GdipCreateFont(const GpFontFamily* family, REAL em_size, INT style, Unit unit,
                                GpFont** font);
PLATFORM_API Status GdipDeleteFont(GpFont* font);
PLATFORM_API Status GdipGetFontSize(GpFont* font, REAL* size);

// Flags: StringFormatFlagsNoWrap, StringFormatFlagsNoClip; others are kept
// and ignored.
PLATFORM_API Status GdipCreateStringFormat(INT flags, LANGID language, GpStringFormat** format);
PLATFORM_API Status GdipDeleteStringFormat(GpStringFormat* format);
// Horizontal alignment of the text in its layout rectangle.
PLATFORM_API Status GdipSetStringFormatAlign(GpStringFormat* format, StringAlignment align);
PLATFORM_API Status GdipGetStringFormatAlign(GpStringFormat* format, StringAlignment* align);
// Vertical alignment of the lines in the layout rectangle.
PLATFORM_API Status GdipSetStringFormatLineAlign(GpStringFormat* format, StringAlignment align);
PLATFORM_API Status GdipGetStringFormatLineAlign(GpStringFormat* format, StringAlignment* align);

// Draws the string in the layout rectangle. A rectangle of width 0 lays the
// text out from the point (X, Y) without wrapping: it starts at X (near),
// is centred on X (centre) or ends at X (far); height 0 does the same for Y
// with the line alignment. With a width the text wraps at words and is
// aligned in the width; with width and height it is clipped to the
// rectangle unless StringFormatFlagsNoClip. `format` may be null (near, near).
PLATFORM_API Status GdipDrawString(GpGraphics* graphics, const WCHAR* text, INT length,
                                const GpFont* font, const RectF* layout,
                                const GpStringFormat* format, const GpBrush* brush);

// The rectangle the string occupies when drawn as above (its lines' full
// height); `fitted` and `lines` (may be null) get the units laid out and the
// line count.
PLATFORM_API Status GdipMeasureString(GpGraphics* graphics, const WCHAR* text, INT length,
                                   const GpFont* font, const RectF* layout,
                                   const GpStringFormat* format, RectF* bounds, INT* fitted,
                                   INT* lines);

}  // namespace platform
