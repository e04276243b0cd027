// Affine matrices of the anti-aliased drawing interface. Points are row
// vectors: x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy. A prepended
// operation acts on points before the matrix, an appended one after it.
#pragma once

#include "platform/imports/cairo_imports.h"

#include "platform/gdiplus/gdiplus_types.h"

namespace platform {

PLATFORM_API Status GdipCreateMatrix(GpMatrix** matrix);
PLATFORM_API Status GdipCreateMatrix2(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy,
                                   GpMatrix** matrix);
PLATFORM_API Status GdipDeleteMatrix(GpMatrix* matrix);
PLATFORM_API Status GdipSetMatrixElements(GpMatrix* matrix, REAL m11, REAL m12, REAL m21, REAL m22,
                                       REAL dx, REAL dy);
// Six values: m11, m12, m21, m22, dx, dy.
PLATFORM_API Status GdipGetMatrixElements(const GpMatrix* matrix, REAL* elements);
PLATFORM_API Status GdipTranslateMatrix(GpMatrix* matrix, REAL dx, REAL dy, MatrixOrder order);
PLATFORM_API Status GdipScaleMatrix(GpMatrix* matrix, REAL sx, REAL sy, MatrixOrder order);
// Degrees; positive turns the x axis toward the y axis (clockwise on screen).
PLATFORM_API Status GdipRotateMatrix(GpMatrix* matrix, REAL angle, MatrixOrder order);
PLATFORM_API Status GdipMultiplyMatrix(GpMatrix* matrix, const GpMatrix* other, MatrixOrder order);

// Internal: combines `operation` with `target` in the given order.
void CombineMatrix(cairo_matrix_t& target, const cairo_matrix_t& operation, MatrixOrder order);
// Internal: the translate, scale, rotate (degrees) and multiply steps shared by
// matrices and graphics world transforms; InvalidParameter for a bad order.
Status TranslateTransform(cairo_matrix_t& target, REAL dx, REAL dy, MatrixOrder order);
Status ScaleTransform(cairo_matrix_t& target, REAL sx, REAL sy, MatrixOrder order);
Status RotateTransform(cairo_matrix_t& target, REAL angle, MatrixOrder order);
Status MultiplyTransform(cairo_matrix_t& target, const cairo_matrix_t& operation,
                         MatrixOrder order);

}  // namespace platform
