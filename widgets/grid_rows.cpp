/*
 * Grows and shrinks a grid at its end only, keeping each row's cell count equal to column_count_
 * and its id equal to its index. Column widths live in the cells themselves, so a width is read
 * from an existing cell and passed on to new ones.
 */
#include "widgets/grid_rows.h"

namespace trivo {

GridCell GridRows::NewCell(int column) const {
  GridCell cell;
  cell.column = column;
  cell.width = ColumnWidth(column);
  return cell;
}

void GridRows::AddRow() {
  GridRow row;
  row.id = rows_.empty() ? 0 : rows_.back().id + 1;
  for (int column = 0; column < column_count_; ++column) row.cells.push_back(NewCell(column));
  rows_.push_back(std::move(row));
}

void GridRows::RemoveRow() {
  if (rows_.empty()) return;
  rows_.pop_back();
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].id = static_cast<int>(i);
}

void GridRows::AddColumn() {
  // Built before the count grows: the old count is the new column's index, so with two columns the
  // cell gets column 2.
  const GridCell cell = NewCell(column_count_);
  for (GridRow& row : rows_) row.cells.push_back(cell);
  ++column_count_;
}

void GridRows::RemoveColumn() {
  if (column_count_ == 0) return;
  --column_count_;
  for (GridRow& row : rows_)
    if (static_cast<int>(row.cells.size()) > column_count_) row.cells.resize(static_cast<std::size_t>(column_count_));
}

int GridRows::ColumnWidth(int column) const {
  for (const GridRow& row : rows_)
    for (const GridCell& cell : row.cells)
      if (cell.column == column) return cell.width;
  // Without rows there is no cell to ask, so widths fall back to the default once the last row is
  // gone.
  return kDefaultColumnWidth;
}

void GridRows::SetColumnWidth(int column, int width) {
  for (GridRow& row : rows_)
    for (GridCell& cell : row.cells)
      if (cell.column == column) cell.width = width;
}

int GridRows::SetCellText(int id, const char* text) {
  GridRow* row = FindRow(id);
  if (!row || row->cells.empty() || !text) return 0;
  GridCell& cell = row->cells.front();
  std::size_t length = 0;
  while (length < GridCell::kMaxText && text[length] != '\0') ++length;
  cell.text.assign(text, length);
  cell.alignment = static_cast<int>(CellAlignment::kLeft);
  return static_cast<int>(length);
}

GridRow* GridRows::FindRow(int id) {
  for (GridRow& row : rows_)
    if (row.id == id) return &row;
  return nullptr;
}

}  // namespace trivo
