// The rows and cells of a grid: rows in display order, numbered 0, 1, 2 ...,
// each with one cell per column. Only the grid window uses it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/win_types.h"

namespace trivo {

enum class CellAlignment : int { kLeft = 0, kCentre = 1, kRight = 2 };

struct GridCell {
  static constexpr std::size_t kMaxText = 1023;  // characters, system code page
  static constexpr platform::COLORREF kDefaultColour = 0xFFFFFFFF;  // use the grid's text colour

  int column = 0;
  int width = 0;
  std::string text;
  int alignment = static_cast<int>(CellAlignment::kLeft);  // other values draw as left
  platform::COLORREF colour = kDefaultColour;
};

struct GridRow {
  static constexpr int kHeight = 14;

  int id = 0;
  int height = kHeight;
  std::vector<GridCell> cells;  // in column order
  bool highlighted = false;
};

class GridRows {
 public:
  static constexpr int kDefaultColumnWidth = 80;

  const std::vector<GridRow>& rows() const { return rows_; }
  std::vector<GridRow>& rows() { return rows_; }
  int row_count() const { return static_cast<int>(rows_.size()); }
  int column_count() const { return column_count_; }

  // Appends a row with one empty cell per column.
  void AddRow();
  // Removes the last row; the others keep the numbers 0, 1, 2 ...
  void RemoveRow();
  // Gives every row an empty cell in a new last column.
  void AddColumn();
  // Removes the last column's cell from every row.
  void RemoveColumn();

  // The width of the first cell found in `column`; 80 when there is none.
  int ColumnWidth(int column) const;
  void SetColumnWidth(int column, int width);
  // Copies at most 1023 characters into the column-0 cell of row `id` and
  // aligns it left; the number of characters copied, 0 without such a row.
  int SetCellText(int id, const char* text);
  GridRow* FindRow(int id);

 private:
  GridCell NewCell(int column) const;

  std::vector<GridRow> rows_;
  int column_count_ = 0;
};

}  // namespace trivo
