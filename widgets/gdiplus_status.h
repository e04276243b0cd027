// The status an owning GDI+ wrapper keeps: the last failed call's status. A
// failure overwrites the stored status; a success leaves it alone.
#pragma once

#include "platform/gdiplus/gdiplus.h"

namespace trivo {

class GdiPlusStatusKeeper {
 public:
  kvwin::Status LastStatus() const { return last_status_; }

  // Stores `status` when it is a failure; returns it unchanged.
  kvwin::Status Keep(kvwin::Status status) {
    if (status != kvwin::Ok) last_status_ = status;
    return status;
  }

 protected:
  explicit GdiPlusStatusKeeper(kvwin::Status initial = kvwin::Ok) : last_status_(initial) {}

 private:
  kvwin::Status last_status_;
};

}  // namespace trivo
