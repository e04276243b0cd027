// Every control window the editor owns, grouped as the editor lays them out:
// the channel-wide buttons and read-out, then the controls of each band.
// Created by DlgCrossover in a fixed order and released before GDI+ stops.
#pragma once

#include <memory>

#include "widgets/button.h"
#include "widgets/check_button.h"
#include "widgets/edit_box.h"
#include "widgets/image_slider.h"
#include "widgets/list_box.h"
#include "widgets/multi_state_wnd.h"
#include "widgets/text_line.h"

namespace trivo {

struct BandControls {
  std::unique_ptr<ChkWnd> phase;
  std::unique_ptr<ChkWnd> active;
  std::unique_ptr<ChkWnd> bandLock;
  std::unique_ptr<MultiStateWnd> filterKind;
  std::unique_ptr<ImageSlider> gainSlider;
  std::unique_ptr<TextLineWndGDIP> gainReadout;
  std::unique_ptr<TextLineWndGDIP> lowFreqReadout;   // f1
  std::unique_ptr<TextLineWndGDIP> highFreqReadout;  // f2
  std::unique_ptr<KVListBox> prototypeList;
  std::unique_ptr<ChkWnd> prototypeArrow;
  std::unique_ptr<TextLineWndGDIP> prototypeName;
  std::unique_ptr<KVListBox> slopeList;
  std::unique_ptr<TextLineWndGDIP> slopeLine;
  std::unique_ptr<EditBox> delayField;
  std::unique_ptr<TextLineWndGDIP> delayUnitLabel;
};

struct EditorControls {
  std::unique_ptr<ChkWnd> bypass;
  std::unique_ptr<ChkWnd> muteAll[2];  // left, right
  std::unique_ptr<ChkWnd> channel[2];  // left, right: a radio pair
  std::unique_ptr<ChkWnd> link;
  std::unique_ptr<TextLineWndGDIP> masterReadout;
  std::unique_ptr<BtnWnd> copyLeftToRight;
  std::unique_ptr<BtnWnd> copyRightToLeft;
  std::unique_ptr<ChkWnd> preset[3];  // A, B, C: radio buttons
  std::unique_ptr<BtnWnd> load;
  std::unique_ptr<BtnWnd> save;
  std::unique_ptr<ChkWnd> crossoverLock[3];  // bands 1-2, 2-3, 3-4
  BandControls bands[4];
};

}  // namespace trivo
