// Types of the flat anti-aliased drawing interface: status codes, enumerations,
// geometry records and the opaque object types. Values are the platform's.
#pragma once

#include <cstdint>

#include "platform/gdiplus/wide_text.h"
#include "platform/win_types.h"

namespace platform {

using REAL = float;
using INT = int;
using ARGB = DWORD;  // 0xAARRGGBB, not premultiplied
using ULONG_PTR = std::uintptr_t;
using LANGID = WORD;

enum Status {
  Ok = 0,
  GenericError = 1,
  InvalidParameter = 2,
  OutOfMemory = 3,
  ObjectBusy = 4,
  InsufficientBuffer = 5,
  NotImplemented = 6,
  Win32Error = 7,
  WrongState = 8,
  Aborted = 9,
  FileNotFound = 10,
  ValueOverflow = 11,
  AccessDenied = 12,
  UnknownImageFormat = 13,
  FontFamilyNotFound = 14,
  FontStyleNotFound = 15,
  NotTrueTypeFont = 16,
  UnsupportedGdiplusVersion = 17,
  GdiplusNotInitialized = 18,
  PropertyNotFound = 19,
  PropertyNotSupported = 20,
};
using GpStatus = Status;

enum SmoothingMode {
  SmoothingModeInvalid = -1,
  SmoothingModeDefault = 0,
  SmoothingModeHighSpeed = 1,
  SmoothingModeHighQuality = 2,
  SmoothingModeNone = 3,
  SmoothingModeAntiAlias = 4,
  SmoothingModeAntiAlias8x8 = 5,
};

enum TextRenderingHint {
  TextRenderingHintSystemDefault = 0,
  TextRenderingHintSingleBitPerPixelGridFit = 1,
  TextRenderingHintSingleBitPerPixel = 2,
  TextRenderingHintAntiAliasGridFit = 3,
  TextRenderingHintAntiAlias = 4,
  TextRenderingHintClearTypeGridFit = 5,
};

enum Unit {
  UnitWorld = 0,
  UnitDisplay = 1,
  UnitPixel = 2,
  UnitPoint = 3,
  UnitInch = 4,
  UnitDocument = 5,
  UnitMillimeter = 6,
};
using GpUnit = Unit;

enum StringAlignment {
  StringAlignmentNear = 0,
  StringAlignmentCenter = 1,
  StringAlignmentFar = 2,
};

enum StringFormatFlags {
  StringFormatFlagsNoWrap = 0x00001000,
  StringFormatFlagsNoClip = 0x00004000,
};

enum FillMode {
  FillModeAlternate = 0,
  FillModeWinding = 1,
};
using GpFillMode = FillMode;

enum MatrixOrder {
  MatrixOrderPrepend = 0,
  MatrixOrderAppend = 1,
};
using GpMatrixOrder = MatrixOrder;

enum CombineMode {
  CombineModeReplace = 0,
  CombineModeIntersect = 1,
  CombineModeUnion = 2,
  CombineModeXor = 3,
  CombineModeExclude = 4,
  CombineModeComplement = 5,
};

enum FontStyle {
  FontStyleRegular = 0,
  FontStyleBold = 1,
  FontStyleItalic = 2,
  FontStyleBoldItalic = 3,
  FontStyleUnderline = 4,
  FontStyleStrikeout = 8,
};

constexpr LANGID LANG_NEUTRAL = 0;

// Points and rectangles (left, top, width, height) come in a float and an
// integer kind of one layout.
template <typename Coordinate>
struct PointOf {
  Coordinate X;
  Coordinate Y;
};
template <typename Coordinate>
struct RectOf {
  Coordinate X;
  Coordinate Y;
  Coordinate Width;
  Coordinate Height;
};
using PointF = PointOf<REAL>;
using Point = PointOf<INT>;
using RectF = RectOf<REAL>;
using Rect = RectOf<INT>;
using GpPointF = PointF;
using GpPoint = Point;
using GpRectF = RectF;
using GpRect = Rect;

// Opaque objects, made only by the layer. A bitmap is an image and a solid
// fill is a brush, as in the platform's object model, so pointers to them
// convert to their base pointers.
struct GpImage {
 protected:
  GpImage() = default;
};
struct GpBitmap : GpImage {
 protected:
  GpBitmap() = default;
};
struct GpBrush {
 protected:
  GpBrush() = default;
};
struct GpSolidFill : GpBrush {
 protected:
  GpSolidFill() = default;
};
struct GpGraphics;
struct GpPen;
struct GpMatrix;
struct GpFont;
struct GpFontFamily;
struct GpFontCollection;
struct GpStringFormat;
struct GpImageAttributes;

using DrawImageAbort = BOOL (*)(void*);

}  // namespace platform
