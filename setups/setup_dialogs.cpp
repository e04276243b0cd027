/*
 * Fills the request that both setup dialogs share; apart from the kind and owner passed through,
 * only the title varies. The strings are literals, so their pointers stay valid.
 */
#include "setups/setup_dialogs.h"

namespace trivo {

SetupDialogRequest SetupDialogRequestFor(SetupDialogKind kind, std::intptr_t owner) {
  SetupDialogRequest request;
  request.kind = kind;
  request.owner = owner;
  request.filterDescription = "Setup File (*.dat)";
  request.filterPattern = "*.dat";
  request.fileNameRoom = 254;
  request.fileTitleWanted = false;
  request.initialDirectory = "";
  request.title = kind == SetupDialogKind::kLoad ? "Load File" : "Save File";
  request.flags = kSetupDialogNoChangeDir;
  request.defaultExtension = nullptr;
  return request;
}

}  // namespace trivo
