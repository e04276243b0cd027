// The status an owning GDI+ wrapper keeps: the last failed call's status. A
// failure overwrites the stored status; a success leaves it alone.
#pragma once

#include "platform/gdiplus/gdiplus.h"

namespace trivo {

class GdiPlusStatusKeeper {
 public:
  platform::Status LastStatus() const { return last_status_; }

  // Stores `status` when it is a failure; returns it unchanged.
  platform::Status Keep(platform::Status status) {
    if (status != platform::Ok) last_status_ = status;
    return status;
  }

 protected:
  explicit GdiPlusStatusKeeper(platform::Status initial = platform::Ok) : last_status_(initial) {}

 private:
  platform::Status last_status_;
};

}  // namespace trivo
