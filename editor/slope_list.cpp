/*
 * Serves the slope rows of each prototype from one table, copied once out of the host's parameter
 * lists. SlopeOrderOfRow looks its row up through SlopeRowsOf, so a single check of the prototype
 * covers both.
 */
#include "editor/slope_list.h"

#include "engine/host_parameters.h"

namespace trivo {
namespace {

// The rows are the host's slope lists (engine/host_parameters.h), one set per
// prototype of the enumeration.
constexpr int kPrototypeCount = 3;

struct RowTable {
  SlopeRow rows[kPrototypeCount][kMaxSlopeRows] = {};
  int counts[kPrototypeCount] = {};
};

// The first call fills the table and nothing changes it afterwards, so row pointers handed out
// stay valid.
const RowTable& Rows() {
  static const RowTable table = [] {
    RowTable t;
    for (int prototype = 0; prototype < kPrototypeCount; ++prototype) {
      const ParameterListItems list = ParameterListOf(ParameterList::kSlopes, prototype);
      const int count = list.count < kMaxSlopeRows ? list.count : kMaxSlopeRows;
      for (int row = 0; row < count; ++row) {
        t.rows[prototype][row] = SlopeRow{list.items[row].text, list.items[row].value};
      }
      t.counts[prototype] = count;
    }
    return t;
  }();
  return table;
}

}  // namespace

SlopeRows SlopeRowsOf(int prototype) {
  if (prototype < 0 || prototype >= kPrototypeCount) return SlopeRows{nullptr, 0};
  return SlopeRows{Rows().rows[prototype], Rows().counts[prototype]};
}

int SlopeOrderOfRow(int prototype, int row) {
  const SlopeRows rows = SlopeRowsOf(prototype);
  // A prototype outside the enumeration has count 0, which turns every row away before the null
  // pointer is indexed.
  if (row < 0 || row >= rows.count) return -1;
  return rows.rows[row].order;
}

}  // namespace trivo
