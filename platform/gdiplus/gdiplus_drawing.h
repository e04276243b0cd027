// Drawing with a graphics object: lines and curves with a pen, filled areas
// with a brush, images. Coordinates are world coordinates. Points that are
// not finite are refused (InvalidParameter) and nothing is drawn.
#pragma once

#include "platform/gdiplus/gdiplus_types.h"

namespace platform {

PLATFORM_API Status GdipDrawLine(GpGraphics* graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
PLATFORM_API Status GdipDrawLineI(GpGraphics* graphics, GpPen* pen, INT x1, INT y1, INT x2, INT y2);
// A polyline through `count` (at least 2) points.
PLATFORM_API Status GdipDrawLines(GpGraphics* graphics, GpPen* pen, const GpPointF* points, INT count);
PLATFORM_API Status GdipDrawLinesI(GpGraphics* graphics, GpPen* pen, const GpPoint* points, INT count);

// Cardinal splines through `count` (at least 2) points; DrawCurve uses the
// default tension 0.5, tension 0 draws straight segments.
PLATFORM_API Status GdipDrawCurve(GpGraphics* graphics, GpPen* pen, const GpPointF* points, INT count);
PLATFORM_API Status GdipDrawCurveI(GpGraphics* graphics, GpPen* pen, const GpPoint* points, INT count);
PLATFORM_API Status GdipDrawCurve2(GpGraphics* graphics, GpPen* pen, const GpPointF* points, INT count,
                                REAL tension);
PLATFORM_API Status GdipDrawCurve2I(GpGraphics* graphics, GpPen* pen, const GpPoint* points, INT count,
                                 REAL tension);

// The area inside a closed cardinal spline through `count` (at least 3)
// points; FillClosedCurve uses tension 0.5 and the alternate (even-odd) rule.
PLATFORM_API Status GdipFillClosedCurve(GpGraphics* graphics, GpBrush* brush, const GpPointF* points,
                                     INT count);
PLATFORM_API Status GdipFillClosedCurveI(GpGraphics* graphics, GpBrush* brush, const GpPoint* points,
                                      INT count);
PLATFORM_API Status GdipFillClosedCurve2(GpGraphics* graphics, GpBrush* brush, const GpPointF* points,
                                      INT count, REAL tension, GpFillMode mode);
PLATFORM_API Status GdipFillClosedCurve2I(GpGraphics* graphics, GpBrush* brush, const GpPoint* points,
                                       INT count, REAL tension, GpFillMode mode);

PLATFORM_API Status GdipFillRectangle(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width,
                                   REAL height);
PLATFORM_API Status GdipFillRectangleI(GpGraphics* graphics, GpBrush* brush, INT x, INT y, INT width,
                                    INT height);
// The ellipse inscribed in the rectangle.
PLATFORM_API Status GdipFillEllipse(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width,
                                 REAL height);
PLATFORM_API Status GdipFillEllipseI(GpGraphics* graphics, GpBrush* brush, INT x, INT y, INT width,
                                  INT height);

// The whole image at its natural size (one image pixel per world unit) with
// its top-left corner at (x, y).
PLATFORM_API Status GdipDrawImage(GpGraphics* graphics, GpImage* image, REAL x, REAL y);
PLATFORM_API Status GdipDrawImageI(GpGraphics* graphics, GpImage* image, INT x, INT y);
// The whole image stretched over a rectangle.
PLATFORM_API Status GdipDrawImageRect(GpGraphics* graphics, GpImage* image, REAL x, REAL y, REAL width,
                                   REAL height);
PLATFORM_API Status GdipDrawImageRectI(GpGraphics* graphics, GpImage* image, INT x, INT y, INT width,
                                    INT height);
// The source rectangle of the image (in pixels: `unit` must be UnitPixel)
// drawn over the destination rectangle; the image attributes and the abort
// callback are not used and may be null.
PLATFORM_API Status GdipDrawImageRectRect(GpGraphics* graphics, GpImage* image, REAL dst_x, REAL dst_y,
                                       REAL dst_width, REAL dst_height, REAL src_x, REAL src_y,
                                       REAL src_width, REAL src_height, GpUnit unit,
                                       const GpImageAttributes* attributes,
                                       DrawImageAbort callback, void* callback_data);
PLATFORM_API Status GdipDrawImageRectRectI(GpGraphics* graphics, GpImage* image, INT dst_x, INT dst_y,
                                        INT dst_width, INT dst_height, INT src_x, INT src_y,
                                        INT src_width, INT src_height, GpUnit unit,
                                        const GpImageAttributes* attributes,
                                        DrawImageAbort callback, void* callback_data);

}  // namespace platform
