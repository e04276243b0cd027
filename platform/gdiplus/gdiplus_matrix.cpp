/*
 * Creates, edits, reads and frees affine matrices held as cairo matrices. The translate, scale,
 * rotate and multiply calls on a matrix object check their pointers and pass the stored matrix to
 * the matching transform function, which checks the order, builds the operation and lets
 * CombineMatrix multiply it in. Those functions take a plain cairo matrix, so a graphics' world
 * transform can go through the same steps. Creation needs a start-up token; the other calls don't
 * ask for one.
 */
#include "platform/gdiplus/gdiplus_matrix.h"

#include <cmath>
#include <new>

#include "platform/gdiplus/gdiplus_internal.h"

namespace platform {

// Any order but append is treated as prepend here, so callers check the order first. With a target
// that scales by 2 and an operation that translates by 10, x = 1 goes to (1 + 10) * 2 = 22 when
// prepended and to 1 * 2 + 10 = 12 when appended.
void CombineMatrix(cairo_matrix_t& target, const cairo_matrix_t& operation, MatrixOrder order) {
  cairo_matrix_t result;
  // cairo_matrix_multiply(r, a, b) applies a first, then b.
  if (order == MatrixOrderAppend) {
    cairo_matrix_multiply(&result, &target, &operation);
  } else {
    cairo_matrix_multiply(&result, &operation, &target);
  }
  // Copied only once the product is complete, so target and operation may be the same object, as
  // when GdipMultiplyMatrix is given one matrix twice.
  target = result;
}

namespace {

bool OrderIsValid(MatrixOrder order) {
  return order == MatrixOrderPrepend || order == MatrixOrderAppend;
}

}  // namespace

Status GdipCreateMatrix(GpMatrix** matrix) { return GdipCreateMatrix2(1, 0, 0, 1, 0, 0, matrix); }

Status GdipCreateMatrix2(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy,
                         GpMatrix** matrix) {
  if (!matrix) return InvalidParameter;
  *matrix = nullptr;
  // The output is already null here, so it stays null if this check or the allocation fails.
  if (!GdiplusStarted()) return GdiplusNotInitialized;
  auto* created = new (std::nothrow) GpMatrix;
  if (!created) return OutOfMemory;
  cairo_matrix_init(&created->m, m11, m12, m21, m22, dx, dy);
  *matrix = created;
  return Ok;
}

Status GdipDeleteMatrix(GpMatrix* matrix) {
  if (!matrix) return InvalidParameter;
  delete matrix;
  return Ok;
}

Status GdipSetMatrixElements(GpMatrix* matrix, REAL m11, REAL m12, REAL m21, REAL m22, REAL dx,
                             REAL dy) {
  if (!matrix) return InvalidParameter;
  cairo_matrix_init(&matrix->m, m11, m12, m21, m22, dx, dy);
  return Ok;
}

Status GdipGetMatrixElements(const GpMatrix* matrix, REAL* elements) {
  if (!matrix || !elements) return InvalidParameter;
  const cairo_matrix_t& m = matrix->m;
  // cairo names a term by output axis, then input axis: m12, the share of x in y', is yx, and m21
  // is xy. This is also the order in which cairo_matrix_init takes them.
  elements[0] = static_cast<REAL>(m.xx);
  elements[1] = static_cast<REAL>(m.yx);
  elements[2] = static_cast<REAL>(m.xy);
  elements[3] = static_cast<REAL>(m.yy);
  elements[4] = static_cast<REAL>(m.x0);
  elements[5] = static_cast<REAL>(m.y0);
  return Ok;
}

Status TranslateTransform(cairo_matrix_t& target, REAL dx, REAL dy, MatrixOrder order) {
  if (!OrderIsValid(order)) return InvalidParameter;
  cairo_matrix_t operation;
  cairo_matrix_init_translate(&operation, dx, dy);
  CombineMatrix(target, operation, order);
  return Ok;
}

Status ScaleTransform(cairo_matrix_t& target, REAL sx, REAL sy, MatrixOrder order) {
  if (!OrderIsValid(order)) return InvalidParameter;
  cairo_matrix_t operation;
  cairo_matrix_init_scale(&operation, sx, sy);
  CombineMatrix(target, operation, order);
  return Ok;
}

Status RotateTransform(cairo_matrix_t& target, REAL angle, MatrixOrder order) {
  if (!OrderIsValid(order)) return InvalidParameter;
  cairo_matrix_t operation;
  // cairo takes radians: 90 degrees becomes about 1.5708, which turns (1, 0) into (0, 1).
  cairo_matrix_init_rotate(&operation, static_cast<double>(angle) * (3.14159265358979323846 / 180.0));
  CombineMatrix(target, operation, order);
  return Ok;
}

Status MultiplyTransform(cairo_matrix_t& target, const cairo_matrix_t& operation,
                         MatrixOrder order) {
  if (!OrderIsValid(order)) return InvalidParameter;
  CombineMatrix(target, operation, order);
  return Ok;
}

Status GdipTranslateMatrix(GpMatrix* matrix, REAL dx, REAL dy, MatrixOrder order) {
  return matrix ? TranslateTransform(matrix->m, dx, dy, order) : InvalidParameter;
}

Status GdipScaleMatrix(GpMatrix* matrix, REAL sx, REAL sy, MatrixOrder order) {
  return matrix ? ScaleTransform(matrix->m, sx, sy, order) : InvalidParameter;
}

Status GdipRotateMatrix(GpMatrix* matrix, REAL angle, MatrixOrder order) {
  return matrix ? RotateTransform(matrix->m, angle, order) : InvalidParameter;
}

Status GdipMultiplyMatrix(GpMatrix* matrix, const GpMatrix* other, MatrixOrder order) {
  return matrix && other ? MultiplyTransform(matrix->m, other->m, order) : InvalidParameter;
}

}  // namespace platform
